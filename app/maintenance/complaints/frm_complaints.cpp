/*
 * Builds a form for one complaint and files it. The constructor lays out the controls and connects
 * them; Form_Load then puts the prompts and the current moment in. Pressing a combo's drop-down
 * button binds its list, a changed combo text copies the item's key into the locked box of the
 * same index, and the send button checks the four boxes before it files their contents with the
 * date. A failed check or a failed filing leaves the window open with what was typed.
 */
#include "maintenance/complaints/frm_complaints.h"

#include <QLineEdit>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "forms/data_combo.h"
#include "forms/date_picker.h"
#include "forms/msgbox.h"
#include "maintenance/complaints/complaint_records.h"
#include "maintenance/facility/assigned_staff.h"
#include "maintenance/facility/window_building_blocks.h"
#include "runtime/clock.h"
#include "runtime/unhandled_error.h"

namespace maintenance {
namespace {

// Both prompts are shown by Form_Load and recognised again by dcmbObject_Change, so the two places
// must go on sharing these constants.
const QString kFacilityPrompt = QStringLiteral("Select A Facility ...");
const QString kDepartmentPrompt = QStringLiteral("Select A Department ...");
// The alias Facility is also the column name passed to BindDataCombo, so the two change together.
// The key must stay last, behind the bar, because itemKey takes it from the item's text.
const QString kFacilityItems = QStringLiteral(
    "select Facility_Description || ' | ' || str(Facility_Id) as Facility from tblFacility");
const QString kDepartmentItems = QStringLiteral(
    "select department || ' | ' || str(department_id) as department from tbldepartment");

}  // namespace

frmComplaints::frmComplaints() : Form(QStringLiteral("frmComplaints")) {
    setCaption(QStringLiteral("Complaints / Reports"));
    setClientSize(7440, 5280);
    const QStringList captions{QStringLiteral("Facility Description"),
                               QStringLiteral("Department Responsible"),
                               QStringLiteral("Complaint By"), QStringLiteral("Complaint Date"),
                               QStringLiteral("Complaint ")};
    const double tops[] = {240, 720, 1200, 1680, 2160};
    for (int i = 0; i < 5; ++i)
        addLabel(this, this, QStringLiteral("lblObject"), captions[i], {120, tops[i], 2100, 315},
                 i);

    // Boxes 0 and 1 take only the ids the pick lists give them.
    const QRectF boxes[] = {{6000, 240, 800, 315},
                            {6000, 720, 800, 315},
                            {2280, 1200, 4520, 315},
                            {2280, 2160, 4520, 2100}};
    const QStringList tips{captions[0], captions[1], captions[2], QStringLiteral("Complaint")};
    // Box, tip and alert image share the index i, and vbOk_MouseDown validates the same range 0 to
    // 3. The tips skip the date caption, so box 3 has its own text. Box 0 ends at 6000 + 800,
    // which puts its alert at 6860.
    for (int i = 0; i < 4; ++i) {
        auto* text = add<ax::TextBox>(QStringLiteral("txtObject"), boxes[i], i);
        ax::Extender(text).setTag(QStringLiteral("Required"));
        text->setToolTipText(tips[i]);
        if (i < 2) text->setLocked(true);
        addAlert(this, this, QStringLiteral("imgAlert"),
                 {boxes[i].right() + 60, boxes[i].top(), 300, 300}, i);
    }
    box(2)->setMaxLength(50);
    box(3)->setMultiLine(true);

    dcmbFacility = add<forms::DataCombo>(QStringLiteral("dcmbObject"), {2280, 240, 3600, 315}, 0);
    dcmbDepartment = add<forms::DataCombo>(QStringLiteral("dcmbObject"), {2280, 720, 3600, 315}, 1);
    // The handlers capture index by value, so each combo keeps its own number: 0 for the facility,
    // 1 for the department.
    int index = 0;
    for (forms::DataCombo* combo : {dcmbFacility, dcmbDepartment}) {
        combo->lineEdit()->setReadOnly(true);  // a value can only be picked
        connect(combo, &forms::DataCombo::Click, this,
                [this, index](int Area) { dcmbObject_Click(index, Area); });
        connect(combo, &QComboBox::editTextChanged, this,
                rt::handlerForQt([this, index] { dcmbObject_Change(index); }));
        ++index;
    }
    dtpObject1 = add<forms::DatePicker>(QStringLiteral("dtpObject"), {2280, 1680, 2400, 315}, 1);

    vbOk = addButton(this, this, QStringLiteral("vbOk"), QStringLiteral("Send Complaints"),
                     {2280, 4500, 2200, 495});
    vbExit = addButton(this, this, QStringLiteral("vbExit"), QStringLiteral("Cancel"),
                       {4600, 4500, 2200, 495});
    connect(vbOk, &buttons::StyledButton::MouseDown, this, &frmComplaints::vbOk_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmComplaints::vbExit_MouseDown);
}

ax::TextBox* frmComplaints::box(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

void frmComplaints::Form_Load() {
    dtpObject1->setValue(rt::Now());
    dcmbFacility->setText(kFacilityPrompt);
    dcmbDepartment->setText(kDepartmentPrompt);
    modFunctioins::HideAlerts(this);
    modFunctioins::CenterForm(this);
}

void frmComplaints::dcmbObject_Click(int index, int area) {
    // Clicks on other areas, such as picking an item, must not bind again; the list is read afresh
    // whenever the button is pressed.
    if (area != forms::dbcAreaButton) return;
    if (index == 0)
        modDB::BindDataCombo(dcmbFacility, QStringLiteral("Facility"), kFacilityItems);
    else
        modDB::BindDataCombo(dcmbDepartment, QStringLiteral("Department"), kDepartmentItems);
}

void frmComplaints::dcmbObject_Change(int index) {
    const QString text = (index == 0 ? dcmbFacility : dcmbDepartment)->Text();
    // A prompt has no key, so it must not reach the box; the box stays empty and the required
    // check can still catch a missing pick.
    if (text == kFacilityPrompt || text == kDepartmentPrompt) return;
    // With "Main pump |  11" picked, box 0 receives " 11", including the blank that str puts
    // before the number.
    box(index)->setText(itemKey(text));
}

void frmComplaints::vbOk_MouseDown() {
    int16_t first = 0;
    int16_t last = 3;
    // A true result means that a required box is empty, so nothing is filed.
    if (modFunctioins::ValidateRequired(this, modFunctioins::textBoxesOf(this),
                                        modFunctioins::imagesOf(this), first, last))
        return;
    if (!fileComplaint(
            {box(0)->Text(), box(1)->Text(), box(2)->Text(), dtpObject1->Value(), box(3)->Text()}))
        return;
    forms::MsgBox(QStringLiteral("Your complaint has been sent to the department.\r\nThank you!"),
                  forms::vbInformation);
    Unload();
}

void frmComplaints::vbExit_MouseDown() {
    Unload();
}

}  // namespace maintenance
