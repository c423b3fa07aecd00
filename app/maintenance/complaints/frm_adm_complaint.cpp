/*
 * Builds and runs the window where a complaint's cost and its three payment stages are entered.
 * The constructor lays out the controls and connects them; a change of the cost or a click on a
 * stage leads to computeAmounts, which refills the paid and balance boxes. Saving checks the cost,
 * then writes it with the ticks to the row intComplaintId names, so that key must be set
 * beforehand. The paid and balance amounts are only shown, not saved.
 */
#include "maintenance/complaints/frm_adm_complaint.h"

#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/records/mod_functions.h"
#include "forms/check_box.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "maintenance/complaints/complaint_records.h"
#include "maintenance/complaints/frm_view_complaints.h"
#include "maintenance/complaints/payment_stages.h"
#include "maintenance/facility/window_building_blocks.h"
#include "reports/show_report.h"
#include "search/search_handover.h"

namespace maintenance {

frmAdmComplaint::frmAdmComplaint() : Form(QStringLiteral("frmAdmComplaint")) {
    setCaption(QStringLiteral("Complaint"));
    setClientSize(13200, 7440);
    // Labels and boxes top to bottom: box index, caption, box height.
    const struct {
        // Array index of the txtObject box; -1 adds the label alone, leaving its place for the
        // date picker.
        int index;
        const char* caption;
        double height;
    } rows[] = {{7, "Facility Description", 315}, {1, "To Department", 315},
                {2, "Complaint By", 315},         {-1, "Complaint Date", 315},
                {3, "Complaint ", 1200},          {0, "Maitainance Cost", 315}};
    double top = 240;
    for (const auto& row : rows) {
        addLabel(this, this, QStringLiteral("lblObject"), QString::fromLatin1(row.caption),
                 {120, top, 2100, 315});
        if (row.index >= 0) {
            auto* text = add<ax::TextBox>(QStringLiteral("txtObject"),
                                          {2280, top, 10680, row.height}, row.index);
            if (row.index == 3) {
                // The complaint shows its lines as they were typed, scrolled when they are many.
                text->setMultiLine(true);
                text->setScrollBars(ax::vbVertical);
            }
            text->setLocked(row.index != 0);  // only the cost is typed
        }
        top += row.height + 165;
    }
    // 1680 is where the loop put the Complaint Date label: 240 plus three rows of 315 + 165. A
    // change to the rows above it must be carried over here.
    dtpObject1 = add<forms::DatePicker>(QStringLiteral("dtpObject"), {2280, 1680, 2400, 315}, 1);
    dtpObject1->setEnabled(false);

    const auto stage = [this](const char* name, const char* caption, double stageTop) {
        auto* check = add<forms::CheckBox>(QString::fromLatin1(name), {2280, stageTop, 10800, 480});
        check->setCaption(QString::fromLatin1(caption));
        return check;
    };
    // The stages run Check2, Check3, Check1, on screen and in the arrays below; the numbers in the
    // names do not give the order.
    Check2 = stage("Check2", "Pay 60% For Cost Of Material", top);
    Check3 = stage("Check3", "Material Has Been Bought, Pay 30% For Cost Of Labour", top + 480);
    Check1 = stage("Check1",
                   "Pay 10% Retention Of Labour After Satisfactory Completion, Having been "
                   "Verified By The Users and Maintenance Monitoring Unit",
                   top + 960);
    // The later stages start disabled; chain opens each one when the stage before it is ticked.
    Check3->setEnabled(false);
    Check1->setEnabled(false);
    // The three stages take 480 each, 1440 in all, which leaves a gap of 120 before the totals.
    top += 1560;
    addLabel(this, this, QStringLiteral("lblObject"), QStringLiteral("Total Amount Paid"),
             {120, top, 2100, 315});
    add<ax::TextBox>(QStringLiteral("txtObject"), {2280, top, 2400, 315}, 4)->setLocked(true);
    addLabel(this, this, QStringLiteral("lblObject"), QStringLiteral("Balance"),
             {4800, top, 1200, 315});
    add<ax::TextBox>(QStringLiteral("txtObject"), {6000, top, 2400, 315}, 5)->setLocked(true);

    top += 600;
    StyledButton1 = addButton(this, this, QStringLiteral("StyledButton1"), QStringLiteral("Save"),
                              {2280, top, 2000, 495});
    vbPrint = addButton(this, this, QStringLiteral("vbPrint"), QStringLiteral("Print"),
                        {4520, top, 2000, 495});
    vbExit = addButton(this, this, QStringLiteral("vbExit"), QStringLiteral("Exit"),
                       {6760, top, 2000, 495});

    // Connected last, when the boxes and stages that computeAmounts reads and fills all exist.
    connect(box(0), &ax::TextBox::Change, this, &frmAdmComplaint::computeAmounts);
    connect(Check2, &forms::CheckBox::Click, this, &frmAdmComplaint::Check2_Click);
    connect(Check3, &forms::CheckBox::Click, this, &frmAdmComplaint::Check3_Click);
    connect(Check1, &forms::CheckBox::Click, this, &frmAdmComplaint::Check1_Click);
    connect(StyledButton1, &buttons::StyledButton::MouseDown, this,
            &frmAdmComplaint::SaveComplaint);
    connect(vbPrint, &buttons::StyledButton::MouseDown, this, &frmAdmComplaint::vbPrint_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, [this] { Unload(); });
}

ax::TextBox* frmAdmComplaint::box(int index) const {
    // The constructor makes indexes 0 to 5 and 7; callers here use the result without a null
    // check.
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

void frmAdmComplaint::Form_Load() {
    modFunctioins::CenterForm(this);
}

// The follower is unticked as well as disabled, so it does not stay ticked once its predecessor is
// cleared. Only the direct follower is touched: Check1 is reached through Check3_Click.
void frmAdmComplaint::chain(forms::CheckBox* stage, forms::CheckBox* next) {
    const bool ticked = stage->Value() == forms::vbChecked;
    next->setEnabled(ticked);
    if (!ticked) next->setValue(forms::vbUnchecked);
}

void frmAdmComplaint::Check2_Click() {
    chain(Check2, Check3);
    // Runs after chain, so the amounts are worked out from the follower's new state.
    computeAmounts();
}

void frmAdmComplaint::Check3_Click() {
    chain(Check3, Check1);
    computeAmounts();
}

void frmAdmComplaint::Check1_Click() {
    computeAmounts();
}

void frmAdmComplaint::computeAmounts() {
    std::array<StageState, 3> stages;
    const forms::CheckBox* boxes[] = {Check2, Check3, Check1};
    // isEnabledTo(this) looks at the box's state within the form and ignores whether the form
    // itself is disabled, where isEnabled would then say false for every stage.
    for (size_t i = 0; i < std::size(boxes); ++i)
        stages[i] = {boxes[i]->Value() == forms::vbChecked, boxes[i]->isEnabledTo(this)};
    const PaymentAmounts amounts = paymentAmounts(box(0)->Text(), stages);
    box(4)->setText(amounts.paid);
    box(5)->setText(amounts.balance);
}

// The complaints printed are those the complaint list shows after its last search.
void frmAdmComplaint::vbPrint_MouseDown() {
    // The list may not be loaded; the report then gets an empty condition instead of a search.
    const auto* list =
        qobject_cast<frmViewComplaints*>(forms::Forms::loaded(QStringLiteral("frmViewComplaints")));
    reports::PrintRegister(this, QStringLiteral("rptComplaints"),
                           list ? search::LastSearch(list->LedgerGrid1) : core::SqlCondition());
}

void frmAdmComplaint::SaveComplaint() {
    // Position decides the stored field: Check2 goes to Verified1, Check3 to Verified2, Check1 to
    // Verified3.
    const std::array<bool, 3> stages{Check2->Value() == forms::vbChecked,
                                     Check3->Value() == forms::vbChecked,
                                     Check1->Value() == forms::vbChecked};
    // Must come before the save, which dereferences amountOf's result unchecked: a text
    // costProblem accepts has to be one amountOf can read.
    const QString problem = costProblem(box(0)->Text());
    if (!problem.isEmpty()) {
        forms::MsgBox(problem, forms::vbExclamation);
        box(0)->SetFocus();
        return;
    }
    // A refusal has already been shown by the save itself, so the method just returns and the
    // entries stay in the window.
    if (!saveComplaintPayment(intComplaintId, *amountOf(box(0)->Text()), stages)) return;
    forms::MsgBox(QStringLiteral("The maintenance cost was successfully saved."), forms::vbOKOnly,
                  QStringLiteral("Save Success"));
}

}  // namespace maintenance
