#pragma once
// The fixture of a group of cases: one program start shared by the group's cases (also across
// test suites of the same group), started again only after a case failed or ended the
// program, so one fault does not spoil the rest. `Group` gives `static void
// seed(TestDatabase&)` (the rows the cases need), or `static QString hostProgram()` (a
// test-only host program run instead of the program), and `static void prepare(Session&)`
// (from the log-in window, or the host's, to where each case starts).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "harness/session.h"

namespace e2e {

// Ends every group's program; the suite's entry point calls it before its application object
// goes, which the probe's connection needs.
void endAllSessions();
std::vector<std::function<void()>>& sessionEnds();

template <class Group>
struct GroupSession {
    static inline std::unique_ptr<Session> session;
    static inline bool spent = false;
    static void start() {
        static const bool registered = [] {
            sessionEnds().push_back([] { session.reset(); });
            return true;
        }();
        (void)registered;
        session.reset();
        spent = false;
        if constexpr (requires { Group::hostProgram(); })
            session = std::make_unique<Session>(HostProgram{Group::hostProgram()});
        else
            session = std::make_unique<Session>(&Group::seed);
        Group::prepare(*session);
    }
};

template <class Group, class Base = ::testing::Test>
class GroupFixture : public Base {
  protected:
    using Shared = GroupSession<Group>;

    void SetUp() override {
        if (Shared::session && !Shared::spent) return;
        Shared::start();
    }

    void TearDown() override {
        if (::testing::Test::HasFailure()) Shared::spent = true;
    }

    Session& s() { return *Shared::session; }
    // The case ended the program or left it in a state the next case cannot start from.
    void spend() { Shared::spent = true; }
};

}  // namespace e2e
