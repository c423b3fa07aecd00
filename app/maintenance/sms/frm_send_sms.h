#pragma once
// frmSendSMS: a free-text SMS to the numbers in the recipients box, sent through the
// gateway in one request; the recipients can be picked from the staff register.

#include <QPointer>

#include "forms/form.h"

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

  private:
    void txtTo_KeyPress(int& KeyAscii);
    void txtMsg_Change();
    void vbSelect_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbSendSMS_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbExit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void send();

    ax::Label* messageCount_;
};

}  // namespace sms
