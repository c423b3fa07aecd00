// The suite's entry point: a core application for the probe's socket, then the cases.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "harness/group_fixture.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    e2e::endAllSessions();
    return status;
}
