#pragma once
// frmSMSSetting: the profile of the account at the SMS provider (checked against the
// provider's log-in page before it is saved), the remaining credit, and the
// maintenance-alert flag, on the three tabs of TabDeck1.

#include <QUrl>
#include <optional>

#include "forms/form.h"

class QPlainTextEdit;
namespace ax {
class Label;
class TextBox;
}  // namespace ax
namespace buttons {
class StyledButton;
}
namespace forms {
class CheckBox;
class Frame;
}  // namespace forms
namespace tabs {
class TabDeck;
}

namespace sms {

class WindowBrowser;
struct PeerReply;

class frmSMSSetting : public forms::Form {
    Q_OBJECT

  public:
    frmSMSSetting();

    tabs::TabDeck* TabDeck1;
    forms::Frame* frmObject;
    ax::TextBox* txtUser;
    ax::TextBox* txtPass;
    ax::TextBox* txtSender;
    buttons::StyledButton* vbEdit;
    buttons::StyledButton* vbExit;
    buttons::StyledButton* vbCheckBalance;
    forms::CheckBox* chkAlert;
    WindowBrowser* WB1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    void LoadSmsProfile();
    void vbEdit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbExit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbCheckBalance_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void lblObject_Click();
    void updateProfile();
    using ProviderRequest = QUrl (*)(const QString& host, const QString& user,
                                     const QString& password);
    // The provider's answer to one of its account pages; nullopt when the provider host is not
    // set (said in a box) or the window was closed meanwhile.
    std::optional<PeerReply> askProvider(ProviderRequest request, const QString& user,
                                         const QString& password);
    void setEditMode(bool editing);
    ax::Label* label(QWidget* container, int index, QRectF twips, const QString& caption);

    ax::Label* credit_;
};

}  // namespace sms
