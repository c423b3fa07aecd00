// The search window driven with real input over a caller's list in a temp database.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>

#include "activex/extender.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "grid/ledger_grid.h"
#include "search/search_engine.h"
#include "search/search_handover.h"
#include "search/search_query.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/paint_count.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace {

// A record window's list with the labels that name its fields.
class frmCaller : public forms::Form {
  public:
    grid::LedgerGrid* LedgerGrid1;
    frmCaller() : Form(QStringLiteral("frmCaller")) {
        setClientSize(6000, 4000);
        const char* fields[] = {"Location_Id", "Location", "Last_Seen_Date"};
        for (int i = 0; i < 3; ++i) {
            auto* label =
                add<ax::Label>(QStringLiteral("lblObject"), {120, 120 + 300.0 * i, 1500, 255}, i);
            // The tag names the field the label stands for, with a blank after it. The first test
            // expects the search window to offer "Location_Id" without that blank.
            ax::Extender(label).setTag(QString::fromLatin1(fields[i]) + QStringLiteral(" "));
        }
        LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {1800, 120, 4000, 3600});
    }

  protected:
    void Form_Load() override {
        // Column 0 of the grid is then Location_Id and column 1 Location, which is why the tests
        // compare column(1).
        modDB::FillLedgerGrid(QStringLiteral("select * from tblLocation"), LedgerGrid1);
    }
};

// Google Test builds a new fixture for every test, so each one starts from its own temp database,
// seven places and a freshly loaded caller. A test opens the search window itself, through open()
// or SearchButtonX, drives it with mouse and keys, and reads the outcome from the caller's grid
// and from LastSearch.
class SearchWindow : public ::testing::Test {
  protected:
    SearchWindow() {
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        // Progress steps normally pause; an empty hook lets the searches run without waiting.
        modFunctioins::setProgressPause([] {});
        modDB::RecordsetPtr rs;
        // The rows go in before the caller is shown, because its Form_Load reads the table. The
        // tests count on ids 1 to 7 in this order, so "Greater than 3" means Annex, Zone B,
        // nowhere and noand.
        modDB::OpenRecordset(
            QStringLiteral("insert into tblLocation (Location) values ('Pump house'), "
                           "('pumping station'), ('Boiler room'), ('Annex'), ('Zone B'), "
                           "('nowhere'), ('noand')"),
            rs);
        caller = new frmCaller;
        caller->Show();
    }
    // The windows go first, and their deferred deletes are carried out here, while the connection
    // is still open. Both pointers are tested because a test may already have closed its window.
    ~SearchWindow() override {
        forms::Forms::unloadAll();
        if (search) search->Unload();
        if (caller) caller->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hook is global and outlasts the test body; one test installs a lambda that refers to
        // its own local variables, so it must not stay set.
        modFunctioins::setProgressPause({});
        modDB::CloseConnection();
    }

    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    void open() {
        search = search::SearchButton(caller, QStringLiteral("tblLocation"), caller->LedgerGrid1);
        ASSERT_TRUE(search);
    }
    // Picks an entry of a combo's drop-down list with the mouse.
    static void choose(forms::ComboBox* combo, const QString& text) {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // The text has to be an entry of the list: findText gives -1 for a missing one, and the
        // index made from that has no rectangle to click.
        const QModelIndex item = list->model()->index(combo->findText(text), 0);
        testsupport::mouseClick(list->viewport(), list->visualRect(item).center());
    }
    static QPoint middle(QWidget* w) { return w->rect().center(); }
    // The grid's texts of a column, row by row.
    QStringList column(int col) const {
        QStringList texts;
        // Row 0 is already data, so an expected list names every row of the grid in its order.
        for (int r = 0; r < caller->LedgerGrid1->Rows(); ++r)
            texts << caller->LedgerGrid1->model().CellText(r, col).trimmed();
        return texts;
    }

    // Declared first and so destroyed last, after the destructor body has closed the connection to
    // its file.
    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    // QPointers turn null when Qt deletes the window, which the destructor and the Exit test rely
    // on.
    QPointer<frmCaller> caller;
    QPointer<frmSearch> search;
};

}  // namespace

TEST_F(SearchWindow, OpensOverItsCallerReadyToPickAField) {
    open();
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->Caption(), "Search Engine");
    EXPECT_EQ(search->parentWidget(), caller.data());
    EXPECT_EQ(search->cmbObject->ListCount(), 3);
    EXPECT_EQ(search->cmbObject->List(0), "Location_Id");
    EXPECT_EQ(search->cmbObject->Text(), "Select Field");
    // The statement stops before the table name, which is joined on when a query is built.
    EXPECT_EQ(search->strSelect, "select * from ");
    EXPECT_EQ(search->cmbOpcode->Text(), "Begins With");
    EXPECT_EQ(search->cmbLogicalOperator->Text(), " AND ");
    EXPECT_EQ(search->chkQS->Value(), forms::vbChecked);
    // Searching waits for a field to be chosen; ordering and appending wait for a first result.
    // The quick search test sees each of them become enabled.
    EXPECT_FALSE(search->vbSearch->isEnabled());
    EXPECT_FALSE(search->vbOrder->isEnabled());
    EXPECT_FALSE(search->chkAppend->isEnabled());
    EXPECT_FALSE(search->dtpFrom->isVisible());
    EXPECT_EQ(search->dtpTo->Value().date(), rt::Now().date());

    // The field list takes no typing.
    search->cmbObject->setFocus();
    testsupport::typeText(search->cmbObject, QStringLiteral("xy"));
    EXPECT_EQ(search->cmbObject->Text(), "Select Field");
}

TEST_F(SearchWindow, QuickSearchFillsTheCallersListAtEveryKey) {
    open();
    choose(search->cmbObject, QStringLiteral("Location"));
    EXPECT_TRUE(search->vbSearch->isEnabled());
    search->txtValue->SetFocus();
    // Quick search is checked from the start, so no button is pressed here. Four letters typed
    // make the condition compare the first four characters: "Pump" and "pump" both equal "PUMP"
    // because the collation ignores case.
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("PUMP"));
    EXPECT_EQ(column(1), QStringList({"Pump house", "pumping station"}));
    EXPECT_EQ(search::LastSearch(caller->LedgerGrid1).sql(),
              "(substr([Location], 1, 4) = 'PUMP' collate nocase)");
    EXPECT_TRUE(search->vbOrder->isEnabled());
    EXPECT_TRUE(search->chkAppend->isEnabled());

    // A quote cannot be typed: it is dropped with a beep.
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("'"));
    EXPECT_EQ(search->txtValue->Text(), "PUMP");
    EXPECT_EQ(boxes.beeps(), 1);
}

TEST_F(SearchWindow, SearchButtonNegationAndComparisonsAgainstTheDatabase) {
    open();
    // With quick search off, only the Search button runs a query, so the operator and value can be
    // set first.
    testsupport::mouseClick(search->chkQS, {5, 5});
    EXPECT_EQ(search->chkQS->Value(), forms::vbUnchecked);
    choose(search->cmbObject, QStringLiteral("Location_Id"));
    choose(search->cmbOpcode, QStringLiteral("Greater than"));
    search->txtValue->setText(QStringLiteral("3"));
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    EXPECT_EQ(column(1), QStringList({"Annex", "Zone B", "nowhere", "noand"}));
    EXPECT_EQ(search->currentQuery(), "select * from tblLocation where ([Location_Id]>3)");
    EXPECT_FALSE(modFunctioins::ProgressComplete);

    // The same condition negated gives the other part of the table, ids 1 to 3.
    testsupport::mouseClick(search->chkNot, {5, 5});
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    EXPECT_EQ(column(1), QStringList({"Pump house", "pumping station", "Boiler room"}));
}

// Each step of the progress bar is drawn before its pause, and the list behind shows the rows
// found before the first pause.
TEST_F(SearchWindow, EachProgressStepIsSeenWithTheListFound) {
    open();
    testsupport::mouseClick(search->chkQS, {5, 5});
    choose(search->cmbObject, QStringLiteral("Location_Id"));
    choose(search->cmbOpcode, QStringLiteral("Greater than"));
    search->txtValue->setText(QStringLiteral("3"));
    // Paints still pending from opening the window are dealt with before the counters start, so
    // that they are not taken for paints of the search.
    QCoreApplication::processEvents();
    testsupport::PaintCount bar(search->Xp), list(caller->LedgerGrid1);
    std::vector<int> barPaints, listPaints;
    // Replaces the fixture's empty hook. It runs at each pause and notes how often the bar and the
    // list have been painted by then.
    modFunctioins::setProgressPause([&] {
        barPaints.push_back(bar.count);
        listPaints.push_back(list.count);
    });
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    ASSERT_EQ(barPaints.size(), 10u);
    // Each pause must find more bar paints than the one before; the first is compared with 0. Two
    // equal counts would mean a step that was never drawn.
    for (size_t step = 0; step < barPaints.size(); ++step)
        EXPECT_GT(barPaints[step], step ? barPaints[step - 1] : 0) << step;
    EXPECT_GT(listPaints.front(), 0);
    EXPECT_EQ(column(1), QStringList({"Annex", "Zone B", "nowhere", "noand"}));
}

TEST_F(SearchWindow, ATypedValueIsSearchedAsTyped) {
    open();
    choose(search->cmbObject, QStringLiteral("Location"));
    choose(search->cmbOpcode, QStringLiteral("Contains"));
    search->txtValue->SetFocus();
    // The value contains the SQL word "where", which must reach the database as plain text: one
    // row is found and no message box appears.
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("nowhere"));
    EXPECT_EQ(column(1), QStringList({"nowhere"}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SearchWindow, ExtendedViewJoinsSearchesToTheCurrentResult) {
    open();
    search->Show();
    const double simpleHeight = search->Height();
    testsupport::mouseClick(search->lblExtended, {5, 5});
    EXPECT_GT(search->Height(), simpleHeight);
    EXPECT_FALSE(search->lblExtended->isVisible());
    // The extended view moves the button 630 twips down, from 2235 to 2865; the simple view at the
    // end of the test moves it back.
    EXPECT_DOUBLE_EQ(ax::Extender(search->vbSearch).Top(), 2865);
    EXPECT_TRUE(search->chkAppend->isVisible());

    testsupport::mouseClick(search->chkQS, {5, 5});
    choose(search->cmbObject, QStringLiteral("Location"));
    choose(search->cmbOpcode, QStringLiteral("Contains"));
    // Every place but Annex has an "o", so six of the seven rows remain.
    search->txtValue->setText(QStringLiteral("o"));
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    EXPECT_EQ(column(1), QStringList({"Pump house", "pumping station", "Boiler room", "Zone B",
                                      "nowhere", "noand"}));

    // From here a search is joined to the current result by the logical operator, which is still
    // the preset AND.
    testsupport::mouseClick(search->chkAppend, {5, 5});
    EXPECT_EQ(search->chkAppend->Value(), forms::vbChecked);
    choose(search->cmbOpcode, QStringLiteral("Begins With"));
    search->txtValue->setText(QStringLiteral("b"));
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    EXPECT_EQ(column(1), QStringList({"Boiler room"}));
    search->grab().save(testsupport::outputPath("frmSearch.png"));

    // The simple view forgets the current result.
    testsupport::mouseClick(search->lblSimple, {5, 5});
    EXPECT_TRUE(search->currentQuery().isEmpty());
    EXPECT_FALSE(search->vbOrder->isEnabled());
    EXPECT_DOUBLE_EQ(ax::Extender(search->vbSearch).Top(), 2235);
}

TEST_F(SearchWindow, TheListsFilterStaysThroughRefreshAndSortBothWays) {
    // The caller's own filter keeps ids up to 5 except 4, that is 1, 2, 3 and 5. Refresh must show
    // these rows before any search is made.
    search = search::SearchButtonX(
        caller,
        {"*", "tblLocation",
         core::SqlCondition::compare("Location_Id", core::Comparison::LessOrEqual, 5)
             .joined(core::Junction::And,
                     core::SqlCondition::compare("Location_Id", core::Comparison::NotEqual, 4))},
        caller->LedgerGrid1);
    ASSERT_TRUE(search);
    testsupport::mouseClick(search->vbRefresh, middle(search->vbRefresh));
    EXPECT_EQ(column(1), QStringList({"Pump house", "pumping station", "Boiler room", "Zone B"}));
    const QString filter = "(([Location_Id]<=5) and ([Location_Id]<>4))";
    EXPECT_EQ(search::LastSearch(caller->LedgerGrid1).sql(), filter);

    choose(search->cmbObject, QStringLiteral("Location"));
    // Press and release are sent apart because the sort happens on the press: the grid and the
    // caption are checked while the button is still down. The caption then names the direction the
    // next press will use.
    testsupport::mousePress(search->vbOrder, middle(search->vbOrder));
    // The order ignores case: by character code "Zone B" would come before "pumping station".
    EXPECT_EQ(column(1), QStringList({"Boiler room", "Pump house", "pumping station", "Zone B"}));
    EXPECT_EQ(search->vbOrder->Caption(), "Order By Search Field DESC");
    testsupport::mouseRelease(search->vbOrder, middle(search->vbOrder));
    testsupport::mousePress(search->vbOrder, middle(search->vbOrder));
    EXPECT_EQ(column(1), QStringList({"Zone B", "pumping station", "Pump house", "Boiler room"}));
    EXPECT_EQ(search::LastSearch(caller->LedgerGrid1).sql(), filter)
        << "sorting leaves the last search";

    // A search with the option to negate keeps the filter outside the negation.
    testsupport::mouseClick(search->chkQS, {5, 5});
    testsupport::mouseClick(search->chkNot, {5, 5});
    choose(search->cmbOpcode, QStringLiteral("Contains"));
    search->txtValue->setText(QStringLiteral("p"));
    // Within ids 1, 2, 3 and 5, the places without a "p" are Boiler room and Zone B. Had the
    // negation covered the filter as well, Annex, nowhere and noand would appear too.
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    EXPECT_EQ(column(1), QStringList({"Boiler room", "Zone B"}));
}

TEST_F(SearchWindow, ADateFieldSearchesADateRange) {
    open();
    choose(search->cmbObject, QStringLiteral("Last_Seen_Date"));
    EXPECT_TRUE(search->dateMode());
    EXPECT_TRUE(search->dtpFrom->isVisible());
    EXPECT_FALSE(search->txtValue->isVisible());
    EXPECT_FALSE(search->cmbOpcode->isVisible());
    // Going back to a text field must undo the switch, so the value box returns.
    choose(search->cmbObject, QStringLiteral("Location"));
    EXPECT_FALSE(search->dateMode());
    EXPECT_TRUE(search->txtValue->isVisible());
}

TEST_F(SearchWindow, ExitClosesTheWindowAndTheLastSearchStays) {
    open();
    choose(search->cmbObject, QStringLiteral("Location"));
    search->txtValue->setText(QStringLiteral("Zone"));
    testsupport::mouseClick(search->vbSearch, middle(search->vbSearch));
    testsupport::mouseClick(search->vbExit, middle(search->vbExit));
    // The closed window is deleted by a deferred event, which has to be delivered here before the
    // pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());
    EXPECT_TRUE(search::LastSearch(caller->LedgerGrid1).sql().contains("'Zone'"));
    EXPECT_EQ(column(1), QStringList({"Zone B"}));
}

TEST_F(SearchWindow, ListWindowsSearchTheFieldsOfTheirListQuery) {
    // The fields come from the query and in its order: Location is first, although the caller's
    // first label names Location_Id.
    search = search::SearchButtonX(caller, {"Location, Location_Id", "tblLocation", {}},
                                   caller->LedgerGrid1);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->cmbObject->List(0), "Location");
    EXPECT_EQ(search->strSelect, "select Location, Location_Id from ");
}

TEST_F(SearchWindow, EachListKeepsItsOwnFilterAndLastSearch) {
    auto* other = new grid::LedgerGrid(caller);
    search = search::SearchButtonX(
        caller,
        {"*", "tblLocation",
         core::SqlCondition::compare("Location_Id", core::Comparison::Equal, 1)},
        other);
    // Fills the second grid with the one row of its filter and makes that filter its last search,
    // which must outlast the searches on the other grid.
    testsupport::mouseClick(search->vbRefresh, middle(search->vbRefresh));
    EXPECT_EQ(other->Rows(), 1);
    search->Unload();

    open();
    EXPECT_TRUE(search->listFilter.isEmpty());
    choose(search->cmbObject, QStringLiteral("Location"));
    search->txtValue->SetFocus();
    testsupport::typeText(search->txtValue->editor(), QStringLiteral("Zone"));
    EXPECT_EQ(column(1), QStringList({"Zone B"}));
    EXPECT_EQ(search::LastSearch(other).sql(), "([Location_Id]=1)");
    EXPECT_EQ(search::LastSearch(caller->LedgerGrid1).sql(),
              "(substr([Location], 1, 4) = 'Zone' collate nocase)");
}

TEST_F(SearchWindow, WhileAModalWindowShowsTheSearchOpensModally) {
    auto* blocker = new forms::Form(QStringLiteral("frmBlocker"));
    bool searchWasModal = false;
    QPointer<frmSearch> opened;
    // Inside the blocker's modal loop: open a search; inside the search's loop: look, close.
    QMetaObject::invokeMethod(
        blocker,
        [&] {
            // Queued before SearchButton is called, because that call does not return while the
            // search is modal. The inner call therefore runs inside the search's own loop.
            QMetaObject::invokeMethod(
                blocker,
                [&] {
                    opened = caller->findChild<frmSearch*>();
                    searchWasModal = opened && opened->isShownModal();
                    // Ends the search's loop, so SearchButton returns and the blocker can be
                    // unloaded, which in turn ends the Show below.
                    if (opened) opened->Unload();
                },
                Qt::QueuedConnection);
            search::SearchButton(caller, QStringLiteral("tblLocation"), caller->LedgerGrid1);
            blocker->Unload();
        },
        Qt::QueuedConnection);
    blocker->Show(forms::vbModal);
    EXPECT_TRUE(searchWasModal);
}
