// The activity page of the facility register and the workflow buttons, which act on the
// page in view.

#include <QLineEdit>
#include "activex/extender.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/records/chosen_row.h"

#include "forms/data_combo.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/assigned_staff.h"
#include "maintenance/facility/frm_equipment.h"
#include "maintenance/facility/window_building_blocks.h"
#include "reports/show_report.h"
#include "runtime/convert.h"
#include "runtime/unhandled_error.h"
#include "search/search_engine.h"
#include "search/search_handover.h"
#include "search/search_query.h"
#include "tabs/tab_deck.h"

namespace maintenance {
namespace {

using modFunctioins::TextBoxes;

// The spelling follows the database, and vbEdit_MouseDown writes the table and key names out again
// inside its own statement, so a rename has to reach both places.
const QString kActivityTable = QStringLiteral("tblMaintainance");
const QString kActivityKey = QStringLiteral("Maintainance_Id");
// The id stands last, behind the separator, because itemKey takes what follows the first " | " as
// the key. str() puts a blank before the number, so an item reads "Often (Weekly) |  7" and its
// key is " 7". The statement ends without a where clause so that LedgerGrid2_Click can append one
// for a single id.
const QString kFrequencyItems = QStringLiteral(
    "select frequency_name || ' (' || frequency_type  || ') | ' || "
    "str(frequency_id)  as Frequency from tblFrequency");
// The boxes and pick lists hold a frequency item ("Fire Extinguisher Refill (As Required) | 3")
// whole; the activity list beside them scrolls sideways.
constexpr double kBoxWidth = 4800;
// 2340 + 4800 + 60 = 7200, just right of the boxes; an icon 300 wide ends at 7500, inside the 7680
// of the frame.
constexpr double kAlertLeft = 2340 + kBoxWidth + 60;
// Built like the frequency items, with the id last and no where clause, for the same two uses:
// filling the list and finding the item of a stored id.
const QString kDepartmentItems = QStringLiteral(
    "select department || ' | ' || str(department_id) as department from tbldepartment");

// Reduces a box or grid text to a whole number before it is appended to a statement: the key " 7"
// becomes "7". The cast to qint64 drops a fraction, and no other part of the text reaches the SQL.
QString numberText(const QString& text) {
    return QString::number(qint64(rt::Val(text)));
}

}  // namespace

// One control per value the user sees: the boxes of the ids and of the assigned staff carry
// what their lists show and stay hidden under those lists, each alert icon beside the control
// the user fills. The rows follow the order of entry; the staff list, below the department it
// is drawn from, takes the rest of the frame.
void frmEquipment::buildActivityPage(QWidget* page) {
    frmObjectx = add<forms::Frame>(page, QStringLiteral("frmObjectx"), {120, 120, 7680, 5880});
    // Row 0 stands at 180 and the rows follow 420 apart, so row 4 is at 180 + 1680 = 1860.
    const auto rowTop = [](int row) { return 180 + 420.0 * row; };
    // The position in this array becomes the control index, and other code relies on the numbers:
    // 2 for the percentage, 3 and 4 for the picked ids, 6 for the facility, 7 for the staff.
    // Moving a control on the page means changing its row, not the order of the entries.
    const struct {
        const char* field;    // the caption of its label, which names the field
        const char* shownAs;  // what the user fills, named in the box's alert
        int row;              // where the box, or the control that fills it, stands
        bool boxShown;        // false: filled from a list (or from page 0), kept out of sight
        bool labelShown;      // false: another label names what the user fills
        // Differs from row for the facility id alone. Its hidden box shares row 6 with the
        // assigned staff, so its icon goes one row down and the two alerts do not cover each
        // other.
        int alertRow;
    } boxes[] = {{"Check", "Check", 0, true, true, 0},
                 {"Causes", "Causes", 1, true, true, 1},
                 {"Percentage", "Percentage", 2, true, false, 2},
                 {"Frequency Id", "Frequency", 4, false, false, 4},
                 {"Operator_Id", "Operator", 5, false, false, 5},
                 {"Maintainance Instruction", "Maintainance Instruction", 3, true, true, 3},
                 {"Facility Id", "Facility Id", 6, false, false, 7},
                 {"Assigned Staff", "Assigned Staff", 6, false, true, 6}};
    for (int i = 0; i < 8; ++i) {
        const double top = rowTop(boxes[i].row);
        // Labels that stay hidden are still created, so that lblObjectx, txtObjectx and imgAlertx
        // all run from 0 to 7; the workflow calls are handed these sets together.
        addLabel(this, frmObjectx, QStringLiteral("lblObjectx"),
                 QString::fromLatin1(boxes[i].field), {120, top, 2160, 315}, i)
            ->setVisible(boxes[i].labelShown);
        auto* text = add<ax::TextBox>(frmObjectx, QStringLiteral("txtObjectx"),
                                      {2340, top, kBoxWidth, 315}, i);
        ax::Extender(text).setTag(QStringLiteral("Required"));
        text->setToolTipText(QString::fromLatin1(boxes[i].shownAs));
        addAlert(this, frmObjectx, QStringLiteral("imgAlertx"),
                 {kAlertLeft, rowTop(boxes[i].alertRow), 300, 300}, i);
        // The four boxes the user types into are finished here; what follows is for the boxes
        // filled by code.
        if (boxes[i].boxShown) continue;
        // The ids and the assigned staff come from their lists only: no typing, paste or Tab.
        text->setLocked(true);
        ax::Extender(text).setTabStop(false);
        text->setVisible(false);
    }
    // The label of box 2 carries the field name "Percentage" and is hidden, so the caption with
    // the unit needs a label of its own.
    addLabel(this, frmObjectx, QStringLiteral("lblPercent"), QStringLiteral("Percentage(%)"),
             {120, rowTop(2), 2160, 315});
    ax::TextBox* percentage = boxX(2);
    // The filter sees one key at a time and cannot judge the whole text: "1.2.3" passes it and is
    // refused when the activity is saved.
    connect(percentage, &ax::TextBox::KeyPress, this,
            [](int& key) { modFunctioins::NumericKeys(key); });
    // Typing 150 turns into 100 at once. The text is written back only when the cap changed it,
    // which also ends the recursion: the Change raised by writing 100 finds 100 already there.
    connect(percentage, &ax::TextBox::Change, this, [percentage] {
        const QString capped = cappedPercentage(percentage->Text());
        if (capped != percentage->Text()) percentage->setText(capped);
    });
    // Stands in for the hidden label "Frequency Id", as the operator label below does for
    // "Operator_Id".
    addLabel(this, frmObjectx, QStringLiteral("lblFrequency"), QStringLiteral("Frequency"),
             {120, rowTop(4), 2160, 315});
    // Index 3 is also the index of the box that takes the picked id, and the operator list shares
    // 4 with its box in the same way. The handlers below use the one number for both.
    dcmbFrequency = add<forms::DataCombo>(frmObjectx, QStringLiteral("dcmbObject"),
                                          {2340, rowTop(4), kBoxWidth, 315}, 3);
    addLabel(this, frmObjectx, QStringLiteral("lblOperator"), QStringLiteral("Operator"),
             {120, rowTop(5), 2160, 315});
    dcmbOperator = add<forms::DataCombo>(frmObjectx, QStringLiteral("dcmbObject"),
                                         {2340, rowTop(5), kBoxWidth, 315}, 4);
    // The staff of the chosen department, or the staff assigned: the rest of the frame.
    lstStaff = add<forms::ListBox>(frmObjectx, QStringLiteral("lstStaff"),
                                   {2340, rowTop(6), kBoxWidth, 5760 - rowTop(6)});
    // In this mode a click toggles one row and leaves the others as they are, so several staff
    // members can be chosen without holding a key.
    lstStaff->setSelectionMode(QAbstractItemView::MultiSelection);
    const std::pair<forms::DataCombo*, int> combos[] = {{dcmbFrequency, 3}, {dcmbOperator, 4}};
    for (const auto& entry : combos) {
        // Named copies, not structured bindings, so that every compiler lets the lambdas capture
        // them.
        forms::DataCombo* const combo = entry.first;
        const int index = entry.second;
        // The area tells a press on the arrow, which fills the list, from a pick in it.
        connect(combo, &forms::DataCombo::Click, this,
                [this, index](int area) { dcmbObject_Click(index, area); });
        // Every change of the shown text, typed or picked, carries the item's id.
        connect(combo, &QComboBox::currentTextChanged, this, rt::handlerForQt([this, combo, index] {
                    // "Often (Weekly) |  7" leaves " 7" in the box, and an empty text leaves it
                    // empty. Clearing a pick list therefore clears its id too, and a save then
                    // finds the value missing.
                    boxX(index)->setText(itemKey(combo->Text()));
                }));
        // Code can still set the text, as LedgerGrid2_Click and clearActivityChoices do, and the
        // handler above then runs as well.
        combo->lineEdit()->setReadOnly(true);  // a value can only be picked
    }
    LedgerGrid2 =
        add<grid::LedgerGrid>(page, QStringLiteral("LedgerGrid2"), {7920, 120, 4320, 5880});
    // The handler also matters after a save, when the new activity becomes the chosen row and its
    // staff are expected in the list.
    core::FollowChosenRow(this, LedgerGrid2, [this] { LedgerGrid2_Click(); });
}

// Fills a pick list when its arrow is pressed and reacts to a pick. A picked frequency needs
// nothing here, since the text change has already put its id into box 3; a picked department also
// decides which staff can be chosen.
void frmEquipment::dcmbObject_Click(int index, int area) {
    // The query runs at each press of the arrow, so a frequency added while the window is open
    // appears the next time the list drops down.
    if (area == forms::dbcAreaButton && index == 3)
        modDB::BindDataCombo(dcmbFrequency, QStringLiteral("Frequency"), kFrequencyItems);
    if (area == forms::dbcAreaButton && index == 4)
        modDB::BindDataCombo(dcmbOperator, QStringLiteral("Department"), kDepartmentItems);
    // The staff are loaded on a pick by the user, not on a change of the text. LedgerGrid2_Click
    // sets the department by code and then lists the assigned staff, which must not be mixed with
    // the whole department.
    if (area == forms::dbcAreaList && index == 4) loadDepartmentStaff();
}

// Takes the department id from the shown item ("Works |  4" gives 4) and replaces the list, so
// staff chosen under another department are dropped. A department without staff still offers
// "General | 0000".
void frmEquipment::loadDepartmentStaff() {
    const QStringList items = departmentStaffItems(qint64(rt::Val(itemKey(dcmbOperator->Text()))));
    lstStaff->Clear();
    for (const QString& item : items)
        lstStaff->AddItem(item);
}

// Copies into the hidden boxes what the page holds elsewhere: the facility id from page 0 and the
// chosen staff. It has to run before a Save or Update is handed on, because the workflow is given
// the boxes and knows nothing of the staff list.
void frmEquipment::collectAssignment() {
    boxX(6)->setText(box(0)->Text());
    QStringList chosen;
    // Keeps the order of the list, whatever the order of the clicks. With no row chosen the joined
    // text is empty, so box 7 is emptied and the save is refused.
    for (int i = 0; i < lstStaff->ListCount(); ++i)
        if (lstStaff->Selected(i)) chosen << lstStaff->List(i);
    boxX(7)->setText(joinAssignedStaff(chosen));
}

// Setting the combos to an empty text also empties boxes 3 and 4 through their text handler. Boxes
// 6 and 7 are left alone; collectAssignment rewrites them before the next save.
void frmEquipment::clearActivityChoices() {
    dcmbFrequency->setText({});
    dcmbOperator->setText({});
    lstStaff->Clear();
}

// Closed while a new activity is typed: collectAssignment reads the facility from page 0 at the
// moment of saving, so it must not change in between.
void frmEquipment::setOuterPagesEnabled(bool enabled) {
    TabDeck1->setTabEnabled(0, enabled);
    TabDeck1->setTabEnabled(2, enabled);
}

// The list, the search and the printout of page 1 all take their condition from here, so they
// agree on the facility.
core::SqlCondition frmEquipment::ofFacility(const QString& field) const {
    return core::SqlCondition::compare(field, core::Comparison::Equal,
                                       facilityId().isEmpty() ? 0 : facilityId().toLongLong());
}

// Kept as a query object rather than finished SQL because the search needs its parts, while the
// refresh after a save or delete takes the text through activitiesQuery.
search::ListQuery frmEquipment::activitiesList() const {
    return {QStringLiteral("*"), kActivityTable, ofFacility(QStringLiteral("Facility_Id"))};
}

// Shows the chosen activity. The record fills the boxes, which know the frequency and the
// department as bare ids and the staff as one text; the pick lists and the staff list are then
// rebuilt from those boxes, so the boxes have to be loaded first.
void frmEquipment::LedgerGrid2_Click() {
    modFunctioins::LoadSelectedRecord(
        this, kActivityTable, kActivityKey, {}, LedgerGrid2,
        modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx")),
        modFunctioins::labelsOf(this, QStringLiteral("lblObjectx")));
    if (rt::Trim(boxX(3)->Text()).isEmpty()) return;
    // The same select that fills the pick list builds the text, so id 7 comes back as "Often
    // (Weekly) |  7", from which itemKey can take the id again.
    const QString frequency = firstText(
        kFrequencyItems + QStringLiteral(" where frequency_id=") + numberText(boxX(3)->Text()),
        QStringLiteral("Frequency"));
    // An empty text would run through the combo's handler and wipe the stored id from box 3. The
    // department below is guarded for the same reason.
    if (!frequency.isEmpty()) dcmbFrequency->setText(frequency);
    const QString department = firstText(
        kDepartmentItems + QStringLiteral(" where department_id=") + numberText(boxX(4)->Text()),
        QStringLiteral("department"));
    if (!department.isEmpty()) dcmbOperator->setText(department);
    QStringList lines;
    QString delimiter;
    modFunctioins::SplitString(boxX(7)->Text(), lines, delimiter);
    lstStaff->Clear();
    // SplitString delivers the staff from element 1 on: two stored lines are elements 1 and 2, and
    // element 0 is passed over.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        lstStaff->AddItem(lines[i]);
        // Rows are added already selected, so an Update that does not touch the list collects the
        // same staff and writes them back unchanged.
        lstStaff->setSelected(lstStaff->ListCount() - 1, true);
    }
}

// One button starts an entry and saves it, and its caption carries the state. Read before the
// call, "Save" means that this press will save; read after it, "New" means that no entry is open
// any more. A refused save leaves "Save", so neither reset runs and the typed values stay.
void frmEquipment::vbNew_MouseDown() {
    const int page = TabDeck1->ActiveTab();
    int16_t first = 0, last = 0;
    bool saved = false, enteredNew = false;
    if (page == 0) {
        // The user types names, but the table stores ids, so the names have to be resolved before
        // the boxes are checked and written.
        if (vbNew->Caption() == QLatin1String("Save")) namesToIds();
        // Page 0 passes its boxes as the index range 0 to 3 with empty control lists; page 1
        // passes its controls explicitly and leaves the range at 0.
        last = 3;
        functions_.NewButton(this, first, last, QStringLiteral("tblFacility"),
                             QStringLiteral("Facility_Id"), {}, 0, {}, saved, false, {}, {},
                             LedgerGrid1, nullptr, false, {},
                             QStringLiteral("select * from QryFacility"), enteredNew);
        if (enteredNew || vbNew->Caption() == QLatin1String("New")) facilityReset();
    } else if (page == 1) {
        if (vbNew->Caption() == QLatin1String("Save")) collectAssignment();
        functions_.NewButton(this, first, last, kActivityTable, kActivityKey, {}, 0, {}, saved,
                             false, modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx")),
                             modFunctioins::labelsOf(this, QStringLiteral("lblObjectx")),
                             LedgerGrid2, frmObjectx, true,
                             modFunctioins::imagesOf(this, QStringLiteral("imgAlertx")),
                             activitiesQuery(), enteredNew);
        // A fresh entry must not inherit the picks of the activity shown before, and the facility
        // it belongs to is held by closing the other pages.
        if (enteredNew) {
            clearActivityChoices();
            setOuterPagesEnabled(false);
        }
        // Reached after a completed save. While the caption still reads "Save" the other pages
        // stay closed and the picks stay in place for correction.
        if (vbNew->Caption() == QLatin1String("New")) {
            clearActivityChoices();
            setOuterPagesEnabled(true);
        }
    }
}

// Works by the caption like vbNew_MouseDown: "Update" before the call means that this press
// writes, and "Edit" after it that no edit is open, so the page can be cleared.
void frmEquipment::vbEdit_MouseDown() {
    const int page = TabDeck1->ActiveTab();
    int16_t first = 0, last = 0;
    if (page == 0) {
        if (vbEdit->Caption() == QLatin1String("Update")) namesToIds();
        last = 3;
        // The record is named by the text of the grid, passed through numberText, so the statement
        // always ends in a number.
        functions_.EditButton(this, first, last,
                              QStringLiteral("select * from tblFacility where Facility_Id=") +
                                  numberText(LedgerGrid1->Text()),
                              QStringLiteral("select * from QryFacility"), {}, {}, LedgerGrid1,
                              nullptr, false, {});
        if (vbEdit->Caption() == QLatin1String("Edit")) facilityReset();
    } else if (page == 1) {
        if (vbEdit->Caption() == QLatin1String("Update")) collectAssignment();
        functions_.EditButton(
            this, first, last,
            QStringLiteral("select * from tblMaintainance where Maintainance_Id=") +
                numberText(LedgerGrid2->Text()),
            activitiesQuery(), modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx")),
            modFunctioins::labelsOf(this, QStringLiteral("lblObjectx")), LedgerGrid2, frmObjectx,
            true, modFunctioins::imagesOf(this, QStringLiteral("imgAlertx")));
        if (vbEdit->Caption() == QLatin1String("Edit")) clearActivityChoices();
    }
}

// The page is cleared only when DeleteButton returns true; otherwise the record stays on show. The
// log entries and complaints that go with a record are not handled here.
void frmEquipment::vbDelete_MouseDown() {
    const int page = TabDeck1->ActiveTab();
    if (page == 0) {
        if (functions_.DeleteButton(this,
                                    {QStringLiteral("tblFacility"), QStringLiteral("Facility_Id"),
                                     numberText(LedgerGrid1->Text())},
                                    QStringLiteral("select * from QryFacility"), LedgerGrid1, {}))
            facilityReset();
    } else if (page == 1) {
        if (functions_.DeleteButton(this,
                                    {kActivityTable, kActivityKey, numberText(LedgerGrid2->Text())},
                                    activitiesQuery(), LedgerGrid2,
                                    modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx"))))
            clearActivityChoices();
    }
}

// On page 1 the search starts from activitiesList and so stays within the facility shown on page
// 0.
void frmEquipment::vbSearch_MouseDown() {
    const int page = TabDeck1->ActiveTab();
    if (page == 0)
        search::SearchButtonX(this, {QStringLiteral("*"), QStringLiteral("QryFacility"), {}},
                              LedgerGrid1);
    else if (page == 1)
        search::SearchButtonX(this, activitiesList(), LedgerGrid2);
}

void frmEquipment::vbExit_MouseDown() {
    const int page = TabDeck1->ActiveTab();
    if (page == 0) {
        functions_.ExitButton(this, 0, 0, nullptr, LedgerGrid1, {}, {}, false);
    } else if (page == 1) {
        // The caption is read before ExitButton is called, since it tells what this press means:
        // "Cancel" gives up the open entry, so its picks go and the pages closed by New open
        // again.
        if (vbExit->Caption() == QLatin1String("Cancel")) {
            clearActivityChoices();
            for (int tab = 0; tab < 3; ++tab)
                TabDeck1->setTabEnabled(int16_t(tab), true);
        }
        functions_.ExitButton(this, 0, 0, frmObjectx, LedgerGrid2,
                              modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx")),
                              modFunctioins::imagesOf(this, QStringLiteral("imgAlertx")), true);
    }
}

void frmEquipment::vbPrint_MouseDown() {
    const int page = TabDeck1->ActiveTab();
    // Prints what the last search in the facility grid let through.
    if (page == 0)
        reports::PrintRegister(this, QStringLiteral("rptFacility"),
                               search::LastSearch(LedgerGrid1));
    // Prints by the facility alone; a search made in the activity grid does not narrow the
    // printout.
    if (page == 1)
        reports::PrintRegister(this, QStringLiteral("rptMaintainance"),
                               ofFacility(QStringLiteral("Facility_Id")));
}

}  // namespace maintenance
