// Entry point of every test program: the program's application object, headless, then
// GoogleTest.

#include <gtest/gtest.h>

#include "forms/application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brantisol"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
