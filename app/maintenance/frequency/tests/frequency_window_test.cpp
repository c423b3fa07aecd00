/*
 * Drives the frequency-type window with clicks and typed text against a test database, then checks
 * the message boxes, the stored rows and the controls. Every test starts with a window opened by
 * the fixture; a test that inserts its own types calls reopen, since the window read the tables
 * when it was opened. One button both starts and ends an entry: vbNew turns into Save and vbEdit
 * into Update, so the first press opens the entry and the second writes it. Answers to message
 * boxes are queued before the press or click that brings the box up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTreeWidgetItem>

#include "activex/text_box.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "forms/list_box.h"
#include "forms/list_view.h"
#include "forms/msgbox.h"
#include "maintenance/facility/tests/window_fixture.h"
#include "maintenance/facility/tests/window_input.h"
#include "maintenance/frequency/frm_frequency_type.h"
#include "maintenance/frequency/register_windows.h"
#include "report/document.h"
#include "report/preview.h"
#include "search/frm_search.h"
#include "testsupport/output_dir.h"

namespace {

using namespace maintenance;
using test::clickRow;
using test::clickTab;
using test::press;
using test::type;

// The base class supplies the database, the clock and the recorded message boxes; this class adds
// the open window and short ways to its controls.
class FrequencyWindow : public test::WindowTest {
  protected:
    // Registration comes first, because reopen asks the registry for the window by its name.
    FrequencyWindow() {
        frequency::registerWindows();
        reopen();
    }

    // A fresh window, loaded with what the database holds now.
    void reopen() {
        // The windows are unloaded before get is called, so that the next one reads the database
        // anew. Tests reach the controls through the member window afterwards, as it is set again
        // here.
        forms::Forms::unloadAll();
        // The cast holds because registerWindows ties this name to a factory of frmFrequencyType.
        window = static_cast<frmFrequencyType*>(forms::Forms::get("frmFrequencyType"));
        window->Show();
    }

    // Index 0 is the key, 1 the name and 2 the type.
    ax::TextBox* box(int i) { return window->control<ax::TextBox>("txtObject", i); }

    // New, a name, the rules of one tab, Save.
    void saveType(const QString& name, int tab, const std::function<void()>& rules) {
        // Expects the window outside New mode: in New mode the same button saves, and this first
        // press would do so before anything is typed.
        press(window->vbNew);
        type(box(1), name);
        // The tab is opened before the rules run, as they work on the controls of its page.
        clickTab(window->TabDeck1, tab);
        rules();
        // The button now reads Save. After a refusal it still does, so a caller has to cancel
        // before calling saveType again.
        press(window->vbNew);
    }

    // Rows come in the order of their ids, each as rule text, start and next due date in columns 0
    // to 2.
    QList<QVariantList> storedRules(int id) {
        return db.rows(QStringLiteral("select Detail, start_date, nextdue_date from tblFreqDetail "
                                      "where frequency_id=%1 order by freqdetail_id")
                           .arg(id));
    }

    // Set by reopen to the window it has just shown.
    frmFrequencyType* window = nullptr;
};

TEST_F(FrequencyWindow, TheActiveTabIsTheTypeSavedWhateverWasTyped) {
    press(window->vbNew);
    type(box(1), "Twice a week");
    clickTab(window->TabDeck1, 1);
    EXPECT_EQ(box(2)->Text(), "Weekly");
    // Text put into the type box by the program. A save that read this box would store "Hourly", a
    // type for which ruleRows gives no rows.
    box(2)->setText("Hourly");
    // The list counts from Sunday as 0, so Monday is 1 and Friday is 5.
    window->lstWeek->setSelected(5, true);  // Friday besides the preset Monday
    press(window->vbNew);

    EXPECT_EQ(prompts(), QStringList{"Database Was Successfully Updated!"});
    EXPECT_EQ(db.rows("select Frequency_Id, Frequency_Name, Frequency_Type from tblFrequency"),
              QList<QVariantList>({{1, "Twice a week", "Weekly"}}));
    const auto rules = storedRules(1);
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0][0], "Every  1 Week(s) On Monday");
    // A weekly rule starts at the very moment of the save, time included, while its next due date
    // is a plain date and reads back as midnight.
    EXPECT_EQ(rules[0][1].toDateTime(), clock.now());
    EXPECT_EQ(rules[0][2].toDateTime(), QDateTime(QDate(2011, 3, 14), QTime(0, 0)));
    EXPECT_EQ(rules[1][0], "Every  1 Week(s) On Friday");
    // After the save the saved type is the chosen row, its rule on show.
    EXPECT_EQ(window->vbNew->Caption(), "New");
    EXPECT_EQ(window->LedgerGrid1->Text(), "1");
    EXPECT_EQ(box(1)->Text(), "Twice a week");
    EXPECT_EQ(window->TabDeck1->ActiveTab(), 1);
    window->grab().save(testsupport::outputPath("frmFrequencyType.png"));
}

TEST_F(FrequencyWindow, RefusedSavesNameTheMissingRuleAndStayInNewMode) {
    // Each case leaves one thing wrong on an entry that New has preset. The weekly case only
    // clears Monday, because the preset interval of 1 is valid; the Monthly and As Required cases
    // change nothing, since those tabs start without a rule or a remark.
    const struct {
        int tab;
        std::function<void()> spoil;
        const char* message;
    } cases[] = {
        {0, [this] { type(window->txtDays, "0"); }, "Please enter a valid value."},
        {0, [this] { type(window->txtDays, "0.4"); }, "Please enter a valid value."},
        {1, [this] { window->lstWeek->setSelected(1, false); },
         "Please select at least one weekday."},
        {2, [] {}, "Please add at least one frequency type."},
        {4, [] {}, "Please enter a remark or a comment."},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the list of prompts holds this refusal alone.
        db.boxes.clear();
        saveType("Refused", c.tab, c.spoil);
        EXPECT_EQ(prompts(), QStringList{c.message}) << c.message;
        EXPECT_EQ(window->vbNew->Caption(), "Save");
        // Leaves New mode, so that the first press in the next saveType means New again and not
        // Save.
        press(window->vbExit);  // Cancel
    }
    EXPECT_EQ(db.value("select count(*) from tblFrequency").toInt(), 0);
}

TEST_F(FrequencyWindow, ARuleTheEngineRefusesLeavesNothingWrittenAndTheRetrySaves) {
    // 99999999999 is a whole number of at least 1 and so passes ruleInputsProblem; only the
    // conversion to 16 bits, made while the rows are built, raises. The test thus reaches a
    // failure that comes after the checks.
    saveType("Rarely", 0, [this] { type(window->txtDays, "99999999999"); });
    EXPECT_FALSE(prompts().contains("Database Was Successfully Updated!"));
    EXPECT_EQ(prompts().size(), 1) << "the refusal is shown";
    EXPECT_EQ(window->vbNew->Caption(), "Save");
    // Both tables are counted, since a save that stopped halfway could leave a type without its
    // rules.
    EXPECT_EQ(db.value("select count(*) from tblFrequency").toInt(), 0);
    EXPECT_EQ(db.value("select count(*) from tblFreqDetail").toInt(), 0);

    db.boxes.clear();
    type(window->txtDays, "3");
    // One press is enough: the refused save left the window in New mode with the name still typed.
    press(window->vbNew);
    EXPECT_EQ(prompts(), QStringList{"Database Was Successfully Updated!"});
    // Key 1 shows that the failed attempt used up no number.
    EXPECT_EQ(db.rows("select Frequency_Id, Frequency_Name from tblFrequency"),
              QList<QVariantList>({{1, "Rarely"}}));
    EXPECT_EQ(storedRules(1).size(), 1);
}

TEST_F(FrequencyWindow, AnUpdateWithARefusedRuleKeepsTheStoredTypeAndRules) {
    db.exec("insert into tblFrequency values (1, 'Every other day', 'Daily')");
    db.exec(
        "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values "
        "(1, 'Every  2 Day(s)', '2011-03-01 08:00:00', '2011-03-03 00:00:00')");
    // The window opened by the fixture has read an empty table; the inserted type is listed only
    // after this.
    reopen();
    clickRow(window->LedgerGrid1, 0);
    // Turns Edit into Update; the second press below is the one that tries to write.
    press(window->vbEdit);
    type(box(1), "Seldom");
    // As in the test before, this number gets past the checks and raises when the rule text is
    // built.
    type(window->txtDays, "99999999999");
    press(window->vbEdit);
    EXPECT_FALSE(prompts().contains("Database Was Successfully Updated!"));
    EXPECT_EQ(window->vbEdit->Caption(), "Update");
    // The name was changed too. If the update wrote the name before the rules failed, "Seldom"
    // would stand here.
    EXPECT_EQ(db.value("select Frequency_Name from tblFrequency").toString(), "Every other day");
    const auto rules = storedRules(1);
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0][0], "Every  2 Day(s)");
}

// The key is given by the program: neither Tab nor the Paste of the box's context menu reaches
// its box, and Update keeps the key.
TEST_F(FrequencyWindow, TheKeyBoxTakesNoPasteOrTabAndUpdateKeepsTheKey) {
    db.exec("insert into tblFrequency values (1, 'Every other day', 'Daily')");
    reopen();
    clickRow(window->LedgerGrid1, 0);
    press(window->vbEdit);
    box(2)->SetFocus();
    // The focus is looked at after every step and not only at the end, because a key box that is
    // merely passed through could already be typed into.
    for (int step = 0; step < 12; ++step) {
        testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box(0)->editWidget()) << step;
    }
    // A number other than the key 1, so that a paste that got through would be seen.
    QApplication::clipboard()->setText("7");
    // With the whole text selected, a paste would replace the key with 7.
    box(0)->editor()->selectAll();
    test::pasteFromContextMenu(box(0));
    EXPECT_EQ(box(0)->Text(), "1");
    type(box(1), "Seldom");
    press(window->vbEdit);
    EXPECT_EQ(db.rows("select Frequency_Id, Frequency_Name from tblFrequency"),
              QList<QVariantList>({{1, "Seldom"}}));
}

TEST_F(FrequencyWindow, DeletingATypeTakesItsRulesOrIsRefusedWhileActivitiesUseIt) {
    db.exec("insert into tblFrequency values (1, 'Daily', 'Daily'), (2, 'Weekly', 'Weekly')");
    db.exec(
        "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values "
        "(1, 'Every  1 Day(s)', '2011-03-01 08:00:00', '2011-03-02 00:00:00'), "
        "(2, 'Every  1 Week(s) On Monday', '2011-03-01 08:00:00', '2011-03-07 00:00:00')");
    db.exec("insert into tblFacility (Facility_Id) values (10), (11)");
    // Two activities use type 2 and none uses type 1. The count of 2 in the refusal below comes
    // from these rows.
    db.exec("insert into tblMaintainance (Frequency_Id, Facility_Id) values (2, 10), (2, 11)");
    reopen();

    clickRow(window->LedgerGrid1, 1);
    // The question whether to delete comes up during the press, so its answer has to be waiting.
    db.boxes.answer(forms::vbOK);
    press(window->vbDelete);
    // Only the last box is compared, as the question came before it.
    EXPECT_EQ(prompts().back(),
              "This frequency type cannot be deleted while other records refer to it:\r\n"
              "- maintenance activities of this frequency type: 2\r\n"
              "Change or delete those records first.");
    // The refusal must come before anything is deleted: the rule of type 2 is still there.
    EXPECT_EQ(db.value("select count(*) from tblFreqDetail where frequency_id=2").toInt(), 1);

    // Type 1 is used by no activity, so it goes, and its rule with it.
    clickRow(window->LedgerGrid1, 0);
    db.boxes.answer(forms::vbOK);
    press(window->vbDelete);
    EXPECT_EQ(prompts().back(), "Record Was Successfully Deleted!");
    EXPECT_EQ(db.rows("select Frequency_Id from tblFrequency"), QList<QVariantList>({{2}}));
    EXPECT_EQ(db.value("select count(*) from tblFreqDetail where frequency_id=1").toInt(), 0);
    // The list follows the deletion without a reopen.
    EXPECT_EQ(window->LedgerGrid1->Rows(), 1);
}

// The report prints exactly the types the search found, whatever its operator.
TEST_F(FrequencyWindow, ThePrintShowsWhatEverySearchFound) {
    db.exec(
        "insert into tblFrequency values (1, 'Weekly check', 'Weekly'), "
        "(2, 'Yearly service', 'Yearly'), (3, 'Daily round', 'Daily')");
    reopen();
    // Takes the place of the preview and keeps the texts of all pages. It empties the list at each
    // show, so that one print is not judged by the names of an earlier one.
    struct Recorder : report::PreviewService {
        QStringList texts;
        void show(report::PageComposer& pages, QWidget*) override {
            const report::Document& document = pages.finish();
            texts.clear();
            for (const auto& page : document.pages)
                texts += page.texts();
        }
    } previews;
    // Declared after previews and therefore destroyed before it, so the scope does not outlive the
    // recorder it refers to.
    report::ScopedPreviewService scope{previews};
    // Picks an entry by a click in the open list, as a user would, instead of setting the index.
    // The text has to be in the list: findText gives -1 otherwise, and there is no row to click.
    const auto choose = [](forms::ComboBox* combo, const QString& text) {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QModelIndex item = list->model()->index(combo->findText(text), 0);
        testsupport::mouseClick(list->viewport(), list->visualRect(item).center());
    };
    const QStringList names{"Weekly check", "Yearly service", "Daily round"};
    // The expected names follow from the three types. "Less than X" keeps the names starting with
    // W and D and drops "Yearly service"; "Contains ee" is negated, so it drops "Weekly check",
    // the one name with "ee"; "Begins With dai" finds "Daily round", so case does not count.
    const struct {
        const char* field;
        const char* opcode;
        const char* value;
        bool negate;
        QStringList found;
    } cases[] = {
        {"Frequency_Id", "Not equal to", "2", false, {"Weekly check", "Daily round"}},
        {"Frequency_Id", "Greater than", "1", false, {"Yearly service", "Daily round"}},
        {"Frequency_Name", "Less than", "X", false, {"Weekly check", "Daily round"}},
        {"Frequency_Type", "Equal to", "Yearly", false, {"Yearly service"}},
        {"Frequency_Name", "Contains", "ee", true, {"Yearly service", "Daily round"}},
        {"Frequency_Name", "Begins With", "dai", false, {"Daily round"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.opcode);
        press(window->vbSearch);
        // The search window is a child of this one. The pointer turns null if the window is
        // destroyed, and the check below stops the test when none was opened.
        QPointer<frmSearch> search = window->findChild<frmSearch*>();
        ASSERT_TRUE(search);
        testsupport::mouseClick(search->chkQS, {5, 5});
        if (c.negate) testsupport::mouseClick(search->chkNot, {5, 5});
        choose(search->cmbObject, QLatin1String(c.field));
        choose(search->cmbOpcode, QLatin1String(c.opcode));
        search->txtValue->setText(QLatin1String(c.value));
        testsupport::mouseClick(search->vbSearch, search->vbSearch->rect().center());
        QStringList listed;
        // Column 1 holds the name; blanks around the cell's text are not part of it.
        for (int r = 0; r < window->LedgerGrid1->Rows(); ++r)
            listed << window->LedgerGrid1->model().CellText(r, 1).trimmed();
        // Both lists are sorted, because only the set of names is under test and not the order of
        // the rows.
        listed.sort();
        QStringList found = c.found;
        found.sort();
        EXPECT_EQ(listed, found);
        search->Unload();
        // Carries out pending deletions at once, as no event loop runs between the cases.
        // Otherwise findChild in the next case could return this search window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Printed after the search window is gone, so the report has to keep to the search the
        // list still shows.
        press(window->vbPrint);
        // Each of the three names is checked both ways: a found one must be printed, and one not
        // found must be absent.
        for (const QString& name : names)
            EXPECT_EQ(previews.texts.contains(name), c.found.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
}

TEST_F(FrequencyWindow, MonthlyRulesAreAddedRefusedRemovedAndSavedInListOrder) {
    press(window->vbNew);
    type(box(1), "Monthly checks");
    clickTab(window->TabDeck1, 2);
    // The time of 16:00 is there to be lost: the stored start below is midnight, because an added
    // row keeps its start as a date text.
    window->dtpObject0->setValue(QDateTime(QDate(2011, 3, 9), QTime(16, 0)));
    // From 9 March one month on leads into April, so "On Day 4" falls due on 4 April.
    type(window->txtMthDay, "4");
    press(window->Add);
    press(window->Add);  // the same date again
    EXPECT_EQ(prompts(), QStringList{"This Frequency date has already been added!"});
    // Changes to the form with an ordinal and a weekday, which stand at First and Monday.
    window->optMthWeek->setValue(true);
    press(window->Add);  // the first Monday of the month 30 days on: 4 April again
    EXPECT_EQ(prompts().size(), 2);
    // The list counts from 0, so 1 is Second, and the second Monday of April 2011 is the 11th.
    window->cmbWkNum0->setListIndex(1);
    press(window->Add);
    ASSERT_EQ(window->lsvMonth->ListItems().Count(), 2);
    // List items count from 1. SubItems(2) is the next due date, the third column.
    EXPECT_EQ(window->lsvMonth->ListItems().Item(2).Text(),
              "Every 1 Month(s), On The Second Monday");
    EXPECT_EQ(window->lsvMonth->ListItems().Item(2).SubItems(2), "11 April 2011");

    type(window->txtMonth, "0");
    press(window->Add);
    EXPECT_EQ(prompts().back(), "Please enter a valid value for the month(s).");

    // The month box still holds the refused "0", yet the save goes through: for a monthly type
    // ruleInputsProblem looks only at the list of added rules.
    press(window->vbNew);
    const auto rules = storedRules(1);
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0][0], "Every 1 Month(s), On Day 4");
    // The date texts of the added rows arrive in the table as dates.
    EXPECT_EQ(rules[0][1].toDateTime(), QDateTime(QDate(2011, 3, 9), QTime(0, 0)));
    EXPECT_EQ(rules[0][2].toDateTime(), QDateTime(QDate(2011, 4, 4), QTime(0, 0)));
    EXPECT_EQ(rules[1][0], "Every 1 Month(s), On The Second Monday");
}

// "0.4 years" used to be added as a rule that never falls due; the interval box gets the focus.
TEST_F(FrequencyWindow, FractionalMonthsAndYearsAreRefusedWithTheTabsMessage) {
    press(window->vbNew);
    clickTab(window->TabDeck1, 2);
    type(window->txtMonth, "0.5");
    press(window->Add);
    clickTab(window->TabDeck1, 3);
    type(window->txtYear, "0.4");
    press(window->vbAddY);
    // The boxes are not cleared in between, so both refusals are listed in the order of the
    // presses.
    EXPECT_EQ(prompts(), QStringList({"Please enter a valid value for the month(s).",
                                      "Please enter a valid value for the year(s).."}));
    // The focus after the last press; the refusal names the interval as the box to return to.
    EXPECT_EQ(QApplication::focusWidget(), window->txtYear->editWidget());
    EXPECT_EQ(window->lsvMonth->ListItems().Count(), 0);
    EXPECT_EQ(window->lsvYear->ListItems().Count(), 0);
}

// A rule's text and both its dates in the longest month's name show whole in their columns,
// and the columns within the list.
TEST_F(FrequencyWindow, ARulesTextAndDatesShowWholeInTheRuleList) {
    press(window->vbNew);
    clickTab(window->TabDeck1, 2);
    // 30 September has two digits and the longest month name, which makes it the widest kind of
    // date the column has to show.
    window->dtpObject0->setValue(QDateTime(QDate(2026, 9, 30), QTime(9, 0)));
    type(window->txtMthDay, "28");
    press(window->Add);
    forms::ListView* list = window->lsvMonth;
    ASSERT_EQ(list->ListItems().Count(), 1);
    // The Qt item behind the list item, whose columns count from 0: rule, start, next due date.
    const QTreeWidgetItem* item = list->ListItems().Item(1).item();
    EXPECT_EQ(item->text(1), "30 September 2026");
    // Measured in the list's own font, as the cells are drawn with it.
    const QFontMetrics metrics(list->font());
    int columns = 0;
    for (int col = 0; col < 3; ++col) {
        // The view keeps a few pixels of margin on each side of a cell's text.
        EXPECT_LE(metrics.horizontalAdvance(item->text(col)) + 8, list->columnWidth(col))
            << item->text(col).toStdString();
        columns += list->columnWidth(col);
    }
    // The viewport leaves out the frame and any scroll bar. Wider columns would have to be
    // scrolled sideways.
    EXPECT_LE(columns, list->viewport()->width());
    window->grab().save(testsupport::outputPath("frmFrequencyType_rules.png"));
}

TEST_F(FrequencyWindow, SelectingATypeShowsItsRulesAndUpdateRebuildsThem) {
    db.exec(
        "insert into tblFrequency values (1, 'Every other day', 'Daily'), "
        "(2, 'Mondays', 'Weekly'), (3, 'Oil', 'As Required')");
    // The weekly type has one row for each weekday, and both together make up its selection. Their
    // next due dates are NULL, so a date found after the update must have been computed by it.
    db.exec(
        "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values "
        "(1, 'Every  2 Day(s)', '2011-03-01 08:00:00', '2011-03-03 00:00:00'), "
        "(2, 'Every  3 Week(s) On Tuesday', '2011-03-01 08:00:00', NULL), "
        "(2, 'Every  3 Week(s) On Thursday', '2011-03-01 08:00:00', NULL), "
        "(3, 'when it smokes', '2011-03-01 08:00:00', NULL)");
    reopen();

    clickRow(window->LedgerGrid1, 0);
    // The blank belongs to the stored text, "Every  2 Day(s)", and stays when the number is taken
    // out of it.
    EXPECT_EQ(window->txtDays->Text(), " 2");
    EXPECT_EQ(window->TabDeck1->ActiveTab(), 0);
    // Row 2 is visited before row 1, so that the weekly tab is reached from another tab than its
    // neighbour Daily.
    clickRow(window->LedgerGrid1, 2);
    EXPECT_EQ(window->txtAsRequired->Text(), "when it smokes");
    EXPECT_EQ(window->TabDeck1->ActiveTab(), 4);
    clickRow(window->LedgerGrid1, 1);
    EXPECT_EQ(window->TabDeck1->ActiveTab(), 1);
    EXPECT_EQ(window->txtWeeks->Text(), " 3");
    QStringList chosen;
    for (int i = 0; i < 7; ++i)
        if (window->lstWeek->Selected(i)) chosen << window->lstWeek->List(i);
    EXPECT_EQ(chosen, QStringList({"Tuesday", "Thursday"}));

    // Update: the weekly rules start afresh at the moment of the update.
    clock.setNow(QDateTime(QDate(2011, 3, 10), QTime(11, 0)));  // a Thursday
    press(window->vbEdit);
    // Index 2 is Tuesday, which leaves Thursday alone selected.
    window->lstWeek->setSelected(2, false);
    press(window->vbEdit);
    const auto rules = storedRules(2);
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0][0], "Every  3 Week(s) On Thursday");
    EXPECT_EQ(rules[0][1].toDateTime(), clock.now());
    // The update happens on a Thursday, and the rule falls due that same day: a weekday that is
    // not yet past in the week of the start counts without adding the three weeks.
    EXPECT_EQ(rules[0][2].toDateTime(), QDateTime(QDate(2011, 3, 10), QTime(0, 0)));
    // The rules of the other types are not touched when type 2 is rebuilt.
    EXPECT_EQ(storedRules(1).size(), 1);
}

// The Monthly and Yearly pages are made when first shown (here Yearly first): the Tab order
// is still the pages' order, each page's controls in the order they were made, then the
// buttons.
TEST_F(FrequencyWindow, PagesMadeWhenFirstShownKeepTheTabOrderOfThePages) {
    clickTab(window->TabDeck1, 3);
    clickTab(window->TabDeck1, 2);
    std::vector<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        chain.push_back(w);
    const auto positionOf = [&](QWidget* w) {
        // A widget missing from the chain gets the position after the last one.
        return std::find(chain.begin(), chain.end(), w) - chain.begin();
    };
    // The children of a page are listed in the order they were made, which is the Tab order
    // expected within that page. Controls that take no focus are left out.
    std::vector<std::pair<QString, ptrdiff_t>> focusable;  // in the order they were made
    for (int tab = 0; tab < 5; ++tab)
        for (QObject* child : window->control<QWidget>("frmRules", tab)->children())
            if (auto* control = qobject_cast<QWidget*>(child);
                control && control->focusPolicy() != Qt::NoFocus)
                focusable.emplace_back(control->objectName(), positionOf(control));
    // Stands for the buttons, which have to follow the last page.
    focusable.emplace_back("vbNew", positionOf(window->vbNew));
    // Guards the loop below, which would pass without testing anything if no controls were found.
    ASSERT_GT(focusable.size(), 10u);
    // Comparing neighbours is enough: if each comes before the next, the whole order holds.
    for (size_t i = 1; i < focusable.size(); ++i)
        EXPECT_LT(focusable[i - 1].second, focusable[i].second)
            << focusable[i - 1].first.toStdString() << " before "
            << focusable[i].first.toStdString();
}

TEST_F(FrequencyWindow, AMonthlyOrYearlyTypeChosenFromTheListShowsItsRulesOnItsPage) {
    db.exec("insert into tblFrequency values (1, 'Mid-month', 'Monthly'), (2, 'Spring', 'Yearly')");
    db.exec(
        "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values "
        "(1, 'Every 1 Month(s), On Day 15', '2011-03-01 08:00:00', '2011-03-15 00:00:00'), "
        "(1, 'Every 1 Month(s), On The Last Friday', '2011-03-01 08:00:00', "
        "'2011-03-25 00:00:00'), "
        "(2, 'Every 1 Year(s), On April 1', '2011-03-01 08:00:00', '2011-04-01 00:00:00')");
    reopen();
    // The yearly type is chosen first, so its page is first shown by the selection itself and not
    // by a click on the tab.
    clickRow(window->LedgerGrid1, 1);
    EXPECT_EQ(window->TabDeck1->ActiveTab(), 3);
    ASSERT_EQ(window->lsvYear->ListItems().Count(), 1);
    EXPECT_EQ(window->lsvYear->ListItems().Item(1).Text(), "Every 1 Year(s), On April 1");
    // A filled list is not enough; it also has to be on show, on the page that has come to the
    // front.
    EXPECT_TRUE(window->lsvYear->isVisible());
    clickRow(window->LedgerGrid1, 0);
    EXPECT_EQ(window->TabDeck1->ActiveTab(), 2);
    EXPECT_EQ(box(2)->Text(), "Monthly");
    ASSERT_EQ(window->lsvMonth->ListItems().Count(), 2);
    EXPECT_EQ(window->lsvMonth->ListItems().Item(2).Text(), "Every 1 Month(s), On The Last Friday");
    EXPECT_TRUE(window->lsvMonth->isVisible());
    EXPECT_FALSE(window->lsvYear->isVisible());
    // Choosing a monthly type fills the list but not the boxes for a new rule: they stay at First
    // and 1, although the stored rules say Last Friday and Day 15.
    EXPECT_EQ(window->cmbWkNum0->Text(), "First");
    EXPECT_EQ(window->txtMthDay->Text(), "1");
}

TEST_F(FrequencyWindow, LeavingANewTypeForTheListCanBeDeclined) {
    db.exec("insert into tblFrequency values (1, 'Every other day', 'Daily')");
    reopen();
    press(window->vbNew);
    type(box(1), "Half typed");
    type(window->txtDays, "9");
    // Answers the question the click on the list brings up. With No, the half-typed entry must
    // stay as it is.
    db.boxes.answer(forms::vbNo);
    window->LedgerGrid1->setEnabled(true);  // the list is off in New mode; a click still tries
    clickRow(window->LedgerGrid1, 0);
    EXPECT_EQ(box(1)->Text(), "Half typed");
    EXPECT_EQ(window->txtDays->Text(), "9");
    // Still Save: the window has not left New mode.
    EXPECT_EQ(window->vbNew->Caption(), "Save");
}

}  // namespace
