/*
 * Ties three window names to factories that create the matching window on the heap, so that code
 * holding just a name can have the window built.
 */
#include "maintenance/sms/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/sms/frm_select_staff.h"
#include "maintenance/sms/frm_send_sms.h"
#include "maintenance/sms/frm_sms_setting.h"

namespace sms {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmSendSMS"), [] { return new frmSendSMS; });
    forms::registerForm(QStringLiteral("frmSelectStaff"), [] { return new frmSelectStaff; });
    forms::registerForm(QStringLiteral("frmSMSSetting"), [] { return new frmSMSSetting; });
}

}  // namespace sms
