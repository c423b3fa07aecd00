/*
 * Runs the inspection wizard from outside, through its own controls, against a freshly seeded
 * database. A test clicks a facility row, presses Next, answers checks with Yes or No, and after a
 * No goes on through causes and instruction to the log page. It then compares pages, captions and
 * recorded prompts with the rows in tblMaintainanceLog. GoogleTest builds a new fixture for each
 * test, so rows changed in one do not reach the next. The pages must be opened in the user's
 * order, since the buttons of a later page act on what the earlier ones chose.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/frame.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/tests/drawn_text.h"
#include "maintenance/facility/tests/window_fixture.h"
#include "maintenance/facility/tests/window_input.h"
#include "maintenance/inspection/frm_inspect.h"
#include "maintenance/inspection/register_windows.h"
#include "maintenance/inspection/tests/inspection_data.h"
#include "search/frm_search.h"
#include "testsupport/output_dir.h"

namespace {

using namespace maintenance;
using test::clickRow;
using test::press;
using test::type;

class InspectWindow : public test::WindowTest {
  protected:
    // The plant is seeded before the window is created, so its first fill already lists three
    // facilities: Boiler in row 0, Generator in row 1 and the shed in row 2. The shed has no
    // activities and serves the test of a facility with nothing to inspect.
    InspectWindow() {
        test::seedPlant(db);
        db.exec("insert into tblFacility (Facility_Id, Facility_Description) values (30, 'Shed')");
        inspection::registerWindows();
        window = static_cast<frmInspect*>(forms::Forms::get("frmInspect"));
        window->Show();
    }

    // Index 0 is the box for who maintained, prefilled from the activity's staff; index 1 is the
    // report, which starts empty.
    ax::TextBox* entry(int i) { return window->control<ax::TextBox>("txtObject", i); }
    int logRows() { return db.value("select count(*) from tblMaintainanceLog").toInt(); }
    // The first facility's first check failed, its maintenance viewed and the log page opened.
    void openFirstFacilitysLogPage() {
        // Row 0 is the Boiler, whose first activity is 101. The row has to be clicked first
        // because Next is disabled until a facility is chosen, and a press on it would then do
        // nothing.
        clickRow(window->LedgerGrid1, 0);
        press(window->vbNext);
        press(window->vbNo);
        press(window->vbViewMaint);
        press(window->vbMaint);
    }

    // The form registry hands this window out by name. Once the forms are unloaded the pointer
    // must be fetched again before it is used.
    frmInspect* window = nullptr;
};

// A long facility description, check, likely causes and instruction, and a long report
// typed in, each show whole: the heading wraps onto a second line inside its label, and the
// boxes wrap their texts without a line left to scroll to.
TEST_F(InspectWindow, LongTextsWrapAndShowWhole) {
    // The blank at the end keeps the words apart when the sentence is repeated: 80 characters, so
    // three in a row make 240.
    const QString sentence = QStringLiteral(
        "Inspect the whole of the pressure relief valve and its seat for wear and leaks. ");
    db.exec(
        "update tblFacility set Facility_Description="
        "'Main Switchboard Room Ventilation Fan Motor Unit W' where Facility_Id=10");
    // Check is an SQL keyword, so the column name stands in double quotes. One arg() call fills
    // all three %1 places with the same text.
    db.exec(QStringLiteral("update tblMaintainance set \"Check\"='%1', Causes='%1', "
                           "Maintainance_Instruction='%1' where Maintainance_Id=101")
                .arg(sentence.repeated(3)));
    clickRow(window->LedgerGrid1, 0);
    press(window->vbNext);
    // The vertical scroll bar of a QPlainTextEdit has a maximum of 0 when no line lies outside the
    // view. That alone would also hold for one long line running off to the right, so wrapping at
    // the widget's width is required too. A box edited by another kind of widget fails the cast
    // and counts as not showing its text whole.
    const auto showsWhole = [](const ax::TextBox* box) {
        const auto* area = qobject_cast<const QPlainTextEdit*>(box->editWidget());
        return area && area->verticalScrollBar()->maximum() == 0 &&
               area->lineWrapMode() == QPlainTextEdit::WidgetWidth;
    };
    const ax::Label* heading = window->control<ax::Label>("lblDesc", 0);
    EXPECT_TRUE(heading->WordWrap());
    EXPECT_TRUE(test::captionFits(heading)) << heading->Caption().toStdString();
    EXPECT_TRUE(showsWhole(window->txtCheck));
    press(window->vbNo);
    EXPECT_TRUE(showsWhole(window->txtCauses));
    press(window->vbViewMaint);
    EXPECT_TRUE(showsWhole(window->txtMaintain));
    press(window->vbMaint);
    type(entry(1), sentence.repeated(3));
    EXPECT_TRUE(showsWhole(entry(1)));
    window->grab().save(testsupport::outputPath("frmInspect_long_texts.png"));
}

// The Search's refill of the facility list fits it as the window's own fill does: the long
// description wraps onto more lines in a taller row, every column as wide as before.
TEST_F(InspectWindow, ASearchRefillsTheListWrappedAsTheFirstFill) {
    db.exec(
        "update tblFacility set Facility_Description="
        "'Main Switchboard Room Ventilation Fan Motor Unit W' where Facility_Id=10");
    // The list was filled when the window was shown, before the description changed. Setting the
    // filter, here to nothing, fills it again with the long text.
    window->setStrFacilityFilter({});
    grid::LedgerGrid* grid = window->LedgerGrid1;
    // Puts the whole layout into one list that a single comparison can check: width and wrap flag
    // for each column, then the height of each row. It reads the grid when called, so calling it
    // before and after the refill gives two independent snapshots.
    const auto sizes = [grid] {
        QList<int> all;
        for (int col = 0; col < grid->Cols(); ++col)
            all << grid->model().column(col).WidthPixels << grid->model().ColWordWrap(col);
        for (int row = 0; row < grid->Rows(); ++row)
            all << int(grid->model().RowHeight(row));
        return all;
    };
    const QList<int> filled = sizes();
    // Without a wrapped first row the comparison below would hold for a refill that never wraps,
    // and would prove nothing.
    ASSERT_GT(grid->model().RowHeight(0), grid->model().RowHeight(1)) << "the first row wraps";

    press(window->vbSearchx);
    auto* search = window->findChild<frmSearch*>();
    ASSERT_TRUE(search);
    press(search->vbRefresh);
    // With no search condition entered, the refill lists Boiler, Generator and the shed again. The
    // row count is settled first because the snapshot's length depends on it.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(sizes(), filled);
}

TEST_F(InspectWindow, PassingEveryCheckEndsOnTheClosingPageWithoutLogging) {
    EXPECT_FALSE(window->vbNext->isEnabled());
    clickRow(window->LedgerGrid1, 0);  // Boiler: two activities
    EXPECT_TRUE(window->vbNext->isEnabled());
    press(window->vbNext);
    EXPECT_EQ(window->currentPage(), window->frmCheck);
    // The total counts the chosen facility's activities, here 101 and 102 of the Boiler.
    EXPECT_EQ(window->lblCheck->Caption(), "Check 1 Of 2");
    EXPECT_EQ(window->txtCheck->Text(), "Pressure steady?");
    EXPECT_EQ(window->control<ax::Label>("lblDesc", 0)->Caption(), "Facility Desc: Boiler");
    window->grab().save(testsupport::outputPath("frmInspect.png"));
    press(window->vbYes);
    EXPECT_EQ(window->lblCheck->Caption(), "Check 2 Of 2");
    press(window->vbYes);
    EXPECT_EQ(window->currentPage(), window->frmFinish);
    // Only a failed check leads to the log page, so two passed checks leave the table empty.
    EXPECT_EQ(logRows(), 0);

    press(window->vbReturn);
    EXPECT_EQ(window->currentPage(), window->frmFacility);
    // Returning to the list also drops the chosen facility, so Next waits for a new click.
    EXPECT_FALSE(window->vbNext->isEnabled());
}

TEST_F(InspectWindow, AFailedCheckIsLoggedAndAdvancesItsActivity) {
    clickRow(window->LedgerGrid1, 0);
    press(window->vbNext);
    press(window->vbNo);
    EXPECT_EQ(window->txtCauses->Text(), "Valve wear");
    // The activity stores only Operator_Id 3; the box shows the name of department 3, Works.
    EXPECT_EQ(window->txtOperator->Text(), "Works");
    press(window->vbViewMaint);
    EXPECT_EQ(window->txtMaintain->Text(), "Replace valve");
    press(window->vbMaint);
    ASSERT_EQ(window->currentPage(), window->frmMlog);
    // The staff entry is 'Mr Obi Ken | 0801'; the bar and the number after it are left out of the
    // prefilled name.
    EXPECT_EQ(entry(0)->Text(), "Mr Obi Ken");
    EXPECT_EQ(window->dtpObject1->Value(), clock.now());

    press(window->vbOk);  // no report: the required-field alert, nothing written
    EXPECT_EQ(window->control<ax::Image>("imgAlert", 1)->toolTip(),
              "The Maintainance Report: Field Is Required!");
    // The report is checked before the recommendation. The missing report showed only as an alert
    // icon with a tool tip, so the list below holds the single prompt for the recommendation.
    type(entry(1), "Valve reseated");
    press(window->vbOk);  // no recommendation
    EXPECT_EQ(prompts(), QStringList{"Please select a recommendation."});
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(window->currentPage(), window->frmMlog);

    window->Combo1->setText("REPAIR");
    press(window->vbOk);
    EXPECT_EQ(
        db.rows("select facility_id, maintainance_id, maintained_by, date_maintained, "
                "maintainance_report, Recommendation from tblMaintainanceLog"),
        QList<QVariantList>({{10, 101, "Mr Obi Ken", clock.now(), "Valve reseated", "REPAIR"}}));
    // The seeded count is 4, and one logged entry raises it by one.
    EXPECT_EQ(db.value("select maintainance_count from tblMaintainance where Maintainance_Id=101"),
              5);
    EXPECT_EQ(window->lblCheck->Caption(), "Check 2 Of 2");

    // The next entry starts afresh but keeps the recommendation chosen last.
    press(window->vbNo);
    press(window->vbViewMaint);
    press(window->vbMaint);
    // Activity 102 has two staff lines, 'Mr Obi Ken | 0801' and 'General | 0000'. Their names are
    // joined with a comma and a blank.
    EXPECT_EQ(entry(0)->Text(), "Mr Obi Ken, General");
    EXPECT_TRUE(entry(1)->Text().isEmpty());
    EXPECT_EQ(window->Combo1->Text(), "REPAIR");
}

// Two staff with their numbers are 59 characters, more than the log keeps of who maintained.
TEST_F(InspectWindow, AnActivityWithTwoStaffIsLoggedUnderTheirNames) {
    // SQLite's char(13, 10) yields the line break that separates one staff member from the next.
    // The change is made after the window is shown and still counts, because the activities are
    // read later, on the way to the log page.
    db.exec(
        "update tblMaintainance set Assigned_Staff='Mrs Adaeze Okonkwo | 08031234567' || "
        "char(13, 10) || 'Mr Emeka Nwankwo-Obi | 08039876543' where Maintainance_Id=101");
    openFirstFacilitysLogPage();
    // The joined names take 18 + 2 + 20 = 40 characters and so fit into the log's 50 without any
    // prompt.
    EXPECT_EQ(entry(0)->Text(), "Mrs Adaeze Okonkwo, Mr Emeka Nwankwo-Obi");
    type(entry(1), "Valve reseated");
    window->Combo1->setText("NONE");
    press(window->vbOk);
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(db.value("select maintained_by from tblMaintainanceLog"),
              "Mrs Adaeze Okonkwo, Mr Emeka Nwankwo-Obi");
}

// Five staff are 89 characters: every name is offered, and the user chooses whom to log.
TEST_F(InspectWindow, StaffTooManyForTheLogAreAllOfferedAndTheUserChoosesWhomToLog) {
    db.exec(
        "update tblMaintainance set Assigned_Staff='Mrs Adaeze Okonkwo | 0801' || char(13, 10) "
        "|| 'Mr Emeka Nwankwo-Obi | 0802' || char(13, 10) || 'Dr Chiamaka Eze | 0803' || "
        "char(13, 10) || 'Mr Tunde Bakare | 0804' || char(13, 10) || 'Miss Ngozi Obi | 0805' "
        "where Maintainance_Id=101");
    openFirstFacilitysLogPage();
    const QString everyone =
        "Mrs Adaeze Okonkwo, Mr Emeka Nwankwo-Obi, Dr Chiamaka Eze, Mr Tunde Bakare, "
        "Miss Ngozi Obi";
    EXPECT_EQ(entry(0)->Text(), everyone);
    type(entry(1), "Valve reseated");
    window->Combo1->setText("NONE");
    press(window->vbOk);
    // The expected count comes from the string itself. Its characters are all plain ASCII, so its
    // size in UTF-16 units equals the number of characters the prompt reports.
    EXPECT_EQ(prompts(),
              QStringList{QStringLiteral("\"Maintained By\" can hold at most 50 characters; it "
                                         "has %1. Please shorten it.")
                              .arg(everyone.size())});
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(window->currentPage(), window->frmMlog);

    // These three names take 15 + 2 + 15 + 2 + 14 = 48 characters. Only this box is typed again:
    // the report and the recommendation survived the refusal, so the next press of Ok succeeds.
    type(entry(0), "Dr Chiamaka Eze, Mr Tunde Bakare, Miss Ngozi Obi");
    press(window->vbOk);
    EXPECT_EQ(db.value("select maintained_by from tblMaintainanceLog"),
              "Dr Chiamaka Eze, Mr Tunde Bakare, Miss Ngozi Obi");
}

TEST_F(InspectWindow, ANameTooLongIsNamedWithItsBoxAndTheEntryCanBeLeft) {
    openFirstFacilitysLogPage();
    // One character over the limit of 50, the smallest length that must be refused.
    type(entry(0), QString(51, u'x'));
    type(entry(1), "Valve reseated");
    window->Combo1->setText("NONE");
    press(window->vbOk);
    EXPECT_EQ(prompts(), QStringList{"\"Maintained By\" can hold at most 50 characters; it has "
                                     "51. Please shorten it."});
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(window->currentPage(), window->frmMlog);

    // Going back asks for no valid entry: the name that is still too long neither holds the user
    // on the page nor gets logged.
    press(window->vbPrevLog);
    EXPECT_EQ(window->currentPage(), window->frmMaintain);
    EXPECT_EQ(logRows(), 0);
}

// The log keeps 50 characters as the database counts them: a character beyond the Basic
// Multilingual Plane is one, though it takes two UTF-16 units.
TEST_F(InspectWindow, WhoMaintainedIsHeldToTheLogsCharactersNotItsUnits) {
    // The first case has 3 + 46 + 1 = 50 characters and must be logged although QString counts 51
    // units. The second has 3 + 49 + 1 = 53, and its prompt must say 53, not 54.
    const QString kanji = QStringLiteral("\U00020BB7");
    struct Case {
        const char* name;
        QString staff;
        QString prompt;  // empty: logged
    } cases[] = {
        {"50 characters in 51 units", "Mr " + QString(46, u'k') + kanji, {}},
        {"53 characters in 54 units", "Mr " + QString(49, u'k') + kanji,
         "\"Maintained By\" can hold at most 50 characters; it has 53. Please shorten it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty log, so the name read back, or the count of 0, belongs to
        // this case alone.
        db.exec("delete from tblMaintainanceLog");
        db.exec("update tblMaintainance set Assigned_Staff='" + c.staff +
                " | 0801' where Maintainance_Id=101");
        // The window still stands where the last case left it, so it is unloaded and fetched anew.
        // The recorded boxes are then cleared to make prompts() tell of this case only.
        forms::Forms::unloadAll();
        window = static_cast<frmInspect*>(forms::Forms::get("frmInspect"));
        window->Show();
        db.boxes.clear();
        openFirstFacilitysLogPage();
        ASSERT_EQ(entry(0)->Text(), c.staff) << "prefilled whole";
        type(entry(1), "Valve reseated");
        window->Combo1->setText("NONE");
        press(window->vbOk);
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
            EXPECT_EQ(db.value("select maintained_by from tblMaintainanceLog").toString(), c.staff);
        } else {
            EXPECT_EQ(prompts(), QStringList{c.prompt});
            EXPECT_EQ(logRows(), 0);
            EXPECT_EQ(window->currentPage(), window->frmMlog);
        }
    }
}

// One record that a log entry refers to, with the SQL that removes it and the words that the
// prompt must then begin with.
struct DeletedMeanwhile {
    const char* deletion;  // what another program deletes while the entry is typed
    const char* record;    // what the refusal calls it
};

class InspectWindowDeletedMeanwhile : public InspectWindow,
                                      public ::testing::WithParamInterface<DeletedMeanwhile> {};

TEST_P(InspectWindowDeletedMeanwhile, TheEntryIsRefusedNamingTheRecordAndKeptOnItsPage) {
    openFirstFacilitysLogPage();
    type(entry(1), "Valve reseated");
    window->Combo1->setText("REPAIR");
    // The record goes only after the log page is open, so the window still holds its key and has
    // to find out on Ok that the row is gone.
    db.exec(QLatin1String(GetParam().deletion));
    press(window->vbOk);
    EXPECT_EQ(prompts(), QStringList{QLatin1String(GetParam().record) +
                                     QLatin1String(" no longer exists: it has been deleted "
                                                   "meanwhile, perhaps by another user.\n"
                                                   "Nothing was changed.")});
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(window->currentPage(), window->frmMlog);
    // The typed report stays in its box, so the refusal costs the user no typing.
    EXPECT_EQ(entry(1)->Text(), "Valve reseated");
}

// The name function knows the cases by position: index 0 is the activity and any other index the
// facility. A third value would need a name of its own, since GoogleTest requires unique names
// within a suite.
INSTANTIATE_TEST_SUITE_P(
    Records, InspectWindowDeletedMeanwhile,
    ::testing::Values(DeletedMeanwhile{"delete from tblMaintainance where Maintainance_Id=101",
                                       "The maintenance activity of this log entry"},
                      DeletedMeanwhile{"delete from tblFacility where Facility_Id=10",
                                       "The facility of this log entry"}),
    [](const auto& test) { return test.index == 0 ? "Activity" : "Facility"; });

TEST_F(InspectWindow, TheFacilityInTheHeadingsIsNoAccessKey) {
    db.exec("update tblFacility set Facility_Description='Pump & Co+1' where Facility_Id=10");
    // Setting the filter refills the list, which otherwise still shows the description from before
    // the update. The text brings its own 'where'.
    com::SetProperty(window, "strFacilityFilter", " where facility_id=10");
    clickRow(window->LedgerGrid1, 0);
    press(window->vbNext);
    // The headings form a control array, lblDesc 0 to 4, and all five must carry the facility.
    for (int page = 0; page <= 4; ++page) {
        ax::Label* heading = window->control<ax::Label>("lblDesc", page);
        EXPECT_EQ(heading->Caption(), "Facility Desc: Pump & Co+1");
        // The caption could be stored correctly and still lose its ampersand when painted, as Qt
        // marks access keys with one. So the drawn text is checked as well.
        EXPECT_TRUE(test::drawsCaptionAsText(heading)) << page;
    }
}

TEST_F(InspectWindow, NextNeedsAFacilityWithActivities) {
    press(window->vbNext);  // greyed until a facility is chosen: nothing happens
    EXPECT_TRUE(prompts().isEmpty());
    // Choosing any facility enables Next. Whether it has activities is found out only on the
    // press, which answers with a prompt and stays on the list.
    clickRow(window->LedgerGrid1, 2);  // the shed has none
    press(window->vbNext);
    EXPECT_EQ(prompts(), QStringList({"No maintainance operation has been specified for the "
                                      "selected facility."}));
    EXPECT_EQ(window->currentPage(), window->frmFacility);
}

// Activities 101 and 201 share the weekly frequency, one of whose rules falls due on 2011-03-11,
// before the 12th, so Boiler and Generator stay and the shed drops out. Activity 102 has the
// yearly rule with a NULL next date, for which the comparison is not true, so the Boiler keeps one
// check of its two.
TEST_F(InspectWindow, TheDueListsFiltersNarrowFacilitiesAndActivities) {
    com::SetProperty(window, "strFacilityFilter",
                     " where facility_id in (select facility_id from qryMaintFreqDetail where "
                     "nextdue_date<'2011-03-12')");
    // This filter begins with 'and' because it extends a condition, while the facility filter
    // begins with 'where'. It must be set before Next is pressed.
    window->strMaintFilter =
        " and maintainance_id in (select maintainance_id from "
        "qryMaintFreqDetail where nextdue_date<'2011-03-12')";
    ASSERT_EQ(window->LedgerGrid1->Rows(), 2);
    clickRow(window->LedgerGrid1, 0);
    press(window->vbNext);
    EXPECT_EQ(window->lblCheck->Caption(), "Check 1 Of 1");
}

// The window refuses a plain close() and stays visible. Its Exit button unloads it, after which
// the registry no longer knows it and the fixture's pointer must not be used.
TEST_F(InspectWindow, OnlyItsOwnButtonsCloseTheWizard) {
    window->close();
    EXPECT_TRUE(window->isVisible());
    press(window->vbExitx);
    EXPECT_EQ(forms::Forms::loaded("frmInspect"), nullptr);
}

}  // namespace
