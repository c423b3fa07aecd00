/*
 * Drives the facility register through its controls as a user would, then checks the window, the
 * prompts and the rows in the database. A fixture seeds the tables, registers the windows and
 * opens the register; startActivity takes it to a filled but unsaved activity, from which many
 * tests go on. The button named vbNew is pressed twice in a full entry, once to begin and once to
 * save, so its caption shows whether a save went through.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <functional>
#include <map>
#include <set>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "core/lookup/quick_search_window.h"
#include "forms/data_combo.h"
#include "forms/flex_grid.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "forms/msgbox.h"
#include "maintenance/facility/frm_equipment.h"
#include "maintenance/facility/frm_mlog.h"
#include "maintenance/facility/register_windows.h"
#include "maintenance/facility/tests/drawn_text.h"
#include "maintenance/facility/tests/window_fixture.h"
#include "maintenance/facility/tests/window_input.h"
#include "testsupport/output_dir.h"

namespace {

using namespace maintenance;
using test::clickRow;
using test::clickTab;
using test::press;
using test::type;

// Seeds two facilities whose location and category ids are crossed: 10 is in location 1 with
// category 2, and 11 in location 2 with category 1. A mix-up of the two lookups would therefore
// show. In the grid, facility 10 is row 0 and facility 11 is row 1.
class EquipmentWindow : public test::WindowTest {
  protected:
    EquipmentWindow() {
        db.exec(
            "insert into tblLocation (Location_Id, Location) values (1, 'Block A'), "
            "(2, 'Block B')");
        db.exec(
            "insert into tblCategory (Category_Id, Category) values (1, 'Pumps'), "
            "(2, 'Boilers')");
        db.exec("insert into tblDepartment (Department_Id, Department) values (4, 'Works')");
        db.exec(
            "insert into tblStaff (Staff_Id, Title, Last_Name, First_Name, Mobile_Phone, "
            "Department, User_Name) values ('S1', 'Mr', 'Obi', 'Ken', '0801', 4, 'u1'), "
            "('S2', 'Mrs', 'Eze', 'Ada', '0802', 4, 'u2'), "
            "('S3', 'Ms', 'Udo', 'Ify', '0804', 4, 'u3')");
        db.exec("insert into tblFrequency values (7, 'Often', 'Weekly')");
        db.exec(
            "insert into tblFacility (Facility_Id, Facility_Description, Location_Id, "
            "Category_Id) values (10, 'Boiler house', 1, 2), (11, 'Main pump', 2, 1)");
        // The window is fetched by name on the next line, so its factory has to be registered
        // first.
        facility::registerWindows();
        window = static_cast<frmEquipment*>(forms::Forms::get("frmEquipment"));
        window->Show();
    }

    ax::TextBox* box(const char* name, int i) { return window->control<ax::TextBox>(name, i); }

    // On the first facility's activity page: New, every box filled as a user does, the first
    // and third staff members chosen.
    void startActivity(const QString& percentage) {
        // The activity page stays disabled until a facility is chosen, so this click must come
        // before the tab.
        clickRow(window->LedgerGrid1, 0);
        clickTab(window->TabDeck1, 1);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_EQ(window->TabDeck1->ActiveTab(), 1);
        press(window->vbNew);
        EXPECT_FALSE(window->TabDeck1->TabEnabled(0));
        EXPECT_FALSE(window->TabDeck1->TabEnabled(2));
        const QStringList fields{"Pressure steady?", "Valve wear", percentage};
        for (int i = 0; i < 3; ++i)
            type(box("txtObjectx", i), fields[i]);
        // The instruction is box 5. Boxes 3 and 4 between it and the first three are hidden and
        // take their values from the lists below.
        type(box("txtObjectx", 5), "Replace the valve");
        // Pressing the arrow is what fills the list from the database. The popup is then closed
        // and the item set by index, so the pick does not depend on the popup.
        testsupport::mousePress(window->dcmbFrequency, test::arrowOf(window->dcmbFrequency));
        testsupport::mouseRelease(window->dcmbFrequency, test::arrowOf(window->dcmbFrequency));
        window->dcmbFrequency->hidePopup();
        window->dcmbFrequency->setCurrentIndex(0);
        EXPECT_EQ(box("txtObjectx", 3)->Text(), " 7");
        testsupport::mousePress(window->dcmbOperator, test::arrowOf(window->dcmbOperator));
        testsupport::mouseRelease(window->dcmbOperator, test::arrowOf(window->dcmbOperator));
        window->dcmbOperator->hidePopup();
        window->dcmbOperator->setCurrentIndex(0);
        // Qt sends activated for a choice by the user, not for setCurrentIndex. Without this line
        // the id would be set, but the department's staff would not be loaded.
        emit window->dcmbOperator->activated(0);  // the pick from the list
        // Three staff members of department 4 and the general item after them.
        ASSERT_EQ(window->lstStaff->ListCount(), 4);
        EXPECT_EQ(window->lstStaff->List(3), "General | 0000");
        // Row 1 between the two is left out, so a save that stored the whole list would be
        // noticed.
        window->lstStaff->setSelected(0, true);
        window->lstStaff->setSelected(2, true);
    }

    frmEquipment* window = nullptr;
};

// Without a facility there is nothing for the other two pages to show, so they stay disabled until
// a row is clicked. The click also turns the stored ids 2 and 1 into the names "Block B" and
// "Pumps".
TEST_F(EquipmentWindow, PagesOpenOnceAFacilityIsChosen) {
    tabs::TabDeck* tabs = window->TabDeck1;
    EXPECT_EQ(tabs->TabCaption(1), "Maintainance Activity");
    EXPECT_FALSE(tabs->TabEnabled(1));
    EXPECT_FALSE(tabs->TabEnabled(2));

    clickRow(window->LedgerGrid1, 1);
    EXPECT_EQ(box("txtObject", 1)->Text(), "Main pump");
    EXPECT_EQ(box("xtxtObject", 2)->Text(), "Block B");
    EXPECT_EQ(box("xtxtObject", 3)->Text(), "Pumps");
    EXPECT_TRUE(tabs->TabEnabled(1));
    EXPECT_TRUE(tabs->TabEnabled(2));

    clickTab(tabs, 2);
    // The frame belongs to the facility page and has to give way on the log page and return
    // afterwards.
    EXPECT_FALSE(window->frmNEDS->isVisible());
    clickTab(tabs, 0);
    EXPECT_TRUE(window->frmNEDS->isVisible());
    window->grab().save(testsupport::outputPath("frmEquipment.png"));
}

// Setting the property on a loaded window filters the grid at once and empties the property again.
// A window opened afterwards lists both facilities, which shows that the condition does not
// linger.
TEST_F(EquipmentWindow, ADrillDownFilterListsItsFacilitiesOnce) {
    com::SetProperty(window, "strFilter", " where category='Pumps'");
    EXPECT_EQ(window->LedgerGrid1->Rows(), 1);
    EXPECT_TRUE(window->strFilter().isEmpty());
    forms::Forms::unloadAll();
    // Unloading ends the old window, so the pointer has to be fetched again before it is used.
    window = static_cast<frmEquipment*>(forms::Forms::get("frmEquipment"));
    EXPECT_EQ(window->LedgerGrid1->Rows(), 2);
}

// Saves once with an unknown location and once with a known one. The refused save must leave the
// table at its two seeded rows, keep the caption at "Save" and place its alert at the location
// box, index 2.
TEST_F(EquipmentWindow, NamesBecomeIdsAndAnUnknownLocationRefusesTheSave) {
    press(window->vbNew);
    type(box("txtObject", 1), "Cold store");
    type(box("xtxtObject", 2), "Block Z");
    type(box("xtxtObject", 3), "Pumps");
    // A marker in the category id box. It survives the refused save although "Pumps" is a known
    // category, which shows that an unknown location stops the translation before the category is
    // reached.
    box("txtObject", 3)->setText("earlier");
    press(window->vbNew);
    EXPECT_EQ(window->vbNew->Caption(), "Save");
    EXPECT_TRUE(box("txtObject", 2)->Text().isEmpty());
    EXPECT_EQ(box("txtObject", 3)->Text(), "earlier");
    EXPECT_EQ(window->control<ax::Image>("imgAlert", 2)->toolTip(),
              "The Location Id Field Is Required!");
    EXPECT_EQ(db.value("select count(*) from tblFacility").toInt(), 2);

    type(box("xtxtObject", 2), "block a");  // names compare without case
    press(window->vbNew);
    EXPECT_EQ(prompts(), QStringList{"Database Was Successfully Updated!"});
    // "block a" was found as "Block A", id 1, and "Pumps" has id 1 too.
    EXPECT_EQ(db.rows("select Location_Id, Category_Id from tblFacility where "
                      "Facility_Description='Cold store'"),
              QList<QVariantList>({{1, 1}}));
    // The saved facility is the chosen one: its activities can be reached.
    EXPECT_EQ(window->LedgerGrid1->Text(),
              db.value("select Facility_Id from tblFacility where Facility_Description='Cold "
                       "store'")
                  .toString());
    EXPECT_TRUE(window->TabDeck1->TabEnabled(1));
}

// The pick lists under the location and category boxes compare as many characters as were
// typed, counted as the database counts them.
TEST_F(EquipmentWindow, PickListsFindNamesBeginningWithAnyCharacter) {
    // U+1F600 takes two units in a QString but is one character to the database. A length taken
    // from the QString would compare one character too many and find nothing.
    db.exec("insert into tblLocation (Location_Id, Location) values (3, '\U0001F600 Wing')");
    db.exec("insert into tblCategory (Category_Id, Category) values (3, 'Caf\u00E9 \U0001F600')");
    press(window->vbNew);
    const struct {
        int box;
        const char* typed;
        QStringList listed;
    } cases[] = {
        {2, "\U0001F600", {"\U0001F600 Wing"}},
        {2, "\U0001F600 W", {"\U0001F600 Wing"}},
        {2, "Block", {"Block A", "Block B"}},
        {3, "Caf\u00E9 \U0001F600", {"Caf\u00E9 \U0001F600"}},
    };
    for (const auto& c : cases) {
        ax::TextBox* typing = box("xtxtObject", c.box);
        typing->SetFocus();
        typing->setText(QString::fromUtf8(c.typed));
        // The End key changes no text; it only supplies the key event that makes the box look up
        // its list.
        testsupport::keyClick(typing->editWidget(), Qt::Key_End);
        const auto* list =
            static_cast<core::QuickSearchWindow*>(forms::Forms::loaded("frmQuickSearch"));
        ASSERT_TRUE(list && list->isVisible()) << c.typed;
        QStringList listed;
        // The names stand in column 1 from row 1 on; row 0 is passed over.
        for (int r = 1; r < list->mshfgObject->Rows(); ++r)
            listed << list->mshfgObject->TextMatrix(r, 1);
        EXPECT_EQ(listed, c.listed) << c.typed;
    }
}

// Follows one activity through the whole round trip: typed, saved, read from the table and shown
// again from its row. 150 per cent is stored as 100.
TEST_F(EquipmentWindow, AnActivityKeepsItsFacilityFrequencyDepartmentAndChosenStaff) {
    startActivity("150");
    EXPECT_EQ(box("txtObjectx", 2)->Text(), "100");
    press(window->vbNew);

    EXPECT_EQ(prompts(), QStringList{"Database Was Successfully Updated!"});
    // Facility 10 comes from page 0, 7 and 4 from the picked items, and the staff are the two
    // chosen rows joined by a line break, without the one between them.
    EXPECT_EQ(db.rows("select Facility_Id, Frequency_Id, Operator_Id, Percentage, Assigned_Staff "
                      "from tblMaintainance"),
              QList<QVariantList>({{10, 7, 4, 100.0, "Mr Obi Ken | 0801\r\nMs Udo Ify | 0804"}}));
    EXPECT_TRUE(window->TabDeck1->TabEnabled(0));
    // The saved activity is the chosen one, its staff listed.
    EXPECT_EQ(window->LedgerGrid2->Row(), 0);
    // Only the assigned staff are listed now, two instead of the four offered while choosing.
    EXPECT_EQ(window->lstStaff->ListCount(), 2);

    // The ids alone are stored, so the full item texts expected below have to be looked up again
    // from 7 and 4.
    clickRow(window->LedgerGrid2, 0);
    ASSERT_EQ(window->lstStaff->ListCount(), 2);
    EXPECT_EQ(window->lstStaff->List(1), "Ms Udo Ify | 0804");
    EXPECT_TRUE(window->lstStaff->Selected(0) && window->lstStaff->Selected(1));
    EXPECT_EQ(window->dcmbFrequency->Text(), "Often (Weekly) |  7");
    EXPECT_EQ(window->dcmbOperator->Text(), "Works |  4");
}

// The ids and the assigned staff come from their lists only: typing, a paste and Tab do not
// reach their boxes.
TEST_F(EquipmentWindow, TheActivitysIdBoxesTakeNoTypingPasteOrTab) {
    startActivity("50");
    QApplication::clipboard()->setText("999");
    std::set<QWidget*> filled;
    // The boxes filled from the pick lists and the staff list. Input is sent straight to their
    // edit widgets, so being hidden is not what keeps it out; the lock has to.
    for (const int index : {3, 4, 7}) {
        ax::TextBox* shown = box("txtObjectx", index);
        filled.insert(shown->editWidget());
        const QString before = shown->Text();
        shown->SetFocus();
        testsupport::typeText(shown->editWidget(), "999");
        testsupport::keyClick(shown->editWidget(), Qt::Key_V, Qt::ControlModifier);
        // Everything is selected first, so a paste that got through would replace the whole value
        // and show in the comparison.
        shown->editor()->selectAll();
        test::pasteFromContextMenu(shown);
        EXPECT_EQ(shown->Text(), before) << index;
    }
    box("txtObjectx", 0)->SetFocus();
    // Twenty steps on from the first box, none of which may land on one of the three hidden boxes.
    for (int step = 0; step < 20; ++step) {
        testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(filled.count(QApplication::focusWidget()), 0u) << step;
    }
    press(window->vbNew);
    // The stored ids are still the picked ones, with no trace of the 999 that was typed and
    // pasted.
    EXPECT_EQ(db.rows("select Frequency_Id, Operator_Id from tblMaintainance"),
              QList<QVariantList>({{7, 4}}));
}

// Where a control stands on the activity page, in the page's pixels.
QRect onPage(const frmEquipment* window, const QWidget* control) {
    // Controls are compared in the coordinates of the activity frame, whatever widget is their
    // direct parent.
    return QRect(control->mapTo(window->frmObjectx, QPoint(0, 0)), control->size());
}

// The user sees each value once: every label stands beside the one control that takes its
// value, and the boxes the lists fill stay out of sight.
TEST_F(EquipmentWindow, EachActivityLabelStandsBesideTheOneControlItNames) {
    clickRow(window->LedgerGrid1, 0);
    clickTab(window->TabDeck1, 1);
    std::map<const QWidget*, QString> inputs;  // the controls the user fills, by name
    // The hidden boxes are collected as well, so one that became visible beside a label would turn
    // up in the result.
    for (ax::TextBox* text : window->frmObjectx->findChildren<ax::TextBox*>())
        inputs[text] = QStringLiteral("txtObjectx(%1)").arg(text->Index());
    inputs[window->dcmbFrequency] = "dcmbObject(3)";
    inputs[window->dcmbOperator] = "dcmbObject(4)";
    inputs[window->lstStaff] = "lstStaff";
    std::map<QString, QString> besides;
    for (const ax::Label* label : window->frmObjectx->findChildren<ax::Label*>()) {
        // Visibility is asked relative to the window, so the answer does not depend on whether the
        // window itself is on screen.
        if (!label->isVisibleTo(window)) continue;
        QStringList beside;
        const QRect at = onPage(window, label);
        for (const auto& [input, name] : inputs) {
            const QRect box = onPage(window, input);
            // Beside means to the right of the label, with the middle of the label's height within
            // the control's. The tall staff list so matches the label at its top and none of the
            // rows above it.
            if (input->isVisibleTo(window) && box.left() > at.right() &&
                box.top() <= at.center().y() && at.center().y() <= box.bottom())
                beside << name;
        }
        besides[label->Caption()] = beside.join(", ");
    }
    // A label with two controls beside it would read as two names joined by a comma, and one with
    // none as an empty text. The labels of the hidden id boxes must not appear at all.
    EXPECT_EQ(besides, (std::map<QString, QString>{{"Check", "txtObjectx(0)"},
                                                   {"Causes", "txtObjectx(1)"},
                                                   {"Percentage(%)", "txtObjectx(2)"},
                                                   {"Maintainance Instruction", "txtObjectx(5)"},
                                                   {"Frequency", "dcmbObject(3)"},
                                                   {"Operator", "dcmbObject(4)"},
                                                   {"Assigned Staff", "lstStaff"}}));
    window->grab().save(testsupport::outputPath("frmEquipment_activity.png"));
}

// A value missing from a list is shown by the alert beside that list, named as the user sees it.
TEST_F(EquipmentWindow, AValueMissingFromAListIsAlertedBesideTheList) {
    startActivity("50");
    const struct {
        // The hidden box that holds the value; its alert has the same index, while the list is
        // where the user sees it.
        int box;
        const QWidget* list;
        std::function<void()> empty;
        const char* tip;
    } cases[] = {
        // In the order the check meets them, each case leaving its value missing too.
        {7, window->lstStaff, [this] { window->lstStaff->clearSelection(); },
         "The Assigned Staff Field Is Required!"},
        {4, window->dcmbOperator, [this] { window->dcmbOperator->setText({}); },
         "The Operator Field Is Required!"},
        {3, window->dcmbFrequency, [this] { window->dcmbFrequency->setText({}); },
         "The Frequency Field Is Required!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Clearing the selection reaches box 7 when the save collects the staff, whereas emptying
        // a combo empties its id box at once.
        c.empty();
        press(window->vbNew);
        EXPECT_EQ(window->vbNew->Caption(), "Save");
        const auto* alert = window->control<ax::Image>("imgAlertx", c.box);
        EXPECT_EQ(alert->toolTip(), c.tip);
        const QRect at = onPage(window, alert), list = onPage(window, c.list);
        // The icon has to stand to the right of the list, with its middle within the list's
        // height.
        EXPECT_GT(at.left(), list.right());
        EXPECT_TRUE(list.top() <= at.center().y() && at.center().y() <= list.bottom());
    }
    EXPECT_EQ(db.value("select count(*) from tblMaintainance").toInt(), 0);
}

// Such a text passes the key filter and the cap and is stopped at the save, with one prompt that
// names the field and the value. The entry stays open with the focus in the box at fault, so
// typing 12.5 and pressing Save again is enough.
TEST_F(EquipmentWindow, AValueItsFieldCannotHoldIsNamedAndNothingIsWritten) {
    startActivity("1.2.3");
    EXPECT_EQ(box("txtObjectx", 2)->Text(), "1.2.3");  // the key filter lets it through
    press(window->vbNew);
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_EQ(prompts()[0],
              "The Percentage Field Cannot Hold \"1.2.3\": a number is expected.\r\n"
              "Nothing was written.");
    EXPECT_EQ(db.value("select count(*) from tblMaintainance").toInt(), 0);
    EXPECT_EQ(window->vbNew->Caption(), "Save");
    EXPECT_EQ(window->focusWidget(), box("txtObjectx", 2)->editor());

    type(box("txtObjectx", 2), "12.5");
    press(window->vbNew);
    EXPECT_EQ(prompts().back(), "Database Was Successfully Updated!");
    EXPECT_EQ(db.value("select Percentage from tblMaintainance").toDouble(), 12.5);
}

// One case: a deletion made behind the window's back and the words the refusal must use for the
// missing record.
struct ChosenRecordGone {
    const char* deletion;  // what another program deletes while the activity is typed
    const char* record;    // what the refusal calls it
};

class EquipmentWindowRecordGone : public EquipmentWindow,
                                  public ::testing::WithParamInterface<ChosenRecordGone> {};

TEST_P(EquipmentWindowRecordGone, AnActivityIsRefusedNamingTheRecordAndKeptToCorrect) {
    startActivity("50");
    // The window has already taken over the ids 10 and 7, so it cannot notice the loss until the
    // save checks them against the database.
    db.exec(QLatin1String(GetParam().deletion));
    press(window->vbNew);
    EXPECT_EQ(prompts(), QStringList{QLatin1String(GetParam().record) +
                                     QLatin1String(" no longer exists: it has been deleted "
                                                   "meanwhile, perhaps by another user.\n"
                                                   "Nothing was changed.")});
    EXPECT_EQ(db.value("select count(*) from tblMaintainance").toInt(), 0);
    // The entry is still open and the typed texts are in place, so nothing has to be entered
    // twice.
    EXPECT_EQ(window->vbNew->Caption(), "Save");
    EXPECT_EQ(box("txtObjectx", 0)->Text(), "Pressure steady?");
    EXPECT_EQ(box("txtObjectx", 5)->Text(), "Replace the valve");
}

// The names follow the order of the two values above; a third case would need a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Records, EquipmentWindowRecordGone,
    ::testing::Values(ChosenRecordGone{"delete from tblFacility where Facility_Id=10",
                                       "The facility of this maintenance activity"},
                      ChosenRecordGone{"delete from tblFrequency where Frequency_Id=7",
                                       "The frequency type of this maintenance activity"}),
    [](const auto& test) { return test.index == 0 ? "Facility" : "FrequencyType"; });

// Two entries belong to the same activity. The second row is opened, yet the window shows the
// first entry, because frmMlog selects by facility and activity and not by the row.
TEST_F(EquipmentWindow, EveryLogRowOfAnActivityOpensItsFirstEntry) {
    db.exec(
        "insert into tblMaintainance (Maintainance_Id, \"Check\", Facility_Id) values "
        "(5, 'Flame blue?', 10)");
    db.exec(
        "insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by, "
        "date_maintained, maintainance_report, Recommendation) values "
        "(10, 5, 'Ken', '2011-03-01 10:00:00', 'Jets cleaned', 'NONE'), "
        "(10, 5, 'Ada', '2011-03-05 10:00:00', 'Jets replaced', 'REPAIR')");
    clickRow(window->LedgerGrid1, 0);
    clickTab(window->TabDeck1, 2);
    ASSERT_EQ(window->LedgerGrid3->Rows(), 2);

    QString shownBy;
    // Set up before the click, because the log window is modal: the click does not return until
    // the window closes, so the checks and the press on Ok have to run while it is open.
    test::whenShown("frmMlog", [&] {
        auto* log = static_cast<frmMlog*>(forms::Forms::loaded("frmMlog"));
        ASSERT_NE(log, nullptr);
        shownBy = log->control<ax::TextBox>("txtObject", 0)->Text();
        EXPECT_EQ(log->lblDesc->Caption(), "Facility Description: Boiler house");
        // A caption with "&" must be drawn as it stands, not taken as the mark of an access key.
        log->lblDesc->setCaption("Facility Description: Pump & Co+1");
        EXPECT_TRUE(test::drawsCaptionAsText(log->lblDesc));
        EXPECT_EQ(log->control<ax::TextBox>("txtObject", 1)->Text(), "Flame blue?");
        press(log->vbOk);
    });
    clickRow(window->LedgerGrid3, 1, true);
    // The name was copied while the log window was open, since its controls are not to be used
    // after Ok has unloaded it.
    EXPECT_EQ(shownBy, "Ken");
}

// Facility 10 has two activities with a log entry each and a complaint; facility 11 has one of
// each kind and must come through both deletions untouched.
TEST_F(EquipmentWindow, DeletingAFacilityOrActivityTakesWhatBelongsToIt) {
    db.exec(
        "insert into tblMaintainance (Maintainance_Id, \"Check\", Facility_Id) values "
        "(5, 'Flame blue?', 10), (6, 'Soot?', 10), (7, 'Seal tight?', 11)");
    db.exec(
        "insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by) values "
        "(10, 5, 'Ken'), (10, 6, 'Ada'), (11, 7, 'Ify')");
    db.exec(
        "insert into tblComplaints (Facility_Id, complaint) values (10, 'Smoke'), "
        "(11, 'Drips')");
    // Returns the first column of the rows as texts, enough to tell which records are left.
    const auto remaining = [this](const char* sql) {
        QStringList texts;
        for (const QVariantList& row : db.rows(QLatin1String(sql)))
            texts << row.value(0).toString();
        return texts;
    };

    // An activity goes with its log entries.
    clickRow(window->LedgerGrid1, 0);
    clickTab(window->TabDeck1, 1);
    // Row 1 is activity 6, the second of facility 10.
    clickRow(window->LedgerGrid2, 1);
    // The answer is queued before the press, because the question comes up while the press is
    // still being handled.
    db.boxes.answer(forms::vbOK);
    press(window->vbDelete);
    EXPECT_EQ(prompts().back(), "Record Was Successfully Deleted!");
    // Activity 5 of the same facility stays, along with its log entry.
    EXPECT_EQ(remaining("select Maintainance_Id from tblMaintainance"), QStringList({"5", "7"}));
    EXPECT_EQ(remaining("select maintained_by from tblMaintainanceLog"),
              QStringList({"Ken", "Ify"}));

    // A facility goes with its activities, their log entries and the complaints about it.
    clickTab(window->TabDeck1, 0);
    // Facility 10, which still has activity 5, one log entry and its complaint to take along.
    clickRow(window->LedgerGrid1, 0);
    db.boxes.answer(forms::vbOK);
    press(window->vbDelete);
    EXPECT_EQ(prompts().back(), "Record Was Successfully Deleted!");
    EXPECT_EQ(remaining("select Facility_Id from tblFacility"), QStringList({"11"}));
    EXPECT_EQ(remaining("select Maintainance_Id from tblMaintainance"), QStringList({"7"}));
    EXPECT_EQ(remaining("select maintained_by from tblMaintainanceLog"), QStringList({"Ify"}));
    EXPECT_EQ(remaining("select complaint from tblComplaints"), QStringList({"Drips"}));
    EXPECT_EQ(window->LedgerGrid1->Rows(), 1);
}

}  // namespace
