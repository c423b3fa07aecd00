// A CTest name stays the same from build to build, so that a failed case is found and run
// again by name: each parameterised case is named by what it is, and every test program's cases
// are listed through the helpers of cmake/BrantisolTargets.cmake, which never put a case's
// value (its bytes, pointers among them) in its name.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "rules/source_text.h"

namespace rules {
namespace {

TEST(TestNames, EveryParameterisedCaseIsNamedByItsInstantiation) {
    QStringList unnamed;
    for (const SourceFile& source : treeSources())
        for (const Call& call : callsOf(source.code, QStringLiteral("INSTANTIATE_TEST_SUITE_P")))
            if (call.arguments.size() < 4)
                unnamed << QStringLiteral("%1:%2").arg(source.path).arg(call.line);
    EXPECT_TRUE(unnamed.isEmpty()) << "cases named by their index only:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
}

TEST(TestNames, TestProgramsAreListedThroughTheSharedHelpersOnly) {
    const QString root = QStringLiteral(BRANTISOL_SOURCE_DIR);
    QStringList direct;
    for (const char* folder : {"app", "bench", "classlib", "controls", "platform", "testsupport"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("gtest_discover_tests("))
                direct << file.fileName().mid(root.size() + 1);
        }
    }
    EXPECT_TRUE(direct.isEmpty()) << "gtest_discover_tests called outside cmake/:\n"
                                  << direct.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace rules
