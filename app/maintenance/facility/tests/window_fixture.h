#pragma once
// A window test's world: a fresh database on the shared connection, the present fixed at
// Wednesday 9 March 2011 09:00, British regional settings, boxes answered by a script, no
// pause in the progress steps; every window unloaded at the end.

#include <gtest/gtest.h>

#include "core/records/mod_functions.h"
#include "forms/form_registry.h"
#include "maintenance/facility/tests/program_database.h"
#include "regional/regional_settings.h"
#include "runtime/clock.h"

namespace maintenance::test {

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() {
        rt::setClock(&clock);
        regional::setRegionalSettings(&british_);
        modFunctioins::setProgressPause([] {});
    }
    ~WindowTest() override {
        forms::Forms::unloadAll();
        modFunctioins::setProgressPause({});
        regional::setRegionalSettings(nullptr);
        rt::setClock(nullptr);
    }

    // The prompts of the boxes shown so far.
    QStringList prompts() const {
        QStringList out;
        for (const auto& shown : db.boxes.shown())
            out << shown.prompt;
        return out;
    }

    rt::ManualClock clock;
    ProgramDatabase db;

  private:
    regional::RegionalSettings british_{QLocale(QLocale::English, QLocale::UnitedKingdom)};
};

}  // namespace maintenance::test
