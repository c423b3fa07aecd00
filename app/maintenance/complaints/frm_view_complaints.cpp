/*
 * Fills a grid from a query and opens the record behind a double-clicked row. The grid supplies
 * only the key; the values are read again from the database and written into the administration
 * window, which is then shown modally. The search button passes the same query and the same grid
 * to the search.
 */
#include "maintenance/complaints/frm_view_complaints.h"

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "forms/check_box.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "grid/ledger_grid.h"
#include "maintenance/complaints/complaint_records.h"
#include "maintenance/complaints/frm_adm_complaint.h"
#include "maintenance/facility/window_building_blocks.h"
#include "runtime/convert.h"
#include "search/search_engine.h"

namespace maintenance {
namespace {

// Shared by Form_Load and the search button, so both work on the same source.
const search::ListQuery kList{QStringLiteral("*"), QStringLiteral("qryComplaints"), {}};

// The key in the list's key column; none for a text that is no whole number.
std::optional<qint64> keyOf(const QString& text) {
    // toLongLong also clears ok for an empty text or a number too large for 64 bits, and both give
    // no key.
    bool ok = false;
    const qint64 key = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(key) : std::nullopt;
}

}  // namespace

frmViewComplaints::frmViewComplaints() : Form(QStringLiteral("frmViewComplaints")) {
    setClientSize(12000, 6600);
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {120, 120, 11760, 5640});
    vbSearch = addButton(this, this, QStringLiteral("vbSearch"), QStringLiteral("Search"),
                         {7560, 5940, 2040, 495});
    vbExit = addButton(this, this, QStringLiteral("vbExit"), QStringLiteral("Exit"),
                       {9840, 5940, 2040, 495});
    connect(LedgerGrid1, &grid::LedgerGrid::DblClick, this,
            &frmViewComplaints::LedgerGrid1_DblClick);
    connect(vbSearch, &buttons::StyledButton::MouseDown, this,
            [this] { search::SearchButtonX(this, kList, LedgerGrid1); });
    connect(vbExit, &buttons::StyledButton::MouseDown, this, [this] { Unload(); });
}

void frmViewComplaints::Form_Load() {
    modDB::FillLedgerGrid(kList.sql(), LedgerGrid1);
    setCaption(QStringLiteral("View Complaints"));
    modFunctioins::CenterForm(this);
}

void frmViewComplaints::LedgerGrid1_DblClick() {
    // An empty list has no key: nothing to open.
    const std::optional<qint64> key = keyOf(LedgerGrid1->Text());
    if (!key) return;
    // The row may have been deleted since the list was filled; then there is no record and no
    // window opens.
    const std::optional<ComplaintView> complaint = readComplaint(*key);
    if (!complaint) return;
    auto* window =
        qobject_cast<frmAdmComplaint*>(forms::Forms::get(QStringLiteral("frmAdmComplaint")));
    if (!window) return;
    // Each value runs the window's own change and click logic, as typing and ticking would.
    window->box(1)->setText(complaint->department);
    window->box(2)->setText(complaint->complaintBy);
    if (complaint->date.isValid()) window->dtpObject1->setValue(complaint->date);
    window->box(3)->setText(complaint->complaint);
    window->box(7)->setText(complaint->facilityDescription);
    // A complaint without a recorded cost shows "0", while a stored 200 shows "200".
    window->box(0)->setText(complaint->cost.isNull() ? QStringLiteral("0")
                                                     : rt::CStr(complaint->cost.toDouble()));
    // The numbers are positions in the stored flags. Material (flag 0) is set before labour (flag
    // 1), because clearing a stage also clears the next one. Stored flags 0, 1, 0 thus end with
    // labour ticked but unavailable, and retention available.
    const std::pair<forms::CheckBox*, int> stages[] = {
        {window->Check1, 2}, {window->Check2, 0}, {window->Check3, 1}};
    for (const auto& [check, flag] : stages)
        check->setValue(storedStageTicked(complaint->stages[size_t(flag)]) ? forms::vbChecked
                                                                           : forms::vbUnchecked);
    // The key and all values must be in place before the modal Show, which holds this method until
    // the window closes.
    window->intComplaintId = complaint->id;
    window->Show(forms::vbModal);
}

}  // namespace maintenance
