#pragma once
// The SMS windows in the window registry: frmSendSMS, frmSelectStaff, frmSMSSetting.

namespace sms {

void registerWindows();

}  // namespace sms
