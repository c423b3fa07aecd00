/*
 * Edits frequency types and the due rules that belong to each one. A grid choice loads a record
 * into three text boxes, and the stored rules are then spread over five tabs; on saving, the tabs
 * are read back into one RuleInputs, checked, and turned into rule rows by the due engine. The
 * active tab decides the type: its caption is copied into the type box and selects which inputs
 * count. Two of the pages are built when first shown, so code that touches their controls must
 * check for null or activate the tab first. The buttons' captions hold the state of the New/Save
 * and Edit/Update cycles.
 */
#include "maintenance/frequency/frm_frequency_type.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "activex/extender.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/due_rules/rule_text.h"
#include "core/records/chosen_row.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "forms/list_view.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/window_building_blocks.h"
#include "regional/regional_settings.h"
#include "reports/show_report.h"
#include "runtime/clock.h"
#include "runtime/convert.h"
#include "runtime/units.h"
#include "search/search_engine.h"
#include "search/search_handover.h"
#include "tabs/tab_deck.h"

namespace maintenance {
namespace {

// Table, key and list query are shared by the New, Edit, Delete and Search handlers and the grid
// fill, so that they work on the same records.
const QString kTable = QStringLiteral("tblFrequency");
const QString kKeyField = QStringLiteral("Frequency_Id");
const QString kListQuery = QStringLiteral("select * from tblFrequency");
// The order is the tab index: Daily 0, Weekly 1, Monthly 2, Yearly 3, As Required 4. The switch in
// buildRulePage and the setActiveTab calls use the same numbers, so a reordering has to change
// them too.
const QStringList kTabCaptions{frequency_type::Daily, frequency_type::Weekly,
                               frequency_type::Monthly, frequency_type::Yearly,
                               frequency_type::AsRequired};
const QStringList kOrdinals{QStringLiteral("First"), QStringLiteral("Second"),
                            QStringLiteral("Third"), QStringLiteral("Fourth"),
                            QStringLiteral("Last")};
// The role is set on columns 1 and 2 of a list row, apart from the text that the user sees there.
constexpr int kStoredValue = Qt::UserRole;  // a loaded row's stored date, per column
constexpr int kRuleColumnWidth = 2760;      // twips

void informUser(const QString& message) {
    forms::MsgBox(message, forms::vbInformation);
}

// Accepts null, which showAddOutcome relies on when a page has no box to offer.
void focus(ax::TextBox* box) {
    if (box && box->isEnabled()) box->SetFocus();  // a box out of view cannot take it: ignored
}

// The rows of a rule list, with the stored dates of rows loaded from the database.
QList<RuleListRow> rowsOf(forms::ListView* list) {
    QList<RuleListRow> rows;
    // ListItems counts from 1, unlike the tree widget's own items in fitRuleColumns, which count
    // from 0.
    for (int i = 1; i <= list->ListItems().Count(); ++i) {
        const forms::ListItem item = list->ListItems().Item(i);
        // A row added by hand has nothing under kStoredValue, so toDateTime gives an invalid date
        // for it; only rows marked by keepStoredDates carry both dates here.
        rows.append({item.Text(), item.SubItems(1), item.SubItems(2),
                     item.item()->data(1, kStoredValue).toDateTime(),
                     item.item()->data(2, kStoredValue).toDateTime()});
    }
    return rows;
}

// Each column as wide as its widest text or heading, the rules' never narrower than designed:
// a long rule reads whole, and when the columns are wider than the list it scrolls sideways.
void fitRuleColumns(forms::ListView* list) {
    const QFontMetrics metrics(list->font());
    for (int column = 0; column < list->columnCount(); ++column) {
        // Converts the designed width to pixels: at 15 twips per pixel, 2760 twips make 184
        // pixels. The date columns start from 0 and are sized by their heading and texts alone.
        int widest = column == 0 ? kRuleColumnWidth / rt::twipsPerPixelX() : 0;
        // The 12 extra pixels leave room around the text, since horizontalAdvance measures the
        // bare characters.
        widest = std::max(widest, metrics.horizontalAdvance(list->headerItem()->text(column)) + 12);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            widest = std::max(widest,
                              metrics.horizontalAdvance(list->topLevelItem(i)->text(column)) + 12);
        list->header()->resizeSection(column, widest);
    }
}

void appendRow(forms::ListView* list, const RuleListRow& row) {
    forms::ListItem item = list->ListItems().Add(-1, {}, row.rule);
    item.setSubItems(1, row.startText);
    item.setSubItems(2, row.nextDueText);
    item.item()->setToolTip(0, row.rule);
    // Runs after the texts are set, because the new row may be the widest one.
    fitRuleColumns(list);
}

// Rows that a fill from the database listed keep the dates as stored, so that saving them
// again writes exactly those dates whatever the regional form of their texts.
void keepStoredDates(forms::ListView* list, const QString& sql) {
    // Runs the query a second time and pairs records with list rows by position, so sql must be
    // the query that has just filled the list, and no row may be added or removed in between.
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(sql, rs)) return;
    // Stops at the shorter of the two, so a list row without a record keeps no stored dates and is
    // read back by its texts.
    for (int i = 1; i <= list->ListItems().Count() && !rs->EOF_(); ++i, rs->MoveNext()) {
        QTreeWidgetItem* item = list->ListItems().Item(i).item();
        item->setData(1, kStoredValue, (*rs)[QStringLiteral("start_date")].Value());
        item->setData(2, kStoredValue, (*rs)[QStringLiteral("nextdue_date")].Value());
    }
    modDB::CloseRecordset(rs);
}

// A rule list of three columns, each keyed by the tblFreqDetail field it shows; a click on a
// row enables its Remove button, which removes the chosen row and is disabled again.
forms::ListView* addRuleList(forms::Form* window, QWidget* page, const QString& name,
                             buttons::StyledButton* remove) {
    // The columns take 2760 + 1920 + 1920 = 6600 twips of the 6720 wide list, which leaves 120 for
    // the frame. Widening one of them at design time brings the sideways scroll bar sooner.
    auto* list = window->add<forms::ListView>(page, name, {120, 1980, 6720, 2040});
    // Each date column holds the longest date ("30 September 2026") whole, the rule its
    // usual texts; together they fit the list's width.
    list->ColumnHeaders().Add(QStringLiteral("Detail"), QStringLiteral("Frequency Detail"),
                              kRuleColumnWidth);
    list->ColumnHeaders().Add(QStringLiteral("Start_date"), QStringLiteral("Start Date"), 1920);
    list->ColumnHeaders().Add(QStringLiteral("NextDue_Date"), QStringLiteral("Next Due Date"),
                              1920);
    list->setFullRowSelect(true);
    list->setGridLines(true);
    // The other widget is the context object in both connections, so Qt drops them when either the
    // list or the button is destroyed and the captured pointers are not used afterwards.
    QObject::connect(list, &forms::ListView::ItemClick, remove,
                     [remove] { remove->setEnabled(true); });
    QObject::connect(remove, &buttons::StyledButton::MouseDown, list, [list, remove] {
        const forms::ListItem chosen = list->SelectedItem();
        // The row leaves the list only; tblFreqDetail changes when the type is next saved or
        // updated, because the rules are read from the list at that moment.
        if (!chosen.isNothing()) list->ListItems().Remove(chosen.Index());
        remove->setEnabled(false);
    });
    return list;
}

void fillCombo(forms::ComboBox* combo, const QStringList& items) {
    combo->Clear();
    for (const QString& item : items)
        combo->AddItem(item);
}

// Sunday to Saturday (3 to 9 January 2010) as the regional settings name them.
QStringList weekdayNames(const regional::RegionalSettings& regional) {
    QStringList weekdays;
    for (int day = 3; day <= 9; ++day)
        weekdays << regional.longDayName(QDate(2010, 1, day));
    return weekdays;
}

void fillWeekdayCombo(forms::ComboBox* combo, const QStringList& weekdays) {
    fillCombo(combo, weekdays);
    // "Day" comes after the seven weekday names, at index 7, so the names keep indexes 0 to 6.
    combo->AddItem(QStringLiteral("Day"));
    // Index 1 is Monday, as the names start with Sunday; ResetFrequencyControls preselects the
    // same day in the weekly list.
    combo->setListIndex(1);
}

void fillOrdinalCombo(forms::ComboBox* combo) {
    fillCombo(combo, kOrdinals);
    combo->setListIndex(0);
}

// The Monthly and Yearly pages (combo boxes, a date picker, a rule list) are most of what
// opening the window makes; they are made when their tab is first shown.
bool builtWhenFirstShown(int tab) {
    return tab == 2 || tab == 3;
}

// A page's controls that can take the focus, in the order they were made.
std::vector<QWidget*> focusableControlsOf(QWidget* page) {
    std::vector<QWidget*> controls;
    // Looks at direct children only; a control nested inside another one on the page is not
    // listed.
    for (QObject* child : page->children())
        if (auto* control = qobject_cast<QWidget*>(child);
            control && control->focusPolicy() != Qt::NoFocus)
            controls.push_back(control);
    return controls;
}

// A page made after its window joins the end of the window's Tab order: its controls are
// moved to follow the last control of `before`, where they would stand had the page been
// made with the window.
void followInTabOrder(QWidget* before, QWidget* page) {
    // Builds a chain: if the earlier page ends with A and the new page holds B and C, the calls
    // are (A, B) and then (B, C), which gives A, B, C.
    const std::vector<QWidget*> earlier = focusableControlsOf(before);
    QWidget* previous = earlier.empty() ? nullptr : earlier.back();
    for (QWidget* control : focusableControlsOf(page)) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace

frmFrequencyType::frmFrequencyType() : Form(QStringLiteral("frmFrequencyType")) {
    setCaption(QStringLiteral("Create Frequency Type"));
    setClientSize(12600, 8400);
    // An engine has to exist from the start, because engine(), DisplayDateFormat and
    // LexicalAnalyser dereference the optional without a check. Form_Load replaces this one
    // through ResetFrequencyControls.
    engine_.emplace();
    // Comes before the tab deck because the tab switch handler writes to box(2), which is made
    // here.
    buildRecordPart();
    TabDeck1 = addTabDeck(this, QStringLiteral("TabDeck1"), {120, 2640, 7200, 4740}, 5,
                          [this](tabs::TabDeck* deck, int tab) {
                              // Tabs 0, 1 and 4 get their pages here; tabs 2 and 3 are left to
                              // buildOnFirstShow.
                              if (!builtWhenFirstShown(tab)) buildRulePage(deck, tab);
                          });
    // Building comes first in the handler, so code that activates the Monthly or Yearly tab finds
    // its controls afterwards. Copying the caption keeps the Frequency Type box in step with the
    // tab whose rules would be saved.
    connect(TabDeck1, &tabs::TabDeck::TabSwitch, this, [this] {
        buildOnFirstShow(TabDeck1->ActiveTab());
        box(2)->setText(TabDeck1->TabCaption(TabDeck1->ActiveTab()));
    });
    buildButtons();
}

void frmFrequencyType::buildRecordPart() {
    auto* heading = addLabel(this, this, QStringLiteral("lblDesc"),
                             QStringLiteral("Create Frequency Type"), {120, 60, 7200, 480});
    heading->setFont(ax::Font::create(QStringLiteral("Calibri"), 16, true));
    frmObject = add<forms::Frame>(QStringLiteral("frmObject"), {120, 600, 7200, 1920});
    const QStringList captions{QStringLiteral("Frequency Id"), QStringLiteral("Frequency Name"),
                               QStringLiteral("Frequency Type")};
    // Label, text box and alert of a line share the index i: 0 is the id, 1 the name, 2 the type.
    // box() finds the text boxes by that index. The lines stand 540 twips apart, at 240, 780 and
    // 1320.
    for (int i = 0; i < 3; ++i) {
        const double top = 240 + 540.0 * i;
        addLabel(this, frmObject, QStringLiteral("lblObject"), captions[i], {120, top, 2000, 315},
                 i);
        auto* text =
            add<ax::TextBox>(frmObject, QStringLiteral("txtObject"), {2200, top, 4200, 315}, i);
        ax::Extender(text).setTag(QStringLiteral("Required"));
        addAlert(this, frmObject, QStringLiteral("imgAlert"), {6500, top, 300, 300}, i);
        connect(text, &ax::TextBox::GotFocus, this,
                [this, i] { modFunctioins::HighlightTextBox(this, i, i); });
        connect(text, &ax::TextBox::LostFocus, this,
                [this, i] { modFunctioins::UnhighlightTextBox(this, i, i); });
    }
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {7440, 600, 5040, 6780});
    core::FollowChosenRow(this, LedgerGrid1, [this] { LedgerGrid1_Click(); });
}

void frmFrequencyType::buildRulePage(tabs::TabDeck* deck, int tab) {
    // The frame carries the tab number as its index, which is how rulePage later finds it. The
    // deck comes in as an argument because TabDeck1 is not assigned until addTabDeck has returned.
    auto* page = add<forms::Frame>(deck, QStringLiteral("frmRules"), {120, 480, 6960, 4140}, tab);
    switch (tab) {
        case 0:
            return buildDailyPage(page);
        case 1:
            return buildWeeklyPage(page);
        case 2:
            return buildMonthlyPage(page);
        case 3:
            return buildYearlyPage(page);
        default:
            return buildAsRequiredPage(page);
    }
}

void frmFrequencyType::buildOnFirstShow(int tab) {
    // A page that exists is left alone, so switching between tabs does not clear what was entered.
    if (rulePage(tab)) return;
    buildRulePage(TabDeck1, tab);
    // Finds the nearest built page to the left. If Yearly is opened first, tab 2 has no page yet
    // and the search goes on to Weekly, tab 1. If Monthly is opened later, it is also placed
    // behind Weekly and so ahead of Yearly.
    int before = tab - 1;
    while (!rulePage(before))
        --before;  // the Daily page is always made
    followInTabOrder(rulePage(before), rulePage(tab));
    // A new page has empty combo boxes and an enabled Remove button, and the reset in Form_Load
    // passed it over, so its starting values are set here.
    if (tab == 2) resetMonthlyPage();
    if (tab == 3) resetYearlyPage();
}

QWidget* frmFrequencyType::rulePage(int tab) const {
    // Null means that the page has not been built; buildOnFirstShow and ResetFrequencyControls
    // test for that.
    return control<QWidget>(QStringLiteral("frmRules"), tab);
}

namespace {

ax::TextBox* numberBox(forms::Form* window, QWidget* page, const QString& name, QRectF twips) {
    auto* box = window->add<ax::TextBox>(page, name, twips);
    // KeyPress hands over the key by reference, so NumericKeys can change it before the box takes
    // it. The box may still be empty, and its content is passed on as text for the rule checks to
    // judge.
    QObject::connect(box, &ax::TextBox::KeyPress, box,
                     [](int& key) { modFunctioins::NumericKeys(key); });
    return box;
}

}  // namespace

void frmFrequencyType::buildDailyPage(QWidget* page) {
    addLabel(this, page, QStringLiteral("lblDaily"), QStringLiteral("Every"), {240, 360, 700, 315});
    txtDays = numberBox(this, page, QStringLiteral("txtDays"), {960, 330, 800, 315});
    addLabel(this, page, QStringLiteral("lblDays"), QStringLiteral("Day(s)"),
             {1860, 360, 1200, 315});
}

void frmFrequencyType::buildWeeklyPage(QWidget* page) {
    addLabel(this, page, QStringLiteral("lblWeekly"), QStringLiteral("Every"),
             {240, 360, 700, 315});
    txtWeeks = numberBox(this, page, QStringLiteral("txtWeeks"), {960, 330, 800, 315});
    addLabel(this, page, QStringLiteral("lblWeeks"), QStringLiteral("Week(s) On"),
             {1860, 360, 1400, 315});
    lstWeek = add<forms::ListBox>(page, QStringLiteral("lstWeek"), {3300, 330, 2400, 2200});
    // Each click toggles one weekday, so a weekly rule can name several days; currentInputs
    // collects all that are selected.
    lstWeek->setSelectionMode(QAbstractItemView::MultiSelection);
}

void frmFrequencyType::buildMonthlyPage(QWidget* page) {
    addLabel(this, page, QStringLiteral("lblMonthly"), QStringLiteral("Every"),
             {240, 240, 700, 315});
    txtMonth = numberBox(this, page, QStringLiteral("txtMonth"), {960, 210, 800, 315});
    addLabel(this, page, QStringLiteral("lblMonths"), QStringLiteral("Month(s),"),
             {1860, 240, 1200, 315});
    // OptMthDay chooses the day number in txtMthDay, optMthWeek the ordinal and weekday below it.
    // Add_MouseDown reads OptMthDay alone and takes false to mean the second form.
    OptMthDay = add<forms::OptionButton>(page, QStringLiteral("OptMthDay"), {240, 660, 300, 315});
    addLabel(this, page, QStringLiteral("lblOnThe"), QStringLiteral("On The"), {600, 690, 800, 315},
             0);
    txtMthDay = numberBox(this, page, QStringLiteral("txtMthDay"), {1440, 660, 700, 315});
    addLabel(this, page, QStringLiteral("lblDay"), QStringLiteral("Day."), {2220, 690, 700, 315},
             0);
    optMthWeek =
        add<forms::OptionButton>(page, QStringLiteral("optMthWeek"), {240, 1080, 300, 315});
    addLabel(this, page, QStringLiteral("lblOnThe"), QStringLiteral("On The"),
             {600, 1110, 800, 315}, 1);
    // The index tells the Monthly control from the Yearly one of the same name: cmbWkNum, cmbWeek
    // and lblDay use 0 here and 1 on the Yearly page, and lblOnThe uses 0 and 1 here, 2 and 3
    // there.
    cmbWkNum0 = add<forms::ComboBox>(page, QStringLiteral("cmbWkNum"), {1440, 1080, 1400, 315}, 0);
    cmbWeek0 = add<forms::ComboBox>(page, QStringLiteral("cmbWeek"), {2940, 1080, 1800, 315}, 0);
    addLabel(this, page, QStringLiteral("lblStart"), QStringLiteral("Start Date:"),
             {240, 1530, 1200, 315});
    dtpObject0 =
        add<forms::DatePicker>(page, QStringLiteral("dtpObject"), {1440, 1500, 2000, 315}, 0);
    Add =
        addButton(this, page, QStringLiteral("Add"), QStringLiteral("Add"), {4900, 1060, 900, 360});
    vbRemove = addButton(this, page, QStringLiteral("vbRemove"), QStringLiteral("Remove"),
                         {5880, 1060, 960, 360});
    lsvMonth = addRuleList(this, page, QStringLiteral("lsvMonth"), vbRemove);
    connect(Add, &buttons::StyledButton::MouseDown, this, &frmFrequencyType::Add_MouseDown);
}

void frmFrequencyType::buildYearlyPage(QWidget* page) {
    addLabel(this, page, QStringLiteral("lblYearly"), QStringLiteral("Every"),
             {240, 240, 700, 315});
    txtYear = numberBox(this, page, QStringLiteral("txtYear"), {960, 210, 800, 315});
    txtYear->setText(QStringLiteral("1"));
    addLabel(this, page, QStringLiteral("lblYears"), QStringLiteral("Year(s)."),
             {1860, 240, 1200, 315});
    // optYrDay stands for a month and day number, optYrWeek for an ordinal weekday in a month.
    // Both forms take the month from cmbMonths1.
    optYrDay = add<forms::OptionButton>(page, QStringLiteral("optYrDay"), {240, 660, 300, 315});
    addLabel(this, page, QStringLiteral("lblOnThe"), QStringLiteral("On The"), {600, 690, 800, 315},
             2);
    cmbMonths1 = add<forms::ComboBox>(page, QStringLiteral("cmbMonths"), {1440, 660, 1800, 315}, 1);
    txtYrDay = numberBox(this, page, QStringLiteral("txtYrDay"), {3340, 660, 700, 315});
    addLabel(this, page, QStringLiteral("lblDay"), QStringLiteral("Day."), {4120, 690, 700, 315},
             1);
    optYrWeek = add<forms::OptionButton>(page, QStringLiteral("optYrWeek"), {240, 1080, 300, 315});
    addLabel(this, page, QStringLiteral("lblOnThe"), QStringLiteral("On The"),
             {600, 1110, 800, 315}, 3);
    cmbWkNum1 = add<forms::ComboBox>(page, QStringLiteral("cmbWkNum"), {1440, 1080, 1400, 315}, 1);
    cmbWeek1 = add<forms::ComboBox>(page, QStringLiteral("cmbWeek"), {2940, 1080, 1800, 315}, 1);
    addLabel(this, page, QStringLiteral("lblInMonth"), QStringLiteral("In The Month Of"),
             {4840, 1110, 1900, 315});
    vbAddY = addButton(this, page, QStringLiteral("vbAddY"), QStringLiteral("Add"),
                       {4900, 1500, 900, 360});
    vbRemoveY = addButton(this, page, QStringLiteral("vbRemoveY"), QStringLiteral("Remove"),
                          {5880, 1500, 960, 360});
    // The page has no start date picker; vbAddY_MouseDown starts its rules from today.
    lsvYear = addRuleList(this, page, QStringLiteral("lsvYear"), vbRemoveY);
    connect(vbAddY, &buttons::StyledButton::MouseDown, this, &frmFrequencyType::vbAddY_MouseDown);
}

void frmFrequencyType::buildAsRequiredPage(QWidget* page) {
    txtAsRequired = add<ax::TextBox>(page, QStringLiteral("txtAsRequired"), {240, 360, 6480, 315});
    addLabel(this, page, QStringLiteral("lblAsRequired"),
             QStringLiteral("Note or comment on this frequency type."), {240, 780, 6480, 315});
}

core::RecordControls frmFrequencyType::recordControls() const {
    return core::registerControls(*this);
}

void frmFrequencyType::buildButtons() {
    Xp = add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {120, 7440, 12360, 240});
    const QList<std::pair<QString, QString>> names{
        {QStringLiteral("vbNew"), QStringLiteral("New")},
        {QStringLiteral("vbEdit"), QStringLiteral("Edit")},
        {QStringLiteral("vbDelete"), QStringLiteral("Delete")},
        {QStringLiteral("vbSearch"), QStringLiteral("Search")},
        {QStringLiteral("vbPrint"), QStringLiteral("Print")},
        {QStringLiteral("vbExit"), QStringLiteral("Exit")}};
    // The buttons are made in the order of names and then assigned by position, so a new entry in
    // the middle shifts the indexes below.
    std::vector<buttons::StyledButton*> made;
    made.reserve(static_cast<size_t>(names.size()));
    // Each button is 1440 wide on a step of 1560, which leaves a gap of 120; the sixth starts at
    // 120 + 5 * 1560 = 7920.
    for (int i = 0; i < names.size(); ++i)
        made.push_back(addButton(this, this, names[i].first, names[i].second,
                                 {120 + 1560.0 * i, 7800, 1440, 420}));
    vbNew = made[0];
    vbEdit = made[1];
    vbDelete = made[2];
    vbSearch = made[3];
    vbPrint = made[4];
    vbExit = made[5];
    connect(vbNew, &buttons::StyledButton::MouseDown, this, &frmFrequencyType::vbNew_MouseDown);
    connect(vbEdit, &buttons::StyledButton::MouseDown, this, &frmFrequencyType::vbEdit_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmFrequencyType::vbExit_MouseDown);
    connect(vbDelete, &buttons::StyledButton::MouseDown, this,
            &frmFrequencyType::vbDelete_MouseDown);
    connect(vbSearch, &buttons::StyledButton::MouseDown, this,
            [this] { search::SearchButton(this, kTable, LedgerGrid1); });
    connect(vbPrint, &buttons::StyledButton::MouseDown, this, [this] {
        reports::PrintRegister(this, QStringLiteral("rptFrequency"),
                               search::LastSearch(LedgerGrid1));
    });
}

void frmFrequencyType::Form_Load() {
    // Sets the captions, the weekday list and the engine for the regional settings before the
    // record engine takes over the window.
    ResetFrequencyControls();
    functions_.Init(this);
    // The key is given by the program: after the engine's styling, which unlocks every box.
    box(0)->setLocked(true);
    // The locked key box is left out of the Tab order, as nothing can be typed there.
    ax::Extender(box(0)).setTabStop(false);
    QString sql = kListQuery;
    modDB::PopulateView(this, sql, LedgerGrid1);
}

ax::TextBox* frmFrequencyType::box(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

QString frmFrequencyType::selectedKey() const {
    // The grid's current text serves as the Frequency_Id of the chosen record in the edit query
    // and in the delete.
    return LedgerGrid1->Text();
}

QString frmFrequencyType::LexicalAnalyser(const QString& rule, const QDateTime& start) {
    // The flag is required by the engine's call but is not passed on; callers of this method see
    // the text alone.
    bool invalidDate = false;
    return engine_->LexicalAnalyser(rule, start, invalidDate).text;
}

void frmFrequencyType::ResetFrequencyControls() {
    const regional::RegionalSettings& regional = regional::regionalSettings();
    lstWeek->Clear();
    for (ax::TextBox* one : {txtDays, txtWeeks})
        one->setText(QStringLiteral("1"));
    txtAsRequired->setText({});
    // Built anew at each reset, so the display date format follows the regional settings in force
    // at that time.
    engine_.emplace(regional);
    for (const QString& weekday : weekdayNames(regional))
        lstWeek->AddItem(weekday);
    // The list was filled from Sunday, so index 1 is Monday.
    lstWeek->setSelected(1, true);
    // Pages not yet built have no controls to reset; buildOnFirstShow resets them when they are
    // made.
    if (rulePage(2)) resetMonthlyPage();
    if (rulePage(3)) resetYearlyPage();
    // The captions must stand before a tab is activated, because the switch handler copies the
    // active caption into the type box and currentInputs uses it as the type.
    for (int tab = 0; tab < kTabCaptions.size(); ++tab)
        TabDeck1->setTabCaption(int16_t(tab), kTabCaptions[tab]);
    TabDeck1->setActiveTab(0);
}

void frmFrequencyType::resetMonthlyPage() {
    // Needs the Monthly page to exist, as its controls are used without a null check; both callers
    // make sure of that.
    lsvMonth->ListItems().Clear();
    dtpObject0->setValue(rt::Now());
    for (ax::TextBox* one : {txtMonth, txtMthDay})
        one->setText(QStringLiteral("1"));
    OptMthDay->setValue(true);
    fillWeekdayCombo(cmbWeek0, weekdayNames(regional::regionalSettings()));
    fillOrdinalCombo(cmbWkNum0);
    // The list has just been emptied, so there is no row to remove until one is clicked.
    vbRemove->setEnabled(false);
}

void frmFrequencyType::resetYearlyPage() {
    const regional::RegionalSettings& regional = regional::regionalSettings();
    lsvYear->ListItems().Clear();
    txtYrDay->setText(QStringLiteral("1"));
    optYrDay->setValue(true);
    QStringList months;
    // Only the month name is taken from these dates, so the year has no effect. The names come in
    // the regional language, and the chosen one goes to addYearlyRule as text.
    for (int month = 1; month <= 12; ++month)
        months << regional.format(QDate(2010, month, 1), QStringLiteral("MMMM"));
    fillCombo(cmbMonths1, months);
    cmbMonths1->setListIndex(0);
    fillWeekdayCombo(cmbWeek1, weekdayNames(regional));
    fillOrdinalCombo(cmbWkNum1);
    vbRemoveY->setEnabled(false);
}

RuleInputs frmFrequencyType::currentInputs() const {
    RuleInputs inputs;
    // Inputs are gathered from all the tabs whichever is active, and the type tells
    // ruleInputsProblem and ruleRows which tab is meant.
    inputs.type = TabDeck1->TabCaption(TabDeck1->ActiveTab());
    inputs.daysText = txtDays->Text();
    inputs.weeksText = txtWeeks->Text();
    for (int i = 0; i < lstWeek->ListCount(); ++i)
        if (lstWeek->Selected(i)) inputs.selectedWeekdays << lstWeek->List(i);
    // The list pointer is null until its tab is first shown, and the rows then stay empty. The
    // interval and day boxes of these pages are not read here: they count only once Add has turned
    // them into a row.
    if (lsvMonth) inputs.monthRows = rowsOf(lsvMonth);
    if (lsvYear) inputs.yearRows = rowsOf(lsvYear);
    inputs.remark = txtAsRequired->Text();
    return inputs;
}

void frmFrequencyType::showAddOutcome(const AddOutcome& outcome, ax::TextBox* interval,
                                      ax::TextBox* day) {
    // The message comes before the focus change, so the user returns to the box that needs
    // correcting. Either box may be null, as focus() passes over it; the Yearly page gives no day
    // box.
    if (!outcome.message.isEmpty()) informUser(outcome.message);
    if (outcome.focus == AddOutcome::Focus::Interval) focus(interval);
    if (outcome.focus == AddOutcome::Focus::Day) focus(day);
}

void frmFrequencyType::Add_MouseDown() {
    MonthlyRuleInputs inputs;
    inputs.monthsText = txtMonth->Text();
    inputs.onDay = OptMthDay->Value();
    inputs.dayText = txtMthDay->Text();
    inputs.ordinal = cmbWkNum0->Text();
    inputs.weekday = cmbWeek0->Text();
    // rows is a copy that addMonthlyRule extends when it accepts the rule. Only its last entry is
    // then put in the list view, so the items already there keep their stored dates.
    QList<RuleListRow> rows = rowsOf(lsvMonth);
    const AddOutcome outcome = addMonthlyRule(rows, inputs, dtpObject0->Value().date(), *engine_);
    if (outcome.added) appendRow(lsvMonth, rows.back());
    showAddOutcome(outcome, txtMonth, txtMthDay);
}

void frmFrequencyType::vbAddY_MouseDown() {
    YearlyRuleInputs inputs;
    inputs.yearsText = txtYear->Text();
    inputs.onDate = optYrDay->Value();
    inputs.monthName = cmbMonths1->Text();
    inputs.dayText = txtYrDay->Text();
    inputs.ordinal = cmbWkNum1->Text();
    inputs.weekday = cmbWeek1->Text();
    QList<RuleListRow> rows = rowsOf(lsvYear);
    // The start is today's date, where the Monthly page uses the one picked in dtpObject0.
    const AddOutcome outcome = addYearlyRule(rows, inputs, rt::Now().date(), *engine_);
    if (outcome.added) appendRow(lsvYear, rows.back());
    showAddOutcome(outcome, txtYear, nullptr);
}

bool frmFrequencyType::ValidateFrequencyRules() {
    // Sets the type from the active tab again just before saving, so that text typed into the box
    // cannot disagree with the rules that are stored.
    box(2)->setText(TabDeck1->TabCaption(TabDeck1->ActiveTab()));
    const QString problem = ruleInputsProblem(currentInputs());
    // The result reads the opposite way to the name: false means that the inputs are in order,
    // true that a problem was shown and the caller must stop.
    if (problem.isEmpty()) return false;
    informUser(problem);
    return true;
}

bool frmFrequencyType::SaveFrequencyDetails(int frequencyId) {
    // The maintenance:: prefix is needed, since the plain name would find this member. ruleRows is
    // evaluated before the call, so a rule that the engine cannot compute raises before this call
    // writes a detail row.
    return maintenance::SaveFrequencyDetails(frequencyId,
                                             ruleRows(currentInputs(), rt::Now(), *engine_));
}

bool frmFrequencyType::RebuildFrequencyDetails(int frequencyId) {
    // Works as SaveFrequencyDetails does, for a type that already has rules; the rows are again
    // computed from the tabs as they stand and from the current time.
    return maintenance::RebuildFrequencyDetails(frequencyId,
                                                ruleRows(currentInputs(), rt::Now(), *engine_));
}

void frmFrequencyType::vbNew_MouseDown() {
    // One button serves two steps. With the caption "Save" the rules are checked and a problem
    // ends the click before anything is written; otherwise a new entry begins and the previous
    // inputs are cleared first.
    if (vbNew->Caption() == QLatin1String("Save")) {
        if (ValidateFrequencyRules()) return;
    } else {
        ResetFrequencyControls();
    }
    // First and last index of the txtObject boxes that belong to the record: id, name and type.
    int16_t first = 0, last = 2;
    bool saved = false, enteredNew = false;
    functions_.NewButton(
        this, first, last, kTable, kKeyField,
        QStringLiteral("select Max(") + kKeyField + QStringLiteral(")  as Maximum from ") + kTable,
        0, {}, saved, false, {}, {}, LedgerGrid1, nullptr, false, {}, {}, enteredNew);
    // Tested after the call, because NewButton may change the caption. "New" means that no entry
    // is open, so the tabs are cleared; while it still reads "Save" the inputs stay for the user
    // to continue.
    if (vbNew->Caption() == QLatin1String("New")) ResetFrequencyControls();
}

void frmFrequencyType::vbEdit_MouseDown() {
    // The check applies to the "Update" step alone; a click on "Edit" goes straight to the record
    // engine with the loaded rules untouched.
    if (vbEdit->Caption() == QLatin1String("Update") && ValidateFrequencyRules()) return;
    int16_t first = 0, last = 2;
    // For a chosen key of 7 the query reads: select * from tblFrequency where Frequency_Id=7.
    functions_.EditButton(this, first, last,
                          QStringLiteral("select * from ") + kTable + QStringLiteral(" where ") +
                              kKeyField + QLatin1Char('=') + selectedKey(),
                          kListQuery, {}, {}, LedgerGrid1, nullptr, false, {});
    // Back at "Edit" no change is open and the tabs return to their defaults; at "Update" the
    // rules being edited must remain.
    if (vbEdit->Caption() == QLatin1String("Edit")) ResetFrequencyControls();
}

void frmFrequencyType::vbExit_MouseDown() {
    // The caption is read before ExitButton runs, as that call may change it. Only a cancelled
    // entry clears the tabs.
    if (vbExit->Caption() == QLatin1String("Cancel")) ResetFrequencyControls();
    functions_.ExitButton(this, 0, 0, nullptr, LedgerGrid1, {}, {}, false);
}

void frmFrequencyType::vbDelete_MouseDown() {
    // The tabs are cleared only when DeleteButton reports true; otherwise the record's rules stay
    // in view.
    if (functions_.DeleteButton(this, {kTable, kKeyField, selectedKey()}, kListQuery, LedgerGrid1,
                                {}))
        ResetFrequencyControls();
}

void frmFrequencyType::LedgerGrid1_Click() {
    // The record has to be loaded first, because ReloadFrequencyDetails takes the id and type from
    // the text boxes it fills. When loading fails, the tabs are left as they are.
    if (modFunctioins::LoadSelectedRecord(this, kTable, kKeyField, {}, LedgerGrid1))
        ReloadFrequencyDetails();
}

void frmFrequencyType::ReloadFrequencyDetails() {
    // Passing the text through a number means that the queries below receive a whole number
    // whatever the box holds.
    const QString id = QString::number(qint64(rt::Val(box(0)->Text())));
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(
            QStringLiteral("select * from tblFreqDetail where frequency_id=") + id, rs) ||
        rs->EOF_())
        return;
    // Copied before a tab is activated, because the switch handler writes to the same box.
    const QString type = box(2)->Text();
    const QString firstDetail = (*rs)[QStringLiteral("Detail")].Value().toString();
    namespace ft = frequency_type;
    if (type == ft::Daily) {
        txtDays->setText(rt::Str(numberAt(firstDetail, 6)));
        TabDeck1->setActiveTab(0);
    } else if (type == ft::Weekly) {
        txtWeeks->setText(rt::Str(numberAt(firstDetail, 6)));
        // Clears the selection first, as a reset leaves Monday selected and an earlier record may
        // have left other days.
        for (int i = 0; i < lstWeek->ListCount(); ++i)
            lstWeek->setSelected(i, false);
        // A weekly type keeps one detail row for each weekday. The record set still stands on its
        // first row, so the loop includes the row that gave the interval.
        for (; !rs->EOF_(); rs->MoveNext()) {
            const QString detail = (*rs)[QStringLiteral("Detail")].Value().toString();
            // Adding 4 skips the four characters of " On ", so a detail ending in " On Monday"
            // leaves "Monday". A name that matches no entry in the list selects nothing.
            const QString weekday = rt::Trim(textFrom(detail, positionOf(detail, u" On ") + 4));
            for (int i = 0; i < lstWeek->ListCount(); ++i) {
                if (lstWeek->List(i) != weekday) continue;
                lstWeek->setSelected(i, true);
                break;
            }
        }
        TabDeck1->setActiveTab(1);
    } else if (type == ft::Monthly || type == ft::Yearly) {
        const bool monthly = type == ft::Monthly;
        // Must come before the list pointer is taken, which is null until the page exists.
        // Building the page also resets it, so the rows have to be filled in afterwards.
        TabDeck1->setActiveTab(monthly ? 2 : 3);  // the page made if it is not yet
        forms::ListView* list = monthly ? lsvMonth : lsvYear;
        QString sql = QStringLiteral("select * from tblFreqDetail  where frequency_id=") + id;
        modDB::PopulateView(this, sql, list);
        // Follows PopulateView at once, with the same query, because the dates are matched to the
        // rows just listed.
        keepStoredDates(list, sql);
        fitRuleColumns(list);
    } else if (type == ft::AsRequired) {
        txtAsRequired->setText(firstDetail);
        TabDeck1->setActiveTab(4);
    }
    modDB::CloseRecordset(rs);
}

}  // namespace maintenance
