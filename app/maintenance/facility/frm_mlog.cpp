/*
 * Builds a small window of locked text boxes and fills it from the first qryMLog row that matches
 * a facility and an activity. The constructor only lays out the controls; the query waits for
 * Form_Activate, because the two ids and the description are set between construction and showing.
 * Ok unloads the window.
 */
#include "maintenance/facility/frm_mlog.h"

#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "forms/date_picker.h"
#include "maintenance/facility/window_building_blocks.h"

namespace maintenance {

frmMlog::frmMlog() : Form(QStringLiteral("frmMlog")) {
    setCaption(QStringLiteral("Maintainance Log"));
    setClientSize(7800, 5400);
    // Two lines for a long facility description.
    lblDesc = addDataLabel(this, this, QStringLiteral("lblDesc"), {120, 60, 7560, 540}, 0);
    lblDesc->setWordWrap(true);
    const QStringList captions{QStringLiteral("Maintained By:"), QStringLiteral("Check:"),
                               QStringLiteral("Maintainance Report:")};
    // The check and the report wrap in boxes that show them whole (scrolled when longer).
    const double tops[] = {600, 1080, 2400}, heights[] = {315, 1200, 1560};
    for (int i = 0; i < 3; ++i) {
        addLabel(this, this, QStringLiteral("lblObject"), captions[i], {120, tops[i], 2200, 315},
                 i);
        auto* box =
            add<ax::TextBox>(QStringLiteral("txtObject"), {2400, tops[i], 5280, heights[i]}, i);
        // Box 0 holds a name and stays a single line; the other two hold free text.
        if (i > 0) {
            box->setMultiLine(true);
            box->setScrollBars(ax::vbVertical);
        }
        box->setLocked(true);
    }
    addLabel(this, this, QStringLiteral("lblDate"), QStringLiteral("Date Maintained:"),
             {120, 4080, 2200, 315});
    dtpObject1 = add<forms::DatePicker>(QStringLiteral("dtpObject"), {2400, 4080, 2400, 315}, 1);
    vbOk = addButton(this, this, QStringLiteral("vbOk"), QStringLiteral("Ok"),
                     {6000, 4680, 1680, 480});
    connect(vbOk, &buttons::StyledButton::MouseDown, this, [this] { Unload(); });
}

// Both ids go into the statement as numbers. When no row matches, or the query fails, the controls
// keep the state the constructor gave them; the recordset is closed and the window centred in
// either case.
void frmMlog::Form_Activate() {
    modDB::RecordsetPtr rs;
    if (modDB::OpenRecordset(QStringLiteral("select * from qryMLog where facility_id=%1 and "
                                            "maintainance_id=%2")
                                 .arg(intFacilityId)
                                 .arg(intMaintainanceId),
                             rs) &&
        !rs->EOF_()) {
        lblDesc->setCaption(QStringLiteral("Facility Description: ") + strFacilityDescription);
        // The order follows the box indexes and the captions of the constructor: 0 who, 1 check, 2
        // report.
        const char* fields[] = {"maintained_by", "check", "maintainance_report"};
        for (int i = 0; i < 3; ++i)
            control<ax::TextBox>(QStringLiteral("txtObject"), i)
                ->setText((*rs)[QString::fromLatin1(fields[i])].Value().toString());
        const QDateTime maintained = (*rs)[QStringLiteral("date_maintained")].Value().toDateTime();
        // An entry without a date leaves the picker as it was, since an invalid value is not
        // passed on.
        if (maintained.isValid()) dtpObject1->setValue(maintained);
    }
    modDB::CloseRecordset(rs);
    modFunctioins::CenterForm(this);
}

}  // namespace maintenance
