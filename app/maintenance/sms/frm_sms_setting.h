#pragma once
// frmSMSSetting: the profile of the account at the SMS provider (checked against the
// provider's log-in page before it is saved), the remaining credit, and the
// maintenance-alert flag, on the three tabs of TabDeck1. Exit, the close box and Escape
// during a request to the provider end it at once and close the window.

#include <QUrl>
#include <functional>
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
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    void LoadSmsProfile();
    void vbEdit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbExit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbCheckBalance_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void lblObject_Click();
    void updateProfile();
    // Copies: the window, and the timer that called, may go during the request.
    void checkAndSaveProfile(QString user, QString password, QString sender);
    void checkBalance(QString user, QString password);
    using ProviderRequest = QUrl (*)(const QString& host, const QString& user,
                                     const QString& password);
    // Runs `ask` once the press that asked has been handled, so that the window takes Exit, its
    // close box and Escape during the wait; the buttons that ask the provider are disabled until
    // askProvider has its answer.
    void askWhenPressHandled(std::function<void()> ask);
    // The provider's answer to one of its account pages; nullopt when the provider host is not
    // set (said in a box) or the window was closed meanwhile.
    std::optional<PeerReply> askProvider(ProviderRequest request, const QString& user,
                                         const QString& password);
    void setEditMode(bool editing);
    ax::Label* label(QWidget* container, int index, QRectF twips, const QString& caption);

    ax::Label* credit_;
    bool asking_ = false;
    bool closing_ = false;
};

}  // namespace sms
