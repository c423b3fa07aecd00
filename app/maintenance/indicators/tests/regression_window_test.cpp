// The regression window against a fresh database: the counts, the equations and the
// indicators on their two tabs, and the tabs switched by real clicks.

#include <gtest/gtest.h>

#include "activex/label.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "maintenance/facility/tests/window_fixture.h"
#include "maintenance/facility/tests/window_input.h"
#include "maintenance/indicators/frm_regression_model.h"
#include "maintenance/indicators/register_windows.h"
#include "tabs/tab_deck.h"
#include "testsupport/output_dir.h"

namespace {

using maintenance::frmRegressionModel;

// Opens the window through the registry by name, as a caller without its class would, and reads
// labels back by name and tab. Rows a test wants counted must be inserted before open(), since the
// window does not count again afterwards.
class RegressionWindow : public maintenance::test::WindowTest {
  protected:
    // GoogleTest creates a new fixture object for each test, so the registration is repeated
    // before every one and must come before open().
    RegressionWindow() { indicators::registerWindows(); }

    // The cast is unchecked and relies on the factory registered under this name creating a
    // frmRegressionModel.
    frmRegressionModel* open() {
        auto* window = static_cast<frmRegressionModel*>(
            forms::Forms::get(QStringLiteral("frmRegressionModel")));
        window->Show();
        return window;
    }
    // The label must exist under this name and index, because the result of the lookup is used
    // directly.
    static QString caption(frmRegressionModel* w, const char* name, int tab) {
        return w->control<ax::Label>(QString::fromLatin1(name), tab)->Caption();
    }
};

// With all counts 0 every product drops out and each result is the constant of its equation.
TEST_F(RegressionWindow, AnEmptyDatabaseGivesTheConstants) {
    frmRegressionModel* w = open();
    EXPECT_EQ(w->Caption(), "Regression Model");
    EXPECT_EQ(w->TabDeck1->TabCaption(0), "GENERAL FACILITY CONDITION");
    EXPECT_EQ(w->TabDeck1->TabCaption(1), "GENERAL FACILITY AVAILABILITY");
    EXPECT_EQ(w->TabDeck1->ActiveTab(), 0);
    for (int tab = 0; tab < 2; ++tab) {
        // Two blanks: one from the caption, one in place of the sign.
        EXPECT_EQ(caption(w, "lblx1", tab), "X1 =  0");
        EXPECT_EQ(caption(w, "lblx4", tab), "X4 =  0");
    }
    EXPECT_EQ(caption(w, "lblYResult", 0), "General Facility Condition (Y) = 85.716%");
    EXPECT_EQ(caption(w, "lblYResult", 1), "General Facility Availability (Y) = 60.361%");
}

TEST_F(RegressionWindow, CountsFillTheEquationsOfBothTabs) {
    db.exec("insert into tblComplaints (complaint_by) values ('a'), ('b'), ('c')");
    // Ten entries in all, so X2 is 10 while only three of them reach X3 or X4. These are the
    // counts of the worked example in the calculation tests, here followed through the database
    // and the labels.
    for (const char* recommendation : {"REPAIR", "REPAIR", "REPLACEMENT", "NONE", "NONE", "NONE",
                                       "NONE", "NONE", "NONE", "NONE"})
        db.exec(QStringLiteral("insert into tblMaintainanceLog (Recommendation) values ('%1')")
                    .arg(QLatin1String(recommendation)));
    frmRegressionModel* w = open();
    const char* names[] = {"lblx1", "lblx2", "lblx3", "lblx4"};
    const char* expected[] = {"X1 =  3", "X2 =  10", "X3 =  2", "X4 =  1"};
    // Both tabs show the same four counts, so one list of expected captions serves for both.
    for (int tab = 0; tab < 2; ++tab)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(caption(w, names[x], tab), expected[x]);
    EXPECT_EQ(caption(w, "lblYExpress", 0),
              "Y =  85.716 +  0.095(3) - 0.504(10)  + 0.179(2) - 0.159 (1)");
    EXPECT_EQ(caption(w, "lblYResult", 0), "General Facility Condition (Y) = 81.16%");
    EXPECT_EQ(caption(w, "lblYExpress", 1),
              "Y =  60.361 - 0.221(3) + 0.315(10)  - 0.006(2) + 0.034 (1)");
    EXPECT_EQ(caption(w, "lblYResult", 1), "General Facility Availability (Y) = 62.87%");
    // Keeps a picture of the window for viewing; the test does not depend on whether it is saved.
    w->grab().save(testsupport::outputPath("frmRegressionModel.png"));
}

TEST_F(RegressionWindow, EachTabShowsItsOwnFrame) {
    frmRegressionModel* w = open();
    // Both frames share the name Frame1 and are told apart by tab index.
    auto* condition = w->control<forms::Frame>("Frame1", 0);
    auto* availability = w->control<forms::Frame>("Frame1", 1);
    EXPECT_TRUE(condition->isVisible() && condition->x() >= 0);
    EXPECT_LT(availability->x(), 0);  // parked out of view

    // After the click the two frames must have changed places: the sign of x tells the shown one
    // from the parked one.
    maintenance::test::clickTab(w->TabDeck1, 1);
    EXPECT_EQ(w->TabDeck1->ActiveTab(), 1);
    EXPECT_GE(availability->x(), 0);
    EXPECT_LT(condition->x(), 0);
    w->grab().save(testsupport::outputPath("frmRegressionModel_availability.png"));
}

// The counts are taken at load: reopening after new log entries shows them.
TEST_F(RegressionWindow, ReopeningCountsAfresh) {
    open();
    // Unloads the first window so that the next open() goes through loading again; the pointer
    // from the first open() is not kept.
    forms::Forms::unloadAll();
    db.exec("insert into tblMaintainanceLog (Recommendation) values ('REPAIR')");
    frmRegressionModel* w = open();
    // A single REPAIR entry raises both X2 and X3; reading one on each tab shows that both were
    // refreshed.
    EXPECT_EQ(caption(w, "lblx2", 0), "X2 =  1");
    EXPECT_EQ(caption(w, "lblx3", 1), "X3 =  1");
}

}  // namespace
