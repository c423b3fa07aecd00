/*
 * Builds and runs a record window from one ReferenceTable description. The constructor lays out a
 * label, an entry box and an alert picture for each described field, then a grid, six buttons and
 * a progress bar. Loading copies the table and key names into the members the handlers read,
 * prepares the record engine and fills the grid. A chosen row is identified by the grid's text,
 * which serves as its key, and its record is loaded into the boxes. The buttons pass table, key
 * and grid on to the engine, while a double-click turns a box's value into the filter of another
 * register.
 */
#include "registers/reference_window.h"

#include "activex/extender.h"
#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "com/dispatch.h"
#include "core/data/view_fillers.h"
#include "core/records/alert_picture.h"
#include "core/records/chosen_row.h"
#include "core/records/mod_functions.h"
#include "core/shell/privileges.h"
#include "core/sql_text.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "forms/msgbox.h"
#include "gdi/picture.h"
#include "grid/ledger_grid.h"
#include "report/composer.h"
#include "reports/show_report.h"
#include "runtime/convert.h"
#include "search/search_engine.h"
#include "search/search_handover.h"

namespace registers {

namespace {

// A box is 345 high, so this step leaves 175 free between one box and the next.
constexpr double kRow = 520;  // twips between entry rows

}  // namespace

// The Form base is initialised before table_, so it reads the window name before the description
// is moved out of the parameter. From there on only table_ holds the description.
ReferenceWindow::ReferenceWindow(ReferenceTable table)
    : Form(table.windowName), table_(std::move(table)) {
    setCaption(table_.caption);
    setBackColor(table_.backColor);
    buildControls();
}

ax::TextBox* ReferenceWindow::box(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

void ReferenceWindow::buildControls() {
    const double frameHeight = 360 + kRow * double(table_.boxes.size());
    // Two boxes give a frame of 360 + 2 * 520 = 1400, so the 3900 floor applies and the height is
    // 4900. Four boxes give 2440 and a height of 4940. In both cases the progress bar ends at
    // 4885, inside the window.
    setClientSize(9600, std::max(3900.0, 1500 + frameHeight) + 1000);

    auto* heading = add<ax::Label>(QStringLiteral("lblDesc"), {600, 120, 5000, 420});
    heading->setCaption(table_.heading);
    heading->Font()->setSize(16);
    heading->Font()->setBold(true);
    heading->setBackStyle(ax::vbTransparent);
    const gdi::Picture emblem = gdi::Picture::fromImage(report::defaultEmblem(64));
    // The right emblem ends at 9060 + 420 = 9480, which leaves the same 120 margin as on the left
    // of the 9600 wide window.
    for (const auto& [name, left] : {std::pair{"Image1", 120.0}, std::pair{"Image2", 9060.0}}) {
        auto* image = add<ax::Image>(QString::fromLatin1(name), {left, 120, 420, 420});
        image->setStretch(true);
        image->setPicture(emblem);
    }

    frmObject = add<forms::Frame>(QStringLiteral("frmObject"), {120, 700, 4500, frameHeight});
    for (size_t i = 0; i < table_.boxes.size(); ++i) {
        // The position in table_.boxes becomes the control index of label, box and alert picture
        // alike, so one number finds all three. The first box sits at 300, the second at 820.
        const int index = int(i);
        const double top = 300 + kRow * double(i);
        auto* label = add<ax::Label>(frmObject, QStringLiteral("lblObject"),
                                     {120, top + 30, 1600, 285}, index);
        label->setCaption(table_.boxes[i].label);
        label->setBackStyle(ax::vbTransparent);
        auto* text =
            add<ax::TextBox>(frmObject, QStringLiteral("txtObject"), {1760, top, 2300, 345}, index);
        text->setMaxLength(50);
        text->Font()->setName(QStringLiteral("Calibri"));
        ax::Extender(text).setTag(table_.boxes[i].tag);
        if (i == 0) text->setBackColor(0xDCFCFC);
        auto* alert = add<ax::Image>(frmObject, QStringLiteral("imgAlert"),
                                     {4120, top + 60, 240, 240}, index);
        alert->setStretch(true);
        alert->setPicture(modFunctioins::AlertPicture());
        alert->setVisible(false);
        // The index is captured by value because the handler runs long after this loop's variable
        // is gone.
        connect(text, &ax::TextBox::GotFocus, this, [this, index] { txtObject_GotFocus(index); });
        connect(text, &ax::TextBox::LostFocus, this, [this, index] { txtObject_LostFocus(index); });
    }

    // The grid starts level with the frame and is never shorter than it. Its 3200 floor holds up
    // to five boxes (frame 2960); a sixth would make the frame 3480 and the grid would grow with
    // it.
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"),
                                        {4740, 700, 4740, std::max(3200.0, frameHeight)});
    core::FollowChosenRow(this, LedgerGrid1, [this] { LedgerGrid1_Click(); });
    connect(LedgerGrid1, &grid::LedgerGrid::DblClick, this, &ReferenceWindow::LedgerGrid1_DblClick);

    const double buttonsTop = 700 + std::max(3200.0, frameHeight) + 200;
    // Each entry refers to the member pointer itself, so the loop below fills vbNew, vbEdit and
    // the rest. The order of the entries is the order of the buttons from left to right.
    struct ButtonSpec {
        buttons::StyledButton*& button;
        const char* name;
        const char* caption;
        void (ReferenceWindow::*handler)();
    } specs[] = {
        {vbNew, "vbNew", "New", &ReferenceWindow::vbNew_MouseDown},
        {vbEdit, "vbEdit", "Edit", &ReferenceWindow::vbEdit_MouseDown},
        {vbDelete, "vbDelete", "Delete", &ReferenceWindow::vbDelete_MouseDown},
        {vbSearch, "vbSearch", "Search", &ReferenceWindow::vbSearch_MouseDown},
        {vbPrint, "vbPrint", "Print", &ReferenceWindow::vbPrint_MouseDown},
        {vbExit, "vbExit", "Exit", &ReferenceWindow::vbExit_MouseDown},
    };
    double left = 120;
    for (const ButtonSpec& b : specs) {
        b.button =
            add<buttons::StyledButton>(QString::fromLatin1(b.name), {left, buttonsTop, 1460, 420});
        b.button->setCaption(QString::fromLatin1(b.caption));
        // Copied out of the entry because specs is a local array, while the connection lives on
        // after this function returns.
        const auto handler = b.handler;
        // Every button acts on the press of any mouse button.
        connect(b.button, &buttons::StyledButton::MouseDown, this,
                [this, handler](int16_t&, int16_t&, float&, float&) { (this->*handler)(); });
        // A width of 1460 plus a gap of 120. The sixth button starts at 120 + 5 * 1580 = 8020 and
        // ends at 9480, in line with the right edge of the grid.
        left += 1580;
    }
    Xp = add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {120, buttonsTop + 560, 9360, 225});
}

core::RecordControls ReferenceWindow::recordControls() const {
    return core::registerControls(*this);
}

// The grid query, the row loading and the button handlers read these two strings, so they must be
// set before the grid is filled.
void ReferenceWindow::InitTableInfo() {
    strTableName = table_.table;
    strKeyField = table_.keyField;
}

// The locking is done here and not in the constructor because keyLocked is virtual: while the base
// is being constructed, a derived window's answer would not be used, and the Yes/No box of
// frmServices would stay open. A second call keeps the engine and runs Init and the locking again.
void ReferenceWindow::initFunctions() {
    if (!objFunctions) objFunctions = std::make_unique<core::BasicFunctions>();
    objFunctions->Init(this);
    // After the engine's styling, which unlocks every box: no key, paste or Tab reaches them.
    for (int index = 0; index <= lastIndex(); ++index)
        if (keyLocked(index)) {
            box(index)->setLocked(true);
            ax::Extender(box(index)).setTabStop(false);
        }
}

void ReferenceWindow::fillGrid() {
    QString sql = wholeTable();
    modDB::PopulateView(this, sql, LedgerGrid1);
}

void ReferenceWindow::Form_Load() {
    InitTableInfo();
    initFunctions();
    fillGrid();
}

QString ReferenceWindow::wholeTable() const {
    return QStringLiteral("select * from ") + strTableName;
}

// Edit puts this after "=" in its statement, so the grid's text has to be turned into an SQL
// literal first.
QString ReferenceWindow::selectedKey() const {
    return core::SqlKeyLiteral(LedgerGrid1->Text());
}

void ReferenceWindow::LedgerGrid1_Click() {
    modFunctioins::LoadSelectedRecord(this, strTableName, strKeyField, QString(), LedgerGrid1);
}

// Takes the filter value from the entry boxes, not from the grid, so the record of the chosen row
// must already be loaded into them. Categories and locations are matched by name from box 1,
// departments by key from box 0.
void ReferenceWindow::LedgerGrid1_DblClick() {
    QString target;
    QString filter;
    switch (table_.drillDown) {
        case DrillDown::None:
            return;
        case DrillDown::FacilitiesOfCategory:
            target = QStringLiteral("frmEquipment");
            // The leading blank lets the clause follow a statement directly. Quoting doubles an
            // apostrophe: O'Brien kits becomes where category='O''Brien kits'.
            filter = QStringLiteral(" where category=") + core::SqlQuote(box(1)->Text());
            break;
        case DrillDown::FacilitiesOfLocation:
            target = QStringLiteral("frmEquipment");
            filter = QStringLiteral(" where location=") + core::SqlQuote(box(1)->Text());
            break;
        case DrillDown::StaffOfDepartment:
            target = QStringLiteral("frmStaff");
            filter = QStringLiteral(" where department_id=") + core::SqlKeyLiteral(box(0)->Text());
            break;
    }
    // The register opened here is the one its menu item opens: the same privilege guards it.
    if (shell::IsWindowDenied(target)) return;
    // Made without its load, which reads the filter.
    forms::Form* window = forms::Forms::instance(target);
    if (!window) {
        forms::MsgBox(QStringLiteral("The window ") + target + QStringLiteral(" is not available."),
                      forms::vbExclamation);
        return;
    }
    try {
        // Set by property name, so this window needs no knowledge of the register's class, but the
        // register must expose a property called strFilter. It has to be set before Show, and a
        // runtime error from either call ends in a message with its description and number.
        com::SetProperty(window, QStringLiteral("strFilter"), filter);
        window->Show(forms::vbModal);
    } catch (const rt::RuntimeError& e) {
        forms::MsgBox(e.description() + rt::Str(e.number()), forms::vbExclamation);
    }
}

void ReferenceWindow::txtObject_GotFocus(int index) {
    modFunctioins::HighlightTextBox(this, index, index);
}

void ReferenceWindow::txtObject_LostFocus(int index) {
    modFunctioins::UnhighlightTextBox(this, index, index);
}

// Serves both presses of the button: the first opens a new entry and the caption turns to Save,
// the second stores it. The engine keeps track of which one it is; the two flags here are dropped
// on return.
void ReferenceWindow::vbNew_MouseDown() {
    int16_t first = 0;
    int16_t last = lastIndex();
    bool saved = false;
    bool enteredNew = false;
    objFunctions->NewButton(this, first, last, strTableName, strKeyField, QString(), 0, QString(),
                            saved, false, {}, {}, LedgerGrid1, nullptr, false, {}, QString(),
                            enteredNew);
}

void ReferenceWindow::vbEdit_MouseDown() {
    int16_t first = 0;
    int16_t last = lastIndex();
    // The first statement picks the chosen record, for example select * from tblLocation where
    // Location_Id=2, and the second is the whole table.
    objFunctions->EditButton(
        this, first, last,
        wholeTable() + QStringLiteral(" where ") + strKeyField + QLatin1Char('=') + selectedKey(),
        wholeTable(), {}, {}, LedgerGrid1, nullptr, false, {});
}

// Passes the key as the grid's plain text, unlike Edit, which builds the literal itself.
void ReferenceWindow::vbDelete_MouseDown() {
    objFunctions->DeleteButton(this, {strTableName, strKeyField, LedgerGrid1->Text()}, wholeTable(),
                               LedgerGrid1, {});
}

void ReferenceWindow::vbSearch_MouseDown() {
    search::SearchButton(this, strTableName, LedgerGrid1);
}

// The same button reads Cancel while a record is being entered, so this handler also ends an entry
// without saving.
void ReferenceWindow::vbExit_MouseDown() {
    objFunctions->ExitButton(this, 0, lastIndex(), nullptr, LedgerGrid1, {}, {}, false);
}

// The last search is looked up by this window's grid, so a search made here narrows the print and
// a search in another register does not.
void ReferenceWindow::vbPrint_MouseDown() {
    reports::PrintRegister(this, table_.report, search::LastSearch(LedgerGrid1));
}

namespace {

// The tables of a key and one name: "<Thing> Id" (the AutoNumber) and "<Thing>" (required).
ReferenceTable keyAndName(const QString& window, const QString& caption, const QString& heading,
                          uint32_t backColor, const QString& thing, const QString& keyField,
                          DrillDown drillDown) {
    // The values follow the member order of ReferenceTable. For the thing "Location" they give
    // tblLocation, rptLocation and the boxes "Location Id" and "Location". The key field is passed
    // in separately, as its spelling differs between tables (Category_Id, Department_id).
    return {window,
            caption,
            heading,
            backColor,
            QStringLiteral("tbl") + thing,
            keyField,
            {{thing + QStringLiteral(" Id"), QStringLiteral("AUTO")},
             {thing, QStringLiteral("Required")}},
            QStringLiteral("rpt") + thing,
            drillDown};
}

}  // namespace

frmCategory::frmCategory()
    : ReferenceWindow(keyAndName(QStringLiteral("frmCategory"), QStringLiteral("Category"),
                                 QStringLiteral("Equipment Category"), 0xFDE6E3,
                                 QStringLiteral("Category"), QStringLiteral("Category_Id"),
                                 DrillDown::FacilitiesOfCategory)) {}

// The engine's styling replaces the back colour given here once the window loads; the tests see
// 0xFDE6E3 on all four windows. The trailing blank of the caption is part of the text they
// compare.
frmDepartment::frmDepartment()
    : ReferenceWindow(keyAndName(QStringLiteral("frmDepartment"), QStringLiteral("Departments "),
                                 QStringLiteral("Departments"), 0xE0E0E0,
                                 QStringLiteral("Department"), QStringLiteral("Department_id"),
                                 DrillDown::StaffOfDepartment)) {}

frmLocation::frmLocation()
    : ReferenceWindow(keyAndName(QStringLiteral("frmLocation"), QStringLiteral("Locations"),
                                 QStringLiteral("Locations"), 0xE0E0E0, QStringLiteral("Location"),
                                 QStringLiteral("Location_Id"), DrillDown::FacilitiesOfLocation)) {}

}  // namespace registers
