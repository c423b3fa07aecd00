// Entry point of every test program: the program's application object, headless, then
// GoogleTest.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryFile>

#include "forms/application.h"

namespace {

// The headless screen is as large as a real one, so that the windows open whole as on a
// user's screen: 1366 x 768 pixels (the commonest laptop screen), or the size and scale that
// BRANTISOL_TEST_SCREEN gives as "<width>x<height>[,<scale factor>]". The file describing it
// must outlive the application's start.
void chooseHeadlessScreen(QTemporaryFile& description) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)(?:,([\\d.]+))?$"))
            .match(qEnvironmentVariable("BRANTISOL_TEST_SCREEN", QStringLiteral("1366x768")));
    if (!size.hasMatch() || !description.open()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    description.write(QStringLiteral("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, "
                                     "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                     "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                          .arg(size.captured(1), size.captured(2))
                          .toUtf8());
    description.close();
    if (size.hasCaptured(3)) qputenv("QT_SCALE_FACTOR", size.captured(3).toLatin1());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description.fileName().toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryFile screen;
    chooseHeadlessScreen(screen);
    forms::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brantisol"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
