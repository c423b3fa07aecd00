// The suite's entry point: a core application for the probe's socket, then the cases.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "harness/group_fixture.h"
#include "harness/load_clock.h"

namespace {

// The groups' programs end while the run can still fail: what they leave in their logs counts.
class ProgramsEnd final : public ::testing::Environment {
  public:
    void TearDown() override { e2e::endAllSessions(); }
};

// The time a run may take, when its CTest entry gives one (BRANTISOL_E2E_TIME_LIMIT, in seconds
// on a machine with a processor free): past it, stretched by the machine's load, the run hangs.
// It fails then, and the programs it started end with it.
void limitRunTime() {
    const qint64 seconds = qEnvironmentVariableIntValue("BRANTISOL_E2E_TIME_LIMIT");
    if (seconds <= 0) return;
    std::thread([seconds] {
        const e2e::LoadClock limit(seconds * 1000);
        while (!limit.passed())
            std::this_thread::sleep_for(std::chrono::seconds(1));
        std::fprintf(stderr, "\nThe run went past its time limit.\n");
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ProgramsEnd);
    limitRunTime();
    return RUN_ALL_TESTS();
}
