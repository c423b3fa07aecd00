/*
 * Composes a text message and sends it through the SMS gateway while the window stays usable.
 * send() checks the input and settings, builds the request and locks the buttons; sendRequest()
 * runs from the event loop, waits for the reply and reports the outcome. The two share sending_
 * and closing_ with QueryUnload, which stops a request under way when the window is closed.
 * Because the window can vanish during the wait, its members may be touched afterwards only once
 * it is known to be alive.
 */
#include "maintenance/sms/frm_send_sms.h"

#include <QTimer>

#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/records/mod_functions.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "maintenance/sms/gateway_request.h"
#include "maintenance/sms/gateway_result.h"
#include "maintenance/sms/peer_failure.h"
#include "maintenance/sms/sms_config.h"
#include "maintenance/sms/sms_profile.h"
#include "maintenance/sms/window_browser.h"
#include "runtime/convert.h"
#include "runtime/unhandled_error.h"

namespace sms {

namespace {
constexpr int kEscape = 27;

// The lblObject labels share one name and are told apart by index 0 to 4; the heading passes -1.
ax::Label* addLabel(forms::Form* form, QWidget* container, const QString& name, int index,
                    QRectF twips, const QString& caption) {
    auto* label = form->add<ax::Label>(container, name, twips, index);
    label->setCaption(caption);
    return label;
}
}  // namespace

frmSendSMS::frmSendSMS() : Form(QStringLiteral("frmSendSMS")) {
    setCaption(QStringLiteral("Send SMS "));
    setClientSize(7320, 4680);
    // Lets the form receive Escape in Form_KeyDown while a text box has the focus.
    setKeyPreview(true);
    auto* header = addLabel(this, this, QStringLiteral("lblDesc"), -1, {120, 120, 7080, 400},
                            QStringLiteral("Send SMS "));
    header->Font()->setSize(14);
    header->Font()->setBold(true);

    addLabel(this, this, QStringLiteral("lblObject"), 0, {120, 720, 900, 285},
             QStringLiteral("To"));
    txtTo = add<ax::TextBox>(QStringLiteral("txtTo"), {1080, 690, 5340, 315});
    // Limits typing only; the staff picker raises it when its list is longer.
    txtTo->setMaxLength(50);
    vbSelect = add<buttons::StyledButton>(QStringLiteral("vbSelect"), {6540, 690, 660, 315});
    vbSelect->setCaption(QStringLiteral("..."));
    addLabel(this, this, QStringLiteral("lblObject"), 1, {1080, 1050, 6120, 480},
             QStringLiteral("Enter mobile numbers in the international format with the prefix "
                            "234 (e.g. 2348031234567), separated by commas without blanks."))
        ->setWordWrap(true);

    addLabel(this, this, QStringLiteral("lblObject"), 2, {120, 1620, 900, 285},
             QStringLiteral("Text Msg"));
    txtMsg = add<ax::TextBox>(QStringLiteral("txtMsg"), {1080, 1590, 6120, 315});
    txtMsg->setMaxLength(160);
    addLabel(this, this, QStringLiteral("lblObject"), 3, {1080, 1950, 3000, 285},
             QStringLiteral("Maximum of 160 characters"));
    messageCount_ = addLabel(this, this, QStringLiteral("lblObject"), 4, {4200, 1950, 3000, 285},
                             QStringLiteral("No Of Characters: 0"));

    vbSendSMS = add<buttons::StyledButton>(QStringLiteral("vbSendSMS"), {3720, 3960, 1620, 495});
    vbSendSMS->setCaption(QStringLiteral("Send SMS"));
    vbExit = add<buttons::StyledButton>(QStringLiteral("vbExit"), {5520, 3960, 1620, 495});
    vbExit->setCaption(QStringLiteral("Exit"));

    connect(txtTo, &ax::TextBox::KeyPress, this, &frmSendSMS::txtTo_KeyPress);
    connect(txtMsg, &ax::TextBox::Change, this, &frmSendSMS::txtMsg_Change);
    connect(vbSelect, &buttons::StyledButton::MouseDown, this, &frmSendSMS::vbSelect_MouseDown);
    connect(vbSendSMS, &buttons::StyledButton::MouseDown, this, &frmSendSMS::vbSendSMS_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmSendSMS::vbExit_MouseDown);
}

// The browser is created on load, not in the constructor, which is why QueryUnload tests WB1
// before using it.
void frmSendSMS::Form_Load() {
    modFunctioins::CenterForm(this);
    WB1 = new WindowBrowser(this);
    WB1->open(smsConfig().providerWebSite);
}

void frmSendSMS::txtTo_KeyPress(int& KeyAscii) {
    // The comma separates recipients and passes unfiltered. Other keys go to NumericKeys by
    // reference, so it can change the key.
    if (KeyAscii != ',') modFunctioins::NumericKeys(KeyAscii);
}

void frmSendSMS::txtMsg_Change() {
    messageCount_->setCaption(QStringLiteral("No Of Characters:  ") +
                              QString::number(txtMsg->Text().size()));
}

void frmSendSMS::vbSelect_MouseDown(int16_t&, int16_t&, float&, float&) {
    forms::Form* picker = forms::Forms::get(QStringLiteral("frmSelectStaff"));
    // The picker returns nothing: its Ok button finds this form through the registry and fills
    // txtTo itself.
    if (picker) picker->Show(forms::vbModal, this);
}

void frmSendSMS::vbSendSMS_MouseDown(int16_t&, int16_t&, float&, float&) {
    send();
}

// The checks run before anything is locked, so each early return leaves the window ready for
// another try. Profile and configuration are read on every press, not kept from the last one.
void frmSendSMS::send() {
    if (rt::Trim(txtTo->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Enter at least a mobile phone number."),
                      forms::vbInformation);
        return;
    }
    if (rt::Trim(txtMsg->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Enter the text message to be sent."), forms::vbInformation);
        return;
    }
    const std::optional<SmsProfile> profile = readSmsProfile();
    if (!profile) {
        forms::MsgBox(QStringLiteral("The Username and password has not been set.\r\n"
                                     "Please set it through the SMS Setting window."),
                      forms::vbCritical);
        return;
    }
    const SmsConfig config = smsConfig();
    if (config.gatewayHost.trimmed().isEmpty()) {
        ShowHostNotSetUp(SmsPeer::Gateway);
        return;
    }
    // Both texts are taken into the request here. Edits made in the boxes while the gateway is
    // waited for do not change the message on its way.
    const QUrl url = gatewaySendRequest(config.gatewayHost, config.gatewayAccount,
                                        recipientList(txtTo->Text()), txtMsg->Text());
    // A second press during the wait would start another request. sendRequest() enables both
    // buttons again when it ends with the window still open.
    vbSendSMS->setEnabled(false);
    vbSelect->setEnabled(false);  // no picker over a message on its way
    sending_ = true;
    // Sent once the press has been handled: the window takes Exit, its close box and Escape
    // while the gateway is waited for.
    QTimer::singleShot(
        0, this, rt::handlerForQt([this, url, profile = *profile] { sendRequest(url, profile); }));
}

// The URL and the profile come by value, so they outlive the window. The QPointer turns null when
// the form is destroyed during the wait.
void frmSendSMS::sendRequest(QUrl url, SmsProfile profile) {
    const QPointer<frmSendSMS> alive(this);
    // If the window began to close before the timer fired, no request is made and there is no
    // reply to report.
    const std::optional<PeerReply> reply =
        closing_ ? std::nullopt : WindowBrowser::request(WB1, url, SmsPeer::Gateway);
    if (alive) sending_ = false;
    // What became of the message is said even when the window has gone meanwhile.
    if (reply) {
        // An unknown fate is tested first, because the message may have gone out and sending it
        // again could deliver it twice. Otherwise a reply text is interpreted by gatewayResultBox,
        // and a reply without one means the message failed for the reason in failure.
        const ResultBox box =
            reply->unknownFate != UnknownFate::None
                ? ResultBox{QStringLiteral("Whether the message was sent is not known: ") +
                                (reply->unknownFate == UnknownFate::Stopped
                                     ? QStringLiteral("the window was closed while the SMS "
                                                      "gateway had it.")
                                     : QStringLiteral("the SMS gateway had it, but ") +
                                           noAnswer(reply->unknownFate) + u'.') +
                                QStringLiteral("\r\nPlease ask its recipients before sending it "
                                               "again."),
                            forms::vbExclamation}
            : reply->text
                ? gatewayResultBox(*reply->text, profile)
                : ResultBox{QStringLiteral("The Message Could not be sent.\r\n") + reply->failure,
                            forms::vbExclamation};
        forms::MsgBox(box.prompt, box.style);
    }
    // Tested only after the message box, since the window can also be closed while that box is
    // open.
    if (!alive || closing_) return;
    vbSendSMS->setEnabled(true);
    vbSelect->setEnabled(true);
}

void frmSendSMS::Form_KeyDown(int& KeyCode, int&) {
    // Escape closes the window only while a message is being sent; at other times this handler
    // ignores it.
    if (KeyCode == kEscape && sending_) Unload();
}

void frmSendSMS::QueryUnload(int&, int) {
    // Set before stop(), so that sendRequest() finds it set when its wait ends. If the timer has
    // not fired yet, this flag alone keeps the request from starting.
    closing_ = true;
    if (sending_ && WB1) WB1->stop();
}

void frmSendSMS::vbExit_MouseDown(int16_t&, int16_t&, float&, float&) {
    Unload();
}

}  // namespace sms
