// Every event a control of the library raises goes through ax::raiseEvent and its answer is
// used, so that no raise can go on touching a control a host deleted in its handler.

#include <gtest/gtest.h>

#include "rules/raised_events.h"

namespace rules {
namespace {

bool isControlCode(const QString& path) {
    return path.startsWith(QLatin1String("controls/")) && !path.contains(QLatin1String("/tests/"));
}

TEST(RaisedEvents, EveryControlRaisesItsEventsThroughTheAnsweringRaise) {
    const std::vector<SourceFile> sources = treeSources();
    QStringList found;
    int controlFiles = 0;
    for (const SourceFile& source : sources) {
        if (!isControlCode(source.path)) continue;
        ++controlFiles;
        found << unansweredRaises(source);
    }
    ASSERT_GT(controlFiles, 0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(RaisedEvents, TheCheckFindsEmitsAndDroppedAnswers) {
    const SourceFile sample{QStringLiteral("sample.cpp"), QStringLiteral(R"(
        emit Click();
        if (!ax::raiseEvent(*this, &Grid::Scroll)) return;
        Q_EMIT grid_.MouseUp(b, s, x, y);
        static_cast<void>(ax::raiseEvent(*this, &Grid::KeyUp, k, s));
        ax::raiseLastEvent(*this, &Grid::KeyPress, k);
        (void)raiseEvent(grid, &Grid::Click);
        const bool emitter = true;
        )")};
    EXPECT_EQ(unansweredRaises(sample),
              QStringList({QStringLiteral("sample.cpp:2: an event emitted past ax::raiseEvent"),
                           QStringLiteral("sample.cpp:4: an event emitted past ax::raiseEvent"),
                           QStringLiteral("sample.cpp:5: the answer of ax::raiseEvent dropped"),
                           QStringLiteral("sample.cpp:7: the answer of ax::raiseEvent dropped")}));
}

}  // namespace
}  // namespace rules
