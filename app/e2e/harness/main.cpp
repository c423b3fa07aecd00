// The suite's entry point: a core application for the probe's socket, then the cases.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "harness/group_fixture.h"

namespace {

// The groups' programs end while the run can still fail: what they leave in their logs counts.
class ProgramsEnd final : public ::testing::Environment {
  public:
    void TearDown() override { e2e::endAllSessions(); }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ProgramsEnd);
    return RUN_ALL_TESTS();
}
