#pragma once
// The fixture of a group of cases: one program start shared by the group's cases, started
// again only after a case failed or ended the program, so one fault does not spoil the rest.
// `Group` gives `static void seed(TestDatabase&)` (the rows the cases need) and `static void
// prepare(Session&)` (from the log-in window to where each case starts).

#include <gtest/gtest.h>

#include <memory>

#include "harness/session.h"

namespace e2e {

template <class Group, class Base = ::testing::Test>
class GroupFixture : public Base {
  protected:
    static void TearDownTestSuite() { session_.reset(); }

    void SetUp() override {
        if (session_ && !spent_) return;
        session_.reset();
        spent_ = false;
        session_ = std::make_unique<Session>(&Group::seed);
        Group::prepare(*session_);
    }

    void TearDown() override {
        if (::testing::Test::HasFailure()) spent_ = true;
    }

    Session& s() { return *session_; }
    // The case ended the program or left it in a state the next case cannot start from.
    void spend() { spent_ = true; }

  private:
    static inline std::unique_ptr<Session> session_;
    static inline bool spent_ = false;
};

}  // namespace e2e
