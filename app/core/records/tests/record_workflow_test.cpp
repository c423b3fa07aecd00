// The record-form engine driven through a small departments window: real presses on the
// workflow buttons, boxes scripted, message boxes answered, rows checked in the database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <functional>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/connection.h"
#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/lookup/lookup.h"
#include "core/records/chosen_row.h"
#include "core/records/mod_functions.h"
#include "core/tests/program_database.h"
#include "department_window.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "grid/ledger_grid.h"
#include "testsupport/case_name.h"
#include "testsupport/events.h"
#include "testsupport/failing_disk.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

using recordtest::DepartmentWindow;
using testsupport::ScriptedMessageBoxes;

namespace {

// Announces both a saved new record and an updated one, so its presence or absence tells whether a
// write was reported as done.
const QString kUpdated = QStringLiteral("Database Was Successfully Updated!");

class RecordWorkflow : public ::testing::Test {
  protected:
    RecordWorkflow() {
        modFunctioins::setProgressPause([] {});
        // The registry calls this factory when a test first asks for the form by name.
        forms::registerForm(QStringLiteral("frmDepartment"), [] { return new DepartmentWindow; });
    }
    ~RecordWorkflow() override { modFunctioins::setProgressPause({}); }

    // The cast holds because the constructor registers a DepartmentWindow under this name.
    DepartmentWindow* open() {
        auto* w =
            static_cast<DepartmentWindow*>(forms::Forms::get(QStringLiteral("frmDepartment")));
        w->Show();
        return w;
    }
    // Then the event loop goes on, as it does after a user's press.
    static void press(buttons::StyledButton* button) {
        testsupport::mousePress(button, {8, 8});
        testsupport::mouseRelease(button, {8, 8});
        // A save leaves the choice of its row to the event loop; without this line the caller
        // would see the list before the saved row is chosen.
        QCoreApplication::processEvents();
    }
    // Reads the table itself, not the window's list. Keys rise as departments are added, so the
    // order is that of entry.
    static QStringList departments() {
        return coretest::ProgramDatabase::column(
            QStringLiteral("select Department from tblDepartment order by Department_Id"));
    }
    // The same button is pressed twice: the first press enters New mode, the second, now captioned
    // Save, writes. The window must be idle beforehand. If the save is refused the window stays in
    // New mode, and the caller has to correct the box or press Cancel.
    void addDepartment(DepartmentWindow* w, const QString& name) {
        press(w->vbNew);
        w->box(1)->setText(name);
        press(w->vbNew);
    }
    // Clicks row `row` of the window's list.
    static void clickRow(DepartmentWindow* w, int row) {
        testsupport::mouseClick(w->LedgerGrid1, rowPoint(w, row));
    }
    // A point of row `row` of the window's list, found with the pointer while it is enabled.
    static QPoint rowPoint(DepartmentWindow* w, int row) {
        grid::LedgerGrid* grid = w->LedgerGrid1;
        // Row heights are not assumed: the pointer goes down pixel by pixel until the grid reports
        // the wanted row under it.
        for (int y = 0; y < grid->height(); ++y) {
            testsupport::mouseMove(grid, {20, y});
            // One pixel below the first hit, to keep off the row's upper edge.
            if (grid->MouseRow() == row) return {20, y + 1};
        }
        // Records a failure without stopping, because a fatal assertion cannot be used in a
        // function that returns a value. The test goes on with a null point.
        ADD_FAILURE() << "row " << row << " is not shown";
        return {};
    }
    // How often the prompt was shown.
    long shownCount(const QString& prompt) const {
        return std::count_if(boxes.shown().begin(), boxes.shown().end(),
                             [&](const auto& shown) { return shown.prompt == prompt; });
    }
    // In the order they were shown, so back() is the latest box.
    std::vector<QString> prompts() const {
        std::vector<QString> all;
        for (const auto& shown : boxes.shown())
            all.push_back(shown.prompt);
        return all;
    }

    // Members exist before the constructor body runs, so the database is ready before a test can
    // open the window. The tests count on an empty department table, where the first record gets
    // key 1.
    coretest::ProgramDatabase db;
    ScriptedMessageBoxes boxes;
};

// After the save the window is idle with the saved row chosen: current, and its record in the
// boxes.
TEST_F(RecordWorkflow, NewThenSaveWritesTheRowAndChoosesIt) {
    DepartmentWindow* w = open();
    EXPECT_FALSE(w->frmObject->isEnabled());
    EXPECT_FALSE(w->vbEdit->isEnabled());
    EXPECT_EQ(w->box(0)->ToolTipText(), QStringLiteral("Department Id"));

    testsupport::mousePress(w->vbNew, {8, 8});  // acts on the press
    // The captions carry the mode: New and Exit when idle, Save and Cancel while a record is
    // typed. The other tests read the mode from them too.
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_EQ(w->vbExit->Caption(), QStringLiteral("Cancel"));
    EXPECT_TRUE(w->frmObject->isEnabled());
    EXPECT_FALSE(w->LedgerGrid1->isEnabled());
    EXPECT_FALSE(w->vbDelete->isEnabled());
    testsupport::mouseRelease(w->vbNew, {8, 8});

    w->box(1)->setText(QStringLiteral("  Kitchen "));
    press(w->vbNew);
    EXPECT_EQ(departments(),
              QStringList{QStringLiteral("Kitchen")});  // trimmed; key by the database
    // Comparing the whole list also proves that no other box appeared.
    EXPECT_EQ(prompts(), std::vector<QString>{kUpdated});
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("New"));
    EXPECT_EQ(w->vbExit->Caption(), QStringLiteral("Exit"));
    EXPECT_FALSE(w->frmObject->isEnabled());
    EXPECT_TRUE(w->LedgerGrid1->isEnabled());
    EXPECT_EQ(w->LedgerGrid1->Rows(), 1);
    EXPECT_EQ(w->LedgerGrid1->Row(), 0);
    // Box 0 holds the key, which was never typed: it comes back from the database with the saved
    // record.
    EXPECT_EQ(w->box(0)->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("Kitchen"));
    EXPECT_TRUE(w->vbEdit->isEnabled());
    // The progress bar has run and is back at its start.
    EXPECT_EQ(w->Xp->Value(), 0);
    // A picture of the window for a person to look at; no assertion depends on it.
    w->grab().save(testsupport::outputPath(QStringLiteral("record_window.png")));
}

TEST_F(RecordWorkflow, AnEmptyRequiredBoxBlinksItsAlertAndWritesNothing) {
    // Time moves by the advance() calls below, so the blinking can be checked tick by tick without
    // waiting.
    testsupport::SteppedClock clock;
    DepartmentWindow* w = open();
    press(w->vbNew);
    press(w->vbNew);  // Save with the required box empty
    EXPECT_TRUE(departments().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());  // no box: only the blinking icon
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    // The alert carries the explanation as its tooltip, with the field named in it.
    EXPECT_EQ(w->alert(1)->ToolTipText(), QStringLiteral("The Department Field Is Required!"));

    std::vector<bool> seen;
    // Two ticks more than the blinking lasts, so a timer that kept toggling would show up as a
    // hidden icon in the last two entries.
    for (int tick = 0; tick < 12; ++tick) {
        clock.advance(100);
        seen.push_back(w->alert(1)->isVisible());
    }
    // Visible, hidden, ... over ten ticks, ending visible; then the timer has stopped.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false, true, false, true,
                                       true, true, true}));
    // Box 0 is the key, which the database fills in, so leaving it empty raises no alert.
    EXPECT_FALSE(w->alert(0)->isVisible());

    // Cancel returns to idle and hides the icon; nothing was written.
    press(w->vbExit);
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("New"));
    EXPECT_FALSE(w->alert(1)->isVisible());
    EXPECT_TRUE(departments().isEmpty());
}

// Blanks alone are no value: the required box is empty once trimmed, as the save would write it.
TEST_F(RecordWorkflow, ARequiredBoxOfBlanksOnlyStopsTheSaveAtItsAlert) {
    DepartmentWindow* w = open();
    press(w->vbNew);
    w->box(1)->setText(QStringLiteral("   "));
    press(w->vbNew);
    EXPECT_TRUE(departments().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_EQ(w->alert(1)->ToolTipText(), QStringLiteral("The Department Field Is Required!"));
}

TEST_F(RecordWorkflow, ADoubleClickOnNewEntersNewAndTheRequiredCheckStopsTheSave) {
    DepartmentWindow* w = open();
    // The second press lands on a button that already reads Save. Box 1 is still empty, so the
    // required check stops it and the caption stays.
    testsupport::mouseDoubleClick(w->vbNew, {8, 8});
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_TRUE(departments().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RecordWorkflow, ADuplicateIsRefusedAndSaveStaysAvailable) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    // Drops the success box of the first save, so that only the second attempt is examined.
    boxes.clear();
    // Differs from the stored name in case alone, and still counts as a duplicate.
    addDepartment(w, QStringLiteral("KITCHEN"));
    EXPECT_EQ(prompts(), std::vector<QString>{QStringLiteral(
                             "Duplicate Value, Already Exist,Please Distinguish .")});
    EXPECT_EQ(departments(), QStringList{QStringLiteral("Kitchen")});
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_TRUE(w->vbNew->isEnabled());
    // The focus goes to the line editor inside the text box control, not to the control itself.
    // The cast gives both pointers the same type for the comparison.
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->box(1)->editor()));

    boxes.clear();
    // The refused save left the window in New mode, so a corrected name and a single press are
    // enough.
    w->box(1)->setText(QStringLiteral("Kitchen Annex"));
    press(w->vbNew);
    EXPECT_EQ(prompts(), std::vector<QString>{kUpdated});
    EXPECT_EQ(departments(),
              (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Kitchen Annex")}));
}

TEST_F(RecordWorkflow, ARowClickLoadsTheBoxesAndEditThenUpdateRewritesIt) {
    DepartmentWindow* w = open();
    // Added in this order, they get keys 1, 2 and 3 and stand in rows 0, 1 and 2; row 1 is
    // therefore Stores with key 2.
    for (const char* name : {"Kitchen", "Stores", "Laundry"})
        addDepartment(w, QLatin1String(name));
    clickRow(w, 1);
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("Stores"));
    EXPECT_EQ(w->box(0)->Text(), QStringLiteral("2"));
    EXPECT_TRUE(w->vbEdit->isEnabled());
    EXPECT_TRUE(w->vbDelete->isEnabled());

    press(w->vbEdit);
    EXPECT_EQ(w->vbEdit->Caption(), QStringLiteral("Update"));
    EXPECT_FALSE(w->vbNew->isEnabled());
    EXPECT_FALSE(w->vbSearch->isEnabled());
    boxes.clear();
    w->box(1)->setText(QStringLiteral("Main Stores"));
    press(w->vbEdit);
    EXPECT_EQ(prompts(), std::vector<QString>{kUpdated});
    // The list is ordered by key, so the new name in second place shows that the record was
    // rewritten and not deleted and added again.
    EXPECT_EQ(departments(), (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Main Stores"),
                                          QStringLiteral("Laundry")}));
    EXPECT_EQ(w->vbEdit->Caption(), QStringLiteral("Edit"));
    // The updated row stays chosen.
    EXPECT_EQ(w->LedgerGrid1->Row(), 1);
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("Main Stores"));
    EXPECT_TRUE(w->vbEdit->isEnabled());
}

// In New mode the list is greyed: a click on a row neither asks nor loads it, and what was
// typed stays for Save.
TEST_F(RecordWorkflow, InNewModeAClickOnTheGreyedListChangesNothing) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    addDepartment(w, QStringLiteral("Stores"));
    // Taken before New greys the list, because the search for the row needs the pointer moves to
    // reach it.
    const QPoint row = rowPoint(w, 0);
    ASSERT_EQ(w->LedgerGrid1->Row(), 1);  // the row saved last
    press(w->vbNew);
    w->box(1)->setText(QStringLiteral("half typed"));
    boxes.clear();
    // Qt delivers no mouse events to a disabled widget, so the grid's own handler never sees this
    // click.
    testsupport::mouseClick(w->LedgerGrid1, row);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("half typed"));
    EXPECT_EQ(w->LedgerGrid1->Row(), 1);
}

// Whichever way the list's current row moves, the boxes show its record, and Edit then Update
// write that record and no other.
struct RowMove {
    const char* name;
    std::function<void(grid::LedgerGrid*)> move;
    int row;  // the row current afterwards (-1: any)
};

// GoogleTest finds this function by the argument's type and prints the name; without it a failure
// would show the bytes of the struct.
void PrintTo(const RowMove& m, std::ostream* os) {
    *os << m.name;
}

// Takes the window helpers from the first base and the parameter from the second.
class ChosenRow : public RecordWorkflow, public ::testing::WithParamInterface<RowMove> {};

TEST_P(ChosenRow, TheBoxesFollowTheCurrentRowAndUpdateWritesIt) {
    DepartmentWindow* w = open();
    for (const char* name : {"Kitchen", "Stores", "Laundry"})
        addDepartment(w, QLatin1String(name));
    // Every move starts from row 0, so the expected rows in the table below are counted from
    // there.
    clickRow(w, 0);
    ASSERT_EQ(w->box(1)->Text(), QStringLiteral("Kitchen"));
    GetParam().move(w->LedgerGrid1);
    const int row = w->LedgerGrid1->Row();
    // Without a current row there would be no record to edit, and the rest of the test would mean
    // nothing.
    ASSERT_GE(row, 0);
    if (GetParam().row >= 0) {
        ASSERT_EQ(row, GetParam().row);
    }
    // The text of the current cell, which is the record's key: it is compared with the key box
    // here and with Department_Id at the end.
    const QString key = w->LedgerGrid1->Text();
    EXPECT_EQ(w->box(0)->Text(), key);
    // Column 1 of the model holds the department name, read for the row the grid now calls
    // current.
    EXPECT_EQ(w->box(1)->Text(), w->LedgerGrid1->model().CellText(row, 1));

    press(w->vbEdit);
    w->box(1)->setText(QStringLiteral("Edited"));
    press(w->vbEdit);
    // Looks the record up by its new name: exactly one key must come back, the one that was
    // current when Edit was pressed.
    EXPECT_EQ(coretest::ProgramDatabase::column(
                  QStringLiteral("select Department_Id from tblDepartment where Department = "
                                 "'Edited'")),
              QStringList{key});
    // Still three records, so Update added none.
    EXPECT_EQ(departments().size(), 3);
}

void keys(grid::LedgerGrid* grid, std::initializer_list<Qt::Key> pressed,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The grid needs the keyboard focus for its key handling, as it would have after a click.
    grid->setFocus();
    for (Qt::Key key : pressed)
        testsupport::keyClick(grid, key, modifiers);
}

// The modifier is held for every key in the list, so End then Home means Ctrl+End followed by
// Ctrl+Home.
void ctrlKeys(grid::LedgerGrid* grid, std::initializer_list<Qt::Key> pressed) {
    keys(grid, pressed, Qt::ControlModifier);
}

// Three rows, starting at row 0: Down leads to 1; Down, Down, Up goes 1, 2, 1; Ctrl+End leads to 2
// and a Ctrl+Home after it back to 0. Sorting changes which record stands in which row, so its
// case gives -1 and only checks that the boxes match whatever row is current.
INSTANTIATE_TEST_SUITE_P(
    Moves, ChosenRow,
    ::testing::Values(RowMove{"Down", [](grid::LedgerGrid* g) { keys(g, {Qt::Key_Down}); }, 1},
                      RowMove{"DownDownUp",
                              [](grid::LedgerGrid* g) {
                                  keys(g, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
                              },
                              1},
                      RowMove{"CtrlEnd", [](grid::LedgerGrid* g) { ctrlKeys(g, {Qt::Key_End}); },
                              2},
                      RowMove{"CtrlEndThenCtrlHome",
                              [](grid::LedgerGrid* g) {
                                  ctrlKeys(g, {Qt::Key_End, Qt::Key_Home});
                              },
                              0},
                      RowMove{"Sort",
                              [](grid::LedgerGrid* g) {
                                  // Sorts on column 1, the name, in descending order: Stores,
                                  // Laundry, Kitchen.
                                  EXPECT_TRUE(g->model().Sort(1, grid::lgSTDescending).asItWas());
                              },
                              -1}),
    [](const ::testing::TestParamInfo<RowMove>& test) { return std::string(test.param.name); });

// A refill that leaves no row current (a search) leaves the boxes empty and Edit and Delete
// greyed: they have no record to act on.
TEST_F(RecordWorkflow, ARefillWithoutACurrentRowLeavesNothingChosen) {
    DepartmentWindow* w = open();
    for (const char* name : {"Kitchen", "Stores"})
        addDepartment(w, QLatin1String(name));
    clickRow(w, 1);
    ASSERT_TRUE(w->vbDelete->isEnabled());
    // Refills the list with the window's own query, straight through the filler and without a key
    // to choose afterwards.
    modDB::PopulateView(w, QLatin1String(DepartmentWindow::kList), w->LedgerGrid1);
    // -1 means that no row is current; the assertions below follow from it.
    EXPECT_EQ(w->LedgerGrid1->Row(), -1);
    EXPECT_EQ(w->box(0)->Text(), QString());
    EXPECT_EQ(w->box(1)->Text(), QString());
    EXPECT_FALSE(w->vbEdit->isEnabled());
    EXPECT_FALSE(w->vbDelete->isEnabled());
}

// A row made current by code while a new record is typed asks before the typing is lost.
TEST_F(RecordWorkflow, ARowChosenWhileANewRecordIsTypedAsksFirst) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    addDepartment(w, QStringLiteral("Stores"));
    press(w->vbNew);
    w->box(1)->setText(QStringLiteral("half typed"));
    boxes.clear();
    // Answers are queued before the action, because the box is answered while setRow is still
    // running.
    boxes.answer(forms::vbNo);
    // A greyed list stops the user's clicks but not a call from code, so this path needs its own
    // question.
    w->LedgerGrid1->setRow(0);
    // The window records the selection as not carried out, since the question was answered No.
    EXPECT_FALSE(w->lastSelection);
    ASSERT_EQ(boxes.shown().size(), 1u) << testing::PrintToString(prompts());
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("Do You Want To Cancel The Current Process?"));
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("half typed"));
}

// The row a save chooses once its press is handled: chosen in an idle window as a click would
// choose it; passed over once a New has begun, which keeps its boxes and asks nothing.
TEST_F(RecordWorkflow, ARowChosenAfterASaveWaitsForAnIdleWindow) {
    DepartmentWindow* w = open();
    for (const char* name : {"Kitchen", "Stores", "Laundry"})
        addDepartment(w, QLatin1String(name));
    // The text is a key, not a row number: key 2 is Stores, in row 1.
    core::ChooseRowLater(w, w->LedgerGrid1, QStringLiteral("2"));
    // Still Laundry in row 2, the record saved last.
    EXPECT_EQ(w->LedgerGrid1->Row(), 2);  // not before the event loop goes on
    QCoreApplication::processEvents();
    EXPECT_EQ(w->LedgerGrid1->Row(), 1);
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("Stores"));

    press(w->vbNew);
    w->box(1)->setText(QStringLiteral("half typed"));
    boxes.clear();
    // Key 3 would choose row 2. It falls due while New is under way, so it is dropped without the
    // question that a direct setRow raises, and the current row stays 1.
    core::ChooseRowLater(w, w->LedgerGrid1, QStringLiteral("3"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown().empty()) << testing::PrintToString(prompts());
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_EQ(w->box(1)->Text(), QStringLiteral("half typed"));
    EXPECT_EQ(w->LedgerGrid1->Row(), 1);
}

TEST_F(RecordWorkflow, DeleteAsksAndCancelChangesNothing) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    addDepartment(w, QStringLiteral("Stores"));
    clickRow(w, 0);
    boxes.clear();
    // Answers the confirmation that Delete shows first.
    boxes.answer(forms::vbCancel);
    press(w->vbDelete);
    EXPECT_EQ(departments().size(), 2);
    // The style is a sum of flags, the icon plus the set of buttons, and is compared as one
    // number.
    EXPECT_EQ(boxes.shown()[0].style, forms::vbExclamation + forms::vbOKCancel);

    boxes.clear();
    boxes.answer(forms::vbOK);
    press(w->vbDelete);
    EXPECT_EQ(departments(), QStringList{QStringLiteral("Stores")});
    // The confirmation comes first, so the result is the last prompt.
    EXPECT_EQ(prompts().back(), QStringLiteral("Record Was Successfully Deleted!"));
    EXPECT_EQ(w->LedgerGrid1->Rows(), 1);
    // The deleted row was the chosen one and no other takes its place, so there is nothing to
    // delete until a row is chosen again.
    EXPECT_FALSE(w->vbDelete->isEnabled());
    EXPECT_EQ(w->Xp->Value(), 0);
}

// The database refuses every write that touches the department "Kitchen": each press reports
// the refusal and none reports success.
TEST_F(RecordWorkflow, AWriteTheDatabaseRefusesIsNeverReportedAsDone) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    // The triggers are created after Kitchen has been saved, as the insert trigger would refuse
    // it. Each blocks one kind of write: delete, insert, update. The insert trigger matches any
    // name that begins with Kitchen, so Kitchen Annex below is refused too. raise(abort) makes
    // SQLite fail the statement and undo its changes.
    for (const char* trigger :
         {"create trigger keepKitchen before delete on tblDepartment "
          "when old.Department = 'Kitchen' begin select raise(abort, 'Kitchen is kept'); end",
          "create trigger noKitchen before insert on tblDepartment "
          "when new.Department like 'Kitchen%' begin select raise(abort, 'no kitchen'); end",
          "create trigger fixedKitchen before update on tblDepartment "
          "when old.Department = 'Kitchen' begin select raise(abort, 'Kitchen is fixed'); end"})
        db.run(QLatin1String(trigger));
    const QString deleted = QStringLiteral("Record Was Successfully Deleted!");

    clickRow(w, 0);
    boxes.clear();
    boxes.answer(forms::vbOK);
    press(w->vbDelete);
    EXPECT_EQ(departments(), QStringList{QStringLiteral("Kitchen")});
    EXPECT_EQ(shownCount(deleted), 0);
    // The confirmation and at least one box about the refusal; the wording is left open here.
    EXPECT_GE(prompts().size(), 2u) << "the refusal is shown";

    boxes.clear();
    addDepartment(w, QStringLiteral("Kitchen Annex"));
    EXPECT_EQ(shownCount(kUpdated), 0);
    // The refused record stays in New mode with its text, ready for another attempt.
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    // Cancels the unsaved record, since the next step clicks the list and that needs an idle
    // window.
    press(w->vbExit);

    clickRow(w, 0);
    press(w->vbEdit);
    w->box(1)->setText(QStringLiteral("Galley"));
    // Cleared just before the press, so the count below covers the update alone.
    boxes.clear();
    press(w->vbEdit);
    EXPECT_EQ(shownCount(kUpdated), 0);
    // A refused update keeps the window in Edit mode instead of falling back to idle.
    EXPECT_EQ(w->vbEdit->Caption(), QStringLiteral("Update"));
    EXPECT_EQ(departments(), QStringList{QStringLiteral("Kitchen")});
}

// Another program deleted the record after this window listed it.
TEST_F(RecordWorkflow, DeletingARecordDeletedMeanwhileSaysItIsGone) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    addDepartment(w, QStringLiteral("Stores"));
    clickRow(w, 0);
    // A connection of its own deletes the record behind the window's back, so the list still shows
    // a row whose record is gone.
    ado::Connection other;
    other.setConnectionString(db.database().connectionString());
    other.Open();
    // Opening a recordset on a delete statement simply runs it; the temporary object is not needed
    // afterwards.
    ado::Recordset().Open(QStringLiteral("delete from tblDepartment where Department='Kitchen'"),
                          &other);

    boxes.clear();
    boxes.answer(forms::vbOK);
    press(w->vbDelete);
    EXPECT_EQ(prompts().back(), QStringLiteral("This record no longer exists: it has been deleted "
                                               "meanwhile, perhaps by another user."));
    EXPECT_EQ(shownCount(QStringLiteral("Record Was Successfully Deleted!")), 0);
    // The confirmation and the notice, and no third box.
    EXPECT_EQ(boxes.shown().size(), 2u);
    // The list was refilled after the failed delete, so the stale row has disappeared.
    EXPECT_EQ(w->LedgerGrid1->Rows(), 1);
    EXPECT_FALSE(w->vbDelete->isEnabled());
    EXPECT_EQ(departments(), QStringList{QStringLiteral("Stores")});
}

// A chosen row whose record the boxes cannot show whole: the window says so, no box keeps a
// value, and Edit and Delete stay grey, so no half-filled record is written back.
struct UnshownRecord {
    const char* name;
    // Called after both records are listed and before the second is clicked, so the list looks
    // normal and only loading the boxes fails.
    std::function<void(DepartmentWindow*, const coretest::ProgramDatabase&)> spoil;
    const char* prompt;
};

// Names the case in failure messages, as the overload for RowMove does.
void PrintTo(const UnshownRecord& c, std::ostream* out) {
    *out << c.name;
}

const UnshownRecord kUnshownRecords[] = {
    {"a label naming no field",
     [](DepartmentWindow* w, const coretest::ProgramDatabase&) {
         // The tag says which field fills the box of the same index. No field is called Nothing,
         // so box 1 cannot be filled.
         w->control<ax::Label>(QStringLiteral("lblObject"), 1)->setTag(QStringLiteral("Nothing"));
     },
     "This record could not be shown whole, so it cannot be edited or deleted."},
    {"a record deleted meanwhile",
     [](DepartmentWindow*, const coretest::ProgramDatabase& db) {
         ado::Connection other;
         other.setConnectionString(db.database().connectionString());
         other.Open();
         // Key 2 is Stores, the second department added, which the test clicks in row 1.
         ado::Recordset().Open(QStringLiteral("delete from tblDepartment where Department_Id=2"),
                               &other);
     },
     "This record no longer exists: it has been deleted meanwhile, perhaps by another user."},
};

class UnshownRecords : public RecordWorkflow,
                       public ::testing::WithParamInterface<UnshownRecord> {};

TEST_P(UnshownRecords, SayWhyAndLeaveEditAndDeleteGrey) {
    DepartmentWindow* w = open();
    addDepartment(w, QStringLiteral("Kitchen"));
    addDepartment(w, QStringLiteral("Stores"));
    clickRow(w, 0);
    // Proves that Edit was available for row 0, so finding it grey later is the effect of the
    // click on row 1.
    ASSERT_TRUE(w->vbEdit->isEnabled());
    GetParam().spoil(w, db);
    boxes.clear();
    clickRow(w, 1);
    ASSERT_EQ(boxes.shown().size(), 1u) << testing::PrintToString(prompts());
    // Only the beginning is compared, which allows a message to go on with details.
    EXPECT_TRUE(prompts().front().startsWith(QLatin1String(GetParam().prompt)))
        << prompts().front().toStdString();
    // Box 0 must be empty as well, although in the first case only the field of box 1 is missing:
    // a partly filled record is cleared as a whole.
    EXPECT_EQ(w->box(0)->Text(), QString());
    EXPECT_EQ(w->box(1)->Text(), QString());
    EXPECT_FALSE(w->vbEdit->isEnabled());
    EXPECT_FALSE(w->vbDelete->isEnabled());
    EXPECT_TRUE(w->vbNew->isEnabled());
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so the case names
// with their spaces go through caseName.
INSTANTIATE_TEST_SUITE_P(Records, UnshownRecords, ::testing::ValuesIn(kUnshownRecords),
                         [](const auto& test) { return testsupport::caseName(test.param.name); });

// A write the file refuses (another program holds it, it may only be read, its disk is full)
// is one box that says why; nothing is written and the program and its windows go on.
struct BlockedWrite {
    const char* name;
    // Blocks the shared connection's writes for as long as what it returns lives.
    std::function<std::shared_ptr<void>(const testsupport::TempDatabase&)> block;
    const char* prompt;
    int style;
};

// Shows the name of the blocked case when a test fails.
void PrintTo(const BlockedWrite& write, std::ostream* out) {
    *out << write.name;
}

class RefusedWrite : public RecordWorkflow, public ::testing::WithParamInterface<BlockedWrite> {
  protected:
    RefusedWrite() {
        // Replaces the program's end by a counter, so that an attempt to end it is counted and can
        // be checked.
        modDB::setProgramEnd([this] { ++programEnds; });
    }
    // The function installed above captures this fixture, so it must be taken out before the
    // fixture is gone.
    ~RefusedWrite() override { modDB::setProgramEnd({}); }
    int programEnds = 0;
};

TEST_P(RefusedWrite, SaysWhyOnceAndKeepsTheProgram) {
    DepartmentWindow* w = open();
    // Saved before the block is set up, to have a record whose deletion can be refused.
    addDepartment(w, QStringLiteral("Kitchen"));
    std::shared_ptr<void> blocked = GetParam().block(db.database());
    const QString prompt = QString::fromUtf8(GetParam().prompt);

    clickRow(w, 0);
    boxes.clear();
    // Two answers for two boxes: OK confirms the delete, and Cancel closes the message about the
    // refused write. Where that message offers Retry, Cancel is what ends the attempt.
    boxes.answer(forms::vbOK);
    boxes.answer(forms::vbCancel);
    press(w->vbDelete);
    ASSERT_EQ(boxes.shown().size(), 2u) << prompts().back().toStdString();
    // Box 0 is the confirmation; the reason comes second.
    EXPECT_EQ(boxes.shown()[1].prompt, prompt);
    EXPECT_EQ(boxes.shown()[1].style, GetParam().style);

    boxes.clear();
    boxes.answer(forms::vbCancel);
    addDepartment(w, QStringLiteral("Stores"));
    // A save asks for no confirmation, so the reason is the single box.
    ASSERT_EQ(boxes.shown().size(), 1u) << prompts().back().toStdString();
    EXPECT_EQ(boxes.shown()[0].prompt, prompt);
    EXPECT_EQ(w->vbNew->Caption(), QStringLiteral("Save"));
    EXPECT_TRUE(w->isVisible());
    // The refusals must not have led to the end of the program.
    EXPECT_EQ(programEnds, 0);
    // Leaves New mode, which the refused save kept open.
    press(w->vbExit);

    // Ends the lock or removes the failing disk. The read-only case returned null, so there it
    // does nothing and only the new connection below lifts the block.
    blocked.reset();
    modDB::OpenConnection();  // without the block
    // The delete and the new department were both refused, so the table is as it was before the
    // block.
    EXPECT_EQ(departments(), QStringList{QStringLiteral("Kitchen")});
}

// Returns the connection as shared_ptr<void>, which still remembers how to destroy the real
// object. The lock lasts as long as the caller keeps the pointer.
std::shared_ptr<void> heldByAnotherProgram(const testsupport::TempDatabase& file) {
    auto other = std::make_shared<ado::Connection>();
    other->setConnectionString(file.connectionString());
    other->Open();
    // In SQLite, begin immediate takes the write lock at once instead of at the first write, so
    // the window can still read but not write.
    ado::Recordset().Open(QStringLiteral("begin immediate"), other.get());  // readers welcome
    return other;
}

std::shared_ptr<void> readOnly(const testsupport::TempDatabase&) {
    // query_only belongs to the connection it is run on, here the shared one, and makes SQLite
    // refuse changes through it.
    coretest::ProgramDatabase::run(QStringLiteral("pragma query_only = 1"));
    // There is nothing to keep alive: the setting lasts until the connection is opened anew.
    return nullptr;
}

std::shared_ptr<void> fullDisk(const testsupport::TempDatabase&) {
    auto disk = std::make_shared<testsupport::FailingDisk>();
    // The order matters: the disk must be in place before the connection opens its file, and the
    // fault is set only afterwards, so that opening succeeds and the later writes fail.
    modDB::OpenConnection();  // on the failing disk
    disk->setFault(testsupport::FailingDisk::Fault::Full);
    return disk;
}

// Only the locked case offers Retry, since another program may let go of the file at any moment.
// The other two messages just state the reason.
INSTANTIATE_TEST_SUITE_P(
    , RefusedWrite,
    ::testing::Values(BlockedWrite{"Locked", heldByAnotherProgram,
                                   "The database is locked by another program.\n"
                                   "Nothing was changed; try again once it has finished.",
                                   forms::vbExclamation + forms::vbRetryCancel},
                      BlockedWrite{
                          "ReadOnly", readOnly,
                          "The database can only be read: the file or its folder is read-only.\n"
                          "Nothing was changed.",
                          forms::vbExclamation},
                      BlockedWrite{"DiskFull", fullDisk,
                                   "The disk that holds the database is full.\n"
                                   "Nothing was changed; free some space and try again.",
                                   forms::vbExclamation}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RecordWorkflow, ExitUnloadsTheWindow) {
    // A QPointer turns null when its object is destroyed, so it can be asked safely after the
    // window may be gone.
    QPointer<DepartmentWindow> w = open();
    // Only the press is sent, because Exit acts on it and the button may not outlive it.
    testsupport::mousePress(w->vbExit, {8, 8});
    // The registry has let go of the form already, before the object itself is deleted.
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmDepartment")), nullptr);
    // Qt postpones deleteLater until control returns to an event loop. None runs here, so the
    // pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

}  // namespace
