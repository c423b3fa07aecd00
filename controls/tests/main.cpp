// Qt's own application object, not the program's: the controls as another program hosts them.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

// A case that runs for a minute is taken as hung, as a control may loop over freed memory in a
// build without the sanitizers: the program ends then, naming the case, rather than at CTest's
// timeout with none named. The watch lives as long as the program, its thread to the end.
class HungCaseWatch {
  public:
    static HungCaseWatch& instance() {
        static HungCaseWatch* const watch = new HungCaseWatch;
        return *watch;
    }

    void started(std::string name) {
        const std::lock_guard lock(mutex_);
        name_ = std::move(name);
        started_ = Clock::now();
    }
    void ended() {
        const std::lock_guard lock(mutex_);
        started_.reset();
    }

  private:
    using Clock = std::chrono::steady_clock;

    HungCaseWatch() {
        std::thread([this] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                const std::lock_guard lock(mutex_);
                if (started_ && Clock::now() - *started_ > std::chrono::minutes(1)) {
                    std::fprintf(stderr, "hung: %s\n", name_.c_str());
                    std::abort();
                }
            }
        }).detach();
    }

    std::mutex mutex_;
    std::optional<Clock::time_point> started_;
    std::string name_;
};

class CaseTimes final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        HungCaseWatch::instance().started(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { HungCaseWatch::instance().ended(); }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseTimes);
    return RUN_ALL_TESTS();
}
