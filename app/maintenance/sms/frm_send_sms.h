#pragma once
// frmSendSMS: a free-text SMS to the numbers in the recipients box, sent through the
// gateway in one request; the recipients can be picked from the staff register. Exit, the
// close box and Escape during a send end its request at once and close the window; the user
// is told that whether the message went is not known, as when the gateway had the request and
// did not answer in time or ended the connection without an answer.

#include <QPointer>
#include <QUrl>

#include "forms/form.h"
#include "maintenance/sms/sms_profile.h"

namespace ax {
class Label;
class TextBox;
}  // namespace ax
namespace buttons {
class StyledButton;
}

namespace sms {

class WindowBrowser;

class frmSendSMS : public forms::Form {
    Q_OBJECT

  public:
    frmSendSMS();

    ax::TextBox* txtTo;
    ax::TextBox* txtMsg;
    buttons::StyledButton* vbSelect;
    buttons::StyledButton* vbSendSMS;
    buttons::StyledButton* vbExit;
    WindowBrowser* WB1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    void txtTo_KeyPress(int& KeyAscii);
    void txtMsg_Change();
    void vbSelect_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbSendSMS_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbExit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void send();
    // Copies: the window, and the timer that called, may go during the request.
    void sendRequest(QUrl url, SmsProfile profile);

    ax::Label* messageCount_;
    bool sending_ = false;
    bool closing_ = false;
};

}  // namespace sms
