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
    lblDesc = addDataLabel(this, this, QStringLiteral("lblDesc"), {120, 120, 7560, 360}, 0);
    const QStringList captions{QStringLiteral("Maintained By:"), QStringLiteral("Check:"),
                               QStringLiteral("Maintainance Report:")};
    for (int i = 0; i < 3; ++i) {
        addLabel(this, this, QStringLiteral("lblObject"), captions[i],
                 {120, 600 + 600.0 * i, 2200, 315}, i);
        add<ax::TextBox>(QStringLiteral("txtObject"), {2400, 600 + 600.0 * i, 5280, 315}, i)
            ->setLocked(true);
    }
    addLabel(this, this, QStringLiteral("lblDate"), QStringLiteral("Date Maintained:"),
             {120, 2400, 2200, 315});
    dtpObject1 = add<forms::DatePicker>(QStringLiteral("dtpObject"), {2400, 2400, 2400, 315}, 1);
    vbOk = addButton(this, this, QStringLiteral("vbOk"), QStringLiteral("Ok"),
                     {6000, 4680, 1680, 480});
    connect(vbOk, &buttons::StyledButton::MouseDown, this, [this] { Unload(); });
}

void frmMlog::Form_Activate() {
    modDB::RecordsetPtr rs;
    if (modDB::OpenRecordset(QStringLiteral("select * from qryMLog where facility_id=%1 and "
                                            "maintainance_id=%2")
                                 .arg(intFacilityId)
                                 .arg(intMaintainanceId),
                             rs) &&
        !rs->EOF_()) {
        lblDesc->setCaption(QStringLiteral("Facility Description: ") + strFacilityDescription);
        const char* fields[] = {"maintained_by", "check", "maintainance_report"};
        for (int i = 0; i < 3; ++i)
            control<ax::TextBox>(QStringLiteral("txtObject"), i)
                ->setText((*rs)[QString::fromLatin1(fields[i])].Value().toString());
        const QDateTime maintained = (*rs)[QStringLiteral("date_maintained")].Value().toDateTime();
        if (maintained.isValid()) dtpObject1->setValue(maintained);
    }
    modDB::CloseRecordset(rs);
    modFunctioins::CenterForm(this);
}

}  // namespace maintenance
