/*
 * Builds a two-box form over tblDepartment and leaves the record workflow to engine_. Form_Load
 * prepares the engine and fills the grid; a chosen row then goes through LoadSelectedRecord into
 * the boxes, and box 0 supplies the key when Edit or Delete is pressed. The shared helpers reach
 * the buttons, progress bar and frame through recordControls(), and the labels, boxes and alert
 * icons through their array names and indexes.
 */
#include "department_window.h"

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/records/chosen_row.h"
#include "core/records/mod_functions.h"
#include "forms/frame.h"
#include "grid/ledger_grid.h"

namespace recordtest {

DepartmentWindow::DepartmentWindow() : Form(QStringLiteral("frmDepartment")) {
    setCaption(QStringLiteral("Departments"));
    setClientSize(9000, 5400);
    frmObject = add<forms::Frame>(QStringLiteral("frmObject"), {120, 120, 4200, 1500});
    const char* captions[] = {"Department Id", "Department"};
    const char* tags[] = {"AUTO", "Required"};
    // Label, box and icon of one row share the index i, so that box 1 and its alert icon can be
    // matched by number. Row 0 stands at 240 and row 1 at 740.
    for (int i = 0; i < 2; ++i) {
        const double top = 240 + 500.0 * i;
        auto* label =
            add<ax::Label>(frmObject, QStringLiteral("lblObject"), {120, top, 1500, 300}, i);
        label->setCaption(QLatin1String(captions[i]));
        auto* text =
            add<ax::TextBox>(frmObject, QStringLiteral("txtObject"), {1700, top, 2000, 315}, i);
        // The tag drives the helpers: "Required" makes ValidateRequired refuse an empty box 1.
        text->setTag(QLatin1String(tags[i]));
        auto* icon =
            add<ax::Image>(frmObject, QStringLiteral("imgAlert"), {3800, top, 300, 300}, i);
        icon->setStretch(true);
        // A plain red square stands in as the alert picture; stretching fits its 16 pixels to the
        // icon's size.
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        icon->setPicture(gdi::Picture::fromImage(red));
    }
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {4500, 120, 4380, 4300});
    core::FollowChosenRow(this, LedgerGrid1, [this] { LedgerGrid1_Click(); });
    Xp = add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {120, 4600, 8760, 240});

    // Pairs the address of each member with its control name, so one loop both creates the button
    // and sets the field. The caption is the name without its first two letters: "vbNew" shows
    // "New".
    const std::pair<buttons::StyledButton**, const char*> buttons[] = {
        {&vbNew, "vbNew"},       {&vbEdit, "vbEdit"}, {&vbDelete, "vbDelete"},
        {&vbSearch, "vbSearch"}, {&vbExit, "vbExit"}, {&vbPrint, "vbPrint"}};
    // Steps of 1400 leave 100 between buttons 1300 wide. The sixth starts at 7120 and ends at
    // 8420, inside the client width of 9000.
    double left = 120;
    for (const auto& [member, name] : buttons) {
        *member = add<buttons::StyledButton>(QLatin1String(name), {left, 1800, 1300, 405});
        (*member)->setCaption(QString(QLatin1String(name)).mid(2));
        left += 1400;
    }
    connect(vbNew, &buttons::StyledButton::MouseDown, this, &DepartmentWindow::vbNew_MouseDown);
    connect(vbEdit, &buttons::StyledButton::MouseDown, this, &DepartmentWindow::vbEdit_MouseDown);
    connect(vbDelete, &buttons::StyledButton::MouseDown, this,
            &DepartmentWindow::vbDelete_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &DepartmentWindow::vbExit_MouseDown);
}

ax::TextBox* DepartmentWindow::box(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

// The designators must keep the order in which RecordControls declares its fields. Those left out
// stay null; the grid is one of them, and is passed to the engine calls as an argument instead.
core::RecordControls DepartmentWindow::recordControls() const {
    return {.vbNew = vbNew,
            .vbEdit = vbEdit,
            .vbDelete = vbDelete,
            .vbSearch = vbSearch,
            .vbExit = vbExit,
            .vbPrint = vbPrint,
            .Xp = Xp,
            .frmObject = frmObject};
}

ax::Image* DepartmentWindow::alert(int index) const {
    return control<ax::Image>(QStringLiteral("imgAlert"), index);
}

// The engine is set up before the list is filled. Edit and Delete hand over the same kList query.
void DepartmentWindow::Form_Load() {
    engine_.Init(this);
    QString list = QLatin1String(kList);
    modDB::PopulateView(this, list, LedgerGrid1);
}

// The key comes from the box, not from the grid's current row, so it follows whatever was last
// loaded or typed there.
QString DepartmentWindow::selectedKey() const {
    return box(0)->Text();
}

// The range 0 to 1 covers both boxes. These variables are local, so nothing left in them carries
// over to the next press.
void DepartmentWindow::vbNew_MouseDown() {
    int16_t first = 0;
    int16_t last = 1;
    bool saved = true;
    bool entered = false;
    engine_.NewButton(this, first, last, QStringLiteral("tblDepartment"),
                      QStringLiteral("Department_Id"), {}, 0, {}, saved, false, {}, {}, LedgerGrid1,
                      nullptr, false, {}, {}, entered);
}

// The key is read at the moment of the press and joined without quotes, as a number.
void DepartmentWindow::vbEdit_MouseDown() {
    int16_t first = 0;
    int16_t last = 1;
    engine_.EditButton(
        this, first, last,
        QStringLiteral("select * from tblDepartment where Department_Id=") + selectedKey(),
        QLatin1String(kList), {}, {}, LedgerGrid1, nullptr, false, {});
}

void DepartmentWindow::vbDelete_MouseDown() {
    engine_.DeleteButton(
        this, {QStringLiteral("tblDepartment"), QStringLiteral("Department_Id"), selectedKey()},
        QLatin1String(kList), LedgerGrid1, {});
}

void DepartmentWindow::vbExit_MouseDown() {
    engine_.ExitButton(this, 0, 1, nullptr, LedgerGrid1, {}, {}, false);
}

// Keeps the answer where a test can read it: false means the user stayed in New or Edit mode and
// the row was not taken.
void DepartmentWindow::LedgerGrid1_Click() {
    lastSelection = modFunctioins::LoadSelectedRecord(
        this, QStringLiteral("tblDepartment"), QStringLiteral("Department_Id"), {}, LedgerGrid1);
}

}  // namespace recordtest
