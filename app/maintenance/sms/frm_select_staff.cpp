/*
 * Shows the staff in a grid with a check box on each row and passes the ticked members' numbers to
 * the To box of frmSendSMS. The first fill and the Search use the same query, so Ok can read the
 * mobile number from column 0 after either. The numbers are put into international form, joined
 * with commas and written straight into the sender's box before this window unloads.
 */
#include "maintenance/sms/frm_select_staff.h"

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "core/sql_text.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_lets.h"
#include "maintenance/sms/frm_send_sms.h"
#include "maintenance/sms/gateway_request.h"
#include "runtime/convert.h"
#include "search/search_engine.h"

namespace sms {

namespace {
// Every staff member but the built-in user.
const search::ListQuery kStaffList{
    QStringLiteral("Mobile_Phone, Title , Last_Name ,First_name ,Department,Sex,User_Name, EMail"),
    QStringLiteral("QryStaff"),
    core::SqlCondition::compare(QStringLiteral("Staff_Id"), core::Comparison::NotEqual,
                                QStringLiteral("ROOTUSER"))};
}  // namespace

frmSelectStaff::frmSelectStaff() : Form(QStringLiteral("frmSelectStaff")) {
    setCaption(QStringLiteral("Select Staff Mobile Number"));
    setClientSize(9600, 5700);
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {120, 120, 9360, 4680});
    // The five buttons stand in one row with the same top and size; only name, caption and left
    // edge differ.
    auto button = [this](const char* name, const char* caption, double left) {
        auto* b = add<buttons::StyledButton>(QLatin1String(name), {left, 4980, 1620, 495});
        b->setCaption(QLatin1String(caption));
        return b;
    };
    vbSelectAll = button("vbSelectAll", "Check All", 120);
    vbDeSelect = button("vbDeSelect", "Un Check All", 1860);
    vbSearch = button("vbSearch", "Search", 3600);
    vbOk = button("vbOk", "Ok", 6120);
    vbCancel = button("vbCancel", "Cancel", 7860);
    connect(vbOk, &buttons::StyledButton::MouseDown, this, &frmSelectStaff::vbOk_MouseDown);
    connect(vbSearch, &buttons::StyledButton::MouseDown, this, &frmSelectStaff::vbSearch_MouseDown);
    connect(vbSelectAll, &buttons::StyledButton::MouseDown, this,
            &frmSelectStaff::vbSelectAll_MouseDown);
    connect(vbDeSelect, &buttons::StyledButton::MouseDown, this,
            &frmSelectStaff::vbDeSelect_MouseDown);
    connect(vbCancel, &buttons::StyledButton::MouseDown, this, &frmSelectStaff::vbCancel_MouseDown);
}

// A failed query is reported and the window still opens. The caption is set after the fill in
// either case.
void frmSelectStaff::Form_Load() {
    modFunctioins::CenterForm(this);
    // The check boxes come first: the fill sizes the first column with its box.
    LedgerGrid1->setRowCheckBoxes(true);
    try {
        modDB::FillLedgerGrid(kStaffList.sql(), LedgerGrid1);
    } catch (const rt::RuntimeError& error) {
        forms::MsgBox(error.description(), forms::vbCritical);
    }
    grid::letCaption(*LedgerGrid1, QStringLiteral("Select Staff Mobile Phone Number"));
}

// Changes the rows in the model first and redraws once at the end. Rows that a Search has filtered
// out are not in the grid and are not touched.
void frmSelectStaff::checkAll(bool checked) {
    for (int32_t row = 0; row < LedgerGrid1->Rows(); ++row)
        static_cast<void>(LedgerGrid1->model().LetRowChecked(row, checked));
    LedgerGrid1->Refresh();
}

void frmSelectStaff::vbSelectAll_MouseDown(int16_t&, int16_t&, float&, float&) {
    checkAll(true);
}

void frmSelectStaff::vbDeSelect_MouseDown(int16_t&, int16_t&, float&, float&) {
    checkAll(false);
}

void frmSelectStaff::vbSearch_MouseDown(int16_t&, int16_t&, float&, float&) {
    search::SearchButtonX(this, kStaffList, LedgerGrid1);
}

void frmSelectStaff::vbOk_MouseDown(int16_t&, int16_t&, float&, float&) {
    QStringList numbers;
    for (int32_t row = 0; row < LedgerGrid1->Rows(); ++row) {
        if (!LedgerGrid1->model().RowChecked(row)) continue;
        // A ticked member without a mobile number adds nothing to the list.
        const QString number = rt::Trim(LedgerGrid1->model().CellText(row, 0));
        if (!number.isEmpty()) numbers << ToInternationalNumber(number);
    }
    const QString list = numbers.join(u',');
    // The list is empty both when nothing is ticked and when no ticked member has a number. The
    // window then stays open for another choice.
    if (rt::Trim(list).isEmpty()) {
        forms::MsgBox(QStringLiteral("Check at least a staff mobile number."),
                      forms::vbInformation);
        return;
    }
    // loaded() looks for a sender that is already open. If there is none, the cast yields null and
    // the window closes without passing anything on.
    if (auto* sender =
            qobject_cast<frmSendSMS*>(forms::Forms::loaded(QStringLiteral("frmSendSMS")))) {
        // The box's limit is for typing; picked numbers are never cut off.
        ax::TextBox* txtTo = sender->txtTo;
        // The limit has to be raised before the text is set. Four numbers of 13 digits with three
        // commas are 55 characters, so a limit of 50 becomes 55; a shorter list leaves it as it
        // is. The new list replaces what the box held.
        const qsizetype characters = core::SqlLength(list);
        if (characters > txtTo->MaxLength()) txtTo->setMaxLength(int(characters));
        txtTo->setText(list);
    }
    Unload();
}

void frmSelectStaff::vbCancel_MouseDown(int16_t&, int16_t&, float&, float&) {
    Unload();
}

}  // namespace sms
