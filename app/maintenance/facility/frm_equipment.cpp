/*
 * Runs the window that lists facilities and, for the one chosen, its maintenance activities and
 * maintenance log on two further tabs. The constructor builds the pages and the button row, then
 * Form_Load fills the facility grid. Choosing a row there runs LedgerGrid1_Click, which loads the
 * record boxes and enables the other tabs. The id in the first record box is the state that ties
 * the pages together, and facilityId() reads it afresh on each call. BeforeTabSwitch fills the
 * activity or log grid as the user moves to that tab.
 */
#include "maintenance/facility/frm_equipment.h"

#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/lookup/lookup.h"
#include "core/records/chosen_row.h"
#include "core/sql_text.h"
#include "forms/data_combo.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/frm_mlog.h"
#include "maintenance/facility/window_building_blocks.h"
#include "reports/show_report.h"
#include "runtime/convert.h"
#include "runtime/doevents.h"
#include "search/search_engine.h"
#include "search/search_handover.h"
#include "tabs/tab_deck.h"

namespace maintenance {
namespace {

const QString kFacilityTable = QStringLiteral("tblFacility");
const QString kFacilityKey = QStringLiteral("Facility_Id");
const QString kFacilityList = QStringLiteral("select * from QryFacility");

// A box with its label (and alert icon) on one line of a record frame.
ax::TextBox* addField(forms::Form* window, QWidget* frame, const QString& boxName,
                      const QString& labelName, const QString& alertName, int index,
                      const QString& caption, const QString& tag, QRectF labelTwips,
                      QRectF boxTwips) {
    addLabel(window, frame, labelName, caption, labelTwips, index);
    auto* box = window->add<ax::TextBox>(frame, boxName, boxTwips, index);
    ax::Extender(box).setTag(tag);
    // An empty alert name means no icon. Otherwise it sits 60 twips to the right of the box: a box
    // at 2460 that is 2880 wide ends at 5340, so its icon spans 5400 to 5700, the full width of
    // frmObject.
    if (!alertName.isEmpty())
        addAlert(window, frame, alertName,
                 {boxTwips.right() + 60, boxTwips.top(), 300, boxTwips.height()}, index);
    return box;
}

}  // namespace

frmEquipment::frmEquipment() : Form(QStringLiteral("frmEquipment")) {
    setCaption(QStringLiteral("Facilties And Equipments"));
    setClientSize(12840, 8760);
    auto* heading = addLabel(this, this, QStringLiteral("lblDesc"),
                             QStringLiteral("Facility And Equipments"), {120, 60, 8000, 480});
    heading->setFont(ax::Font::create(QStringLiteral("Calibri"), 16, true));
    // One callback serves all three tabs: the tab number is both the index of the frmPage control
    // and the choice of what to build on it.
    TabDeck1 = addTabDeck(this, QStringLiteral("TabDeck1"), {120, 600, 12600, 6720}, 3,
                          [this](tabs::TabDeck* deck, int tab) {
                              auto* page = add<forms::Frame>(deck, QStringLiteral("frmPage"),
                                                             {120, 420, 12360, 6180}, tab);
                              if (tab == 0) buildFacilityPage(page);
                              if (tab == 1) buildActivityPage(page);
                              if (tab == 2) buildLogPage(page);
                          });
    connect(TabDeck1, &tabs::TabDeck::BeforeTabSwitch, this,
            [this](int16_t tab, bool&) { BeforeTabSwitch(tab); });
    // This creates frmNEDS, which BeforeTabSwitch shows or hides, so it has to run before the
    // first tab switch.
    buildButtons();
}

void frmEquipment::buildFacilityPage(QWidget* page) {
    frmObject = add<forms::Frame>(page, QStringLiteral("frmObject"), {120, 120, 5700, 3000});
    const QStringList captions{QStringLiteral("Facility Id"),
                               QStringLiteral("Facility Description"),
                               QStringLiteral("Location Id"), QStringLiteral("Category Id")};
    for (int i = 0; i < 4; ++i) {
        // Lines are 660 twips apart, at 240, 900, 1560 and 2220. The last two hold ids that go
        // with a name, so their boxes are narrower and start further right, leaving room for the
        // name boxes added below.
        const double top = 240 + 660.0 * i;
        const double left = i < 2 ? 2460 : 4440;
        auto* text =
            addField(this, frmObject, QStringLiteral("txtObject"), QStringLiteral("lblObject"),
                     QStringLiteral("imgAlert"), i, captions[i],
                     i == 0 ? QStringLiteral("AUTO") : QStringLiteral("Required"),
                     {i < 2 ? 120.0 : 2820.0, top, i < 2 ? 2280.0 : 1560.0, 315},
                     {left, top, i < 2 ? 2880.0 : 840.0, 315});
        connect(text, &ax::TextBox::GotFocus, this,
                [this, i] { modFunctioins::HighlightTextBox(this, i, i); });
        connect(text, &ax::TextBox::LostFocus, this,
                [this, i] { modFunctioins::UnhighlightTextBox(this, i, i); });
        if (i == 0)
            connect(text, &ax::TextBox::KeyPress, this, [text](int& key) {
                // The id is not for typing: the first key press locks the box, and zeroing the key
                // discards the character that caused it.
                text->setLocked(true);
                key = 0;
            });
    }
    const QStringList names{QStringLiteral("Location"), QStringLiteral("Category")};
    // Counting from 2 gives each name box the same index as the id box on its line.
    // xtxtObject_KeyUp and namesToIds depend on that pairing; only the captions are counted from
    // 0, hence i - 2.
    for (int i = 2; i < 4; ++i) {
        const double top = 240 + 660.0 * i;
        auto* name =
            addField(this, frmObject, QStringLiteral("xtxtObject"), QStringLiteral("xlblObject"),
                     {}, i, names[i - 2], QStringLiteral("Required"), {120, top, 1200, 315},
                     {1320, top, 1440, 315});
        connect(name, &ax::TextBox::KeyUp, this,
                [this, i](int& keyCode, int&) { xtxtObject_KeyUp(i, keyCode); });
    }
    LedgerGrid1 =
        add<grid::LedgerGrid>(page, QStringLiteral("LedgerGrid1"), {5880, 120, 6360, 5880});
    core::FollowChosenRow(this, LedgerGrid1, [this] { LedgerGrid1_Click(); });
    connect(LedgerGrid1, &grid::LedgerGrid::DblClick, this, [this] { TabDeck1->setActiveTab(1); });
}

void frmEquipment::buildLogPage(QWidget* page) {
    LedgerGrid3 =
        add<grid::LedgerGrid>(page, QStringLiteral("LedgerGrid3"), {120, 120, 12120, 5160});
    addLabel(this, page, QStringLiteral("lblLogHint"),
             QStringLiteral("Double Click an item to view it's maintainance report."),
             {120, 5400, 6000, 315});
    vbSearchx = addButton(this, page, QStringLiteral("vbSearchx"), QStringLiteral("Search"),
                          {8400, 5340, 1800, 420});
    vbPrintX = addButton(this, page, QStringLiteral("vbPrintX"), QStringLiteral("Print"),
                         {10320, 5340, 1800, 420});
    connect(LedgerGrid3, &grid::LedgerGrid::DblClick, this, &frmEquipment::LedgerGrid3_DblClick);
    // The log lists one facility's entries; its search keeps to them.
    connect(vbSearchx, &buttons::StyledButton::MouseDown, this, [this] {
        // The condition is built at each click, so the search follows the facility shown at that
        // moment and not the one shown when the page was built.
        search::SearchButtonX(
            this, {QStringLiteral("*"), QStringLiteral("qryMLog"), ofFacility("facility_id")},
            LedgerGrid3);
    });
    connect(vbPrintX, &buttons::StyledButton::MouseDown, this, [this] {
        reports::PrintRegister(this, QStringLiteral("rptMaintLog"), ofFacility("facility_id"));
    });
}

core::RecordControls frmEquipment::recordControls() const {
    return core::registerControls(*this);
}

void frmEquipment::buildButtons() {
    frmNEDS = add<forms::Frame>(QStringLiteral("frmNEDS"), {120, 7440, 12600, 1200});
    Xp = add<buttons::XP_ProgressBar>(frmNEDS, QStringLiteral("Xp"), {120, 120, 12360, 240});
    const QStringList captions{QStringLiteral("New"),    QStringLiteral("Edit"),
                               QStringLiteral("Delete"), QStringLiteral("Search"),
                               QStringLiteral("Exit"),   QStringLiteral("Print")};
    std::vector<buttons::StyledButton*> made;
    made.reserve(static_cast<size_t>(captions.size()));
    // The control name is "vb" plus the caption, so "New" gives vbNew. A step of 2040 with a width
    // of 1920 leaves 120 twips between buttons.
    for (int i = 0; i < captions.size(); ++i)
        made.push_back(addButton(this, frmNEDS, QStringLiteral("vb") + captions[i], captions[i],
                                 {120 + 2040.0 * i, 540, 1920, 480}));
    // These positions follow the order of captions; reordering that list without changing them
    // would connect buttons to the wrong handlers.
    vbNew = made[0];
    vbEdit = made[1];
    vbDelete = made[2];
    vbSearch = made[3];
    vbExit = made[4];
    vbPrint = made[5];
    connect(vbNew, &buttons::StyledButton::MouseDown, this, &frmEquipment::vbNew_MouseDown);
    connect(vbEdit, &buttons::StyledButton::MouseDown, this, &frmEquipment::vbEdit_MouseDown);
    connect(vbDelete, &buttons::StyledButton::MouseDown, this, &frmEquipment::vbDelete_MouseDown);
    connect(vbSearch, &buttons::StyledButton::MouseDown, this, &frmEquipment::vbSearch_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmEquipment::vbExit_MouseDown);
    connect(vbPrint, &buttons::StyledButton::MouseDown, this, &frmEquipment::vbPrint_MouseDown);
}

void frmEquipment::Form_Load() {
    // Spaces become underscores, so a caption such as "Start Date" gives the tag "Start_Date".
    for (ax::Label* label : modFunctioins::labelsOf(this, QStringLiteral("lblObjectx")))
        ax::Extender(label).setTag(label->Caption().replace(QLatin1Char(' '), QLatin1Char('_')));
    TabDeck1->setTabCaption(0, QStringLiteral("Facilities"));
    TabDeck1->setTabCaption(1, QStringLiteral("Maintainance Activity"));
    TabDeck1->setTabCaption(2, QStringLiteral("Maintainance Log"));
    // No facility has been chosen yet; LedgerGrid1_Click enables both tabs once one has been
    // found.
    TabDeck1->setTabEnabled(1, false);
    TabDeck1->setTabEnabled(2, false);
    TabDeck1->setActiveTab(0);
    functions_.Init(this);
    // A filter set before loading has been waiting in strFilter_. It serves this one fill and is
    // then cleared, so it does not narrow a later one.
    fillFacilities(strFilter_);
    strFilter_.clear();
}

void frmEquipment::setStrFilter(const QString& filter) {
    strFilter_ = filter;
    // Before loading, the filter is only stored and Form_Load applies it; afterwards it takes
    // effect at once.
    if (!isLoaded()) return;
    fillFacilities(strFilter_);
    strFilter_.clear();
}

void frmEquipment::fillFacilities(const QString& filter) {
    // The filter is appended as it stands, so it must bring its own leading space and "where". An
    // empty filter lists every row of QryFacility.
    QString sql = kFacilityList + filter;
    modDB::PopulateView(this, sql, LedgerGrid1);
}

ax::TextBox* frmEquipment::box(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

ax::TextBox* frmEquipment::boxX(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObjectx"), index);
}

ax::TextBox* frmEquipment::nameBox(int index) const {
    return control<ax::TextBox>(QStringLiteral("xtxtObject"), index);
}

// Gives the field of the first row as text. A failed query, an empty result and a Null value all
// come back as an empty string, so callers cannot tell them apart.
QString frmEquipment::firstText(const QString& sql, const QString& field) {
    modDB::RecordsetPtr rs;
    QString text;
    if (modDB::OpenRecordset(sql, rs) && !rs->EOF_()) text = (*rs)[field].Value().toString();
    modDB::CloseRecordset(rs);
    return text;
}

QString frmEquipment::facilityId() const {
    const QString text = rt::Trim(box(0)->Text());
    // Going through a number means only a whole number is ever appended to a query. A blank box
    // gives an empty string, not "0", and callers test for that to learn that no facility is
    // shown.
    return text.isEmpty() ? QString() : QString::number(qint64(rt::Val(text)));
}

// Takes back what a successful LedgerGrid1_Click sets, so names and tabs of an earlier facility do
// not linger.
void frmEquipment::facilityReset() {
    nameBox(2)->setText({});
    nameBox(3)->setText({});
    TabDeck1->setTabEnabled(1, false);
    TabDeck1->setTabEnabled(2, false);
}

void frmEquipment::LedgerGrid1_Click() {
    // Has to come first: facilityId() below reads the id box that this call loads.
    modFunctioins::LoadSelectedRecord(this, kFacilityTable, kFacilityKey, {}, LedgerGrid1);
    modDB::RecordsetPtr rs;
    const QString id = facilityId();
    // The activity and log pages belong to the facility shown; none shows without one.
    if (!id.isEmpty() &&
        modDB::OpenRecordset(
            QStringLiteral("select location,Category  from qryFacility where Facility_id=") + id,
            rs) &&
        !rs->EOF_()) {
        nameBox(2)->setText((*rs)[QStringLiteral("location")].Value().toString());
        nameBox(3)->setText((*rs)[QStringLiteral("Category")].Value().toString());
        TabDeck1->setTabEnabled(1, true);
        TabDeck1->setTabEnabled(2, true);
    } else {
        facilityReset();
    }
    modDB::CloseRecordset(rs);
}

void frmEquipment::xtxtObject_KeyUp(int index, int& keyCode) {
    if (index != 2 && index != 3) return;
    const bool location = index == 2;
    const QString column = location ? QStringLiteral("Location") : QStringLiteral("Category");
    // For index 3 and a length of 2 this gives "select Category_Id,Category from tblCategory where
    // substr(Category,1,2)  ='". It ends in an open quote, so the text to compare and the closing
    // quote still have to follow.
    QString head = QStringLiteral("select %1_Id,%1 from tbl%1 where substr(%1,1,%2)  ='")
                       .arg(column)
                       .arg(core::SqlLength(nameBox(index)->Text()));
    QString suffix = QStringLiteral(" ");
    try {
        modFunctioins::ShowLookup(this, nameBox(index), head, column, 20, 230, keyCode, false,
                                  box(index), suffix, true, true, false);
    } catch (const rt::RuntimeError&) {
        // the pop-up is a help to typing; the name can still be typed in full
    }
}

void frmEquipment::namesToIds() {
    const QString location =
        firstText(QStringLiteral("select location_id from tblLocation where location=") +
                      core::SqlQuote(nameBox(2)->Text()),
                  QStringLiteral("location_id"));
    // Set even when nothing was found, so an unknown location name empties the id box instead of
    // leaving the former id. The method then stops before it looks up the category.
    box(2)->setText(location);
    if (location.isEmpty()) return;
    box(3)->setText(
        firstText(QStringLiteral("select Category_id from tblCategory where Category=") +
                      core::SqlQuote(nameBox(3)->Text()),
                  QStringLiteral("Category_id")));
}

void frmEquipment::BeforeTabSwitch(int16_t newTab) {
    if (newTab == 1) {
        modFunctioins::ClearTextBoxes(
            modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx")), this);
        modFunctioins::SetButtonStates(
            this, frmObjectx, LedgerGrid2,
            modFunctioins::textBoxesOf(this, QStringLiteral("txtObjectx")));
        // DoEvents runs pending events, and one of them may destroy this window. The QPointer then
        // turns null, and it is tested before facilityId() because no member may be touched after
        // that.
        QPointer<frmEquipment> alive(this);
        rt::DoEvents();
        if (!alive || facilityId().isEmpty()) return;
        QString sql = activitiesQuery();
        modDB::PopulateView(this, sql, LedgerGrid2);
    } else if (newTab == 2) {
        modDB::PopulateView(this,
                            search::ListQuery{QStringLiteral("*"), QStringLiteral("qrymLog"),
                                              ofFacility(QStringLiteral("Facility_Id"))}
                                .sql(),
                            LedgerGrid3);
    } else {
        modFunctioins::SetButtonStates(this, frmObject, LedgerGrid1);
        // The same guard as for the activity tab: frmNEDS is used below, so the method must leave
        // if the window has gone.
        QPointer<frmEquipment> alive(this);
        rt::DoEvents();
        if (!alive) return;
    }
    // The log page has its own Search and Print buttons, so the shared button row is hidden there.
    frmNEDS->setVisible(newTab != 2);
}

void frmEquipment::LedgerGrid3_DblClick() {
    auto* log = qobject_cast<frmMlog*>(forms::Forms::get(QStringLiteral("frmMlog")));
    // The cast gives null when the registry's form is not a frmMlog, and the double click then
    // does nothing.
    if (!log) return;
    log->strFacilityDescription = box(1)->Text();
    // By position: the log's columns are fixed, facility_id first, maintainance_id second.
    log->intFacilityId = qint64(rt::Val(LedgerGrid3->Text()));
    log->intMaintainanceId = LedgerGrid3->model().CellValue(LedgerGrid3->Row(), 1).toLongLong();
    // The facility and maintenance ids are set before this call because a modal Show returns only
    // after the log window is closed.
    log->Show(forms::vbModal, this);
}

}  // namespace maintenance
