/*
 * Builds the settings window and runs its two questions to the provider, the log-in check and the
 * balance. Both take one path: a button press copies the typed values, askWhenPressHandled sets
 * asking_ and defers the work to a zero timer, and askProvider sends the request through WB1 and
 * clears asking_ again. Closing sets closing_ before it stops WB1; askProvider then returns
 * nullopt, and its callers leave without touching the window. A profile is saved only after an
 * accepted log-in, while the alert flag is stored as the window unloads.
 */
#include "maintenance/sms/frm_sms_setting.h"

#include <QTimer>

#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/records/mod_functions.h"
#include "forms/check_box.h"
#include "forms/frame.h"
#include "forms/msgbox.h"
#include "maintenance/sms/peer_failure.h"
#include "maintenance/sms/provider_pages.h"
#include "maintenance/sms/sms_config.h"
#include "maintenance/sms/sms_profile.h"
#include "maintenance/sms/web_site.h"
#include "maintenance/sms/window_browser.h"
#include "runtime/convert.h"
#include "runtime/unhandled_error.h"
#include "tabs/tab_deck.h"

namespace sms {

namespace {
// The balance line before a check. checkBalance puts a full stop after it once a request has
// brought no credit.
const QString kNoCredit = QStringLiteral("Total Remaining Credit: Not Available");
constexpr int kEscape = 27;
}  // namespace

// An index of 0 or more makes the label a link to the provider's web site. The calls here pass 0
// to 5, so the credit line is connected too; a plain label such as lblGateway is added directly
// instead.
ax::Label* frmSMSSetting::label(QWidget* container, int index, QRectF twips,
                                const QString& caption) {
    auto* l = add<ax::Label>(container, QStringLiteral("lblObject"), twips, index);
    l->setCaption(caption);
    l->setWordWrap(true);
    if (index >= 0) connect(l, &ax::Label::Click, this, &frmSMSSetting::lblObject_Click);
    return l;
}

frmSMSSetting::frmSMSSetting() : Form(QStringLiteral("frmSMSSetting")) {
    setCaption(QStringLiteral("SMS Settings"));
    setClientSize(8400, 6000);
    // Form_KeyDown has to see Escape whichever control has the focus.
    setKeyPreview(true);
    auto* header = add<ax::Label>(QStringLiteral("lblDesc"), {120, 120, 8160, 420});
    header->setCaption(QStringLiteral("SMS Settings"));
    header->Font()->setSize(14);
    header->Font()->setBold(true);

    TabDeck1 = new tabs::TabDeck(this);
    TabDeck1->InitNew();
    place(TabDeck1, QStringLiteral("TabDeck1"), {120, 600, 8160, 5280});
    TabDeck1->setTabCount(3);
    TabDeck1->setActiveTab(0);

    // Tab 0: the profile. Each tab's controls are placed while it is active, as a designer
    // places them; switching away parks them with that tab.
    frmObject = add<forms::Frame>(TabDeck1, QStringLiteral("frmObject"), {240, 600, 7680, 2640});
    frmObject->setCaption(QStringLiteral("User Profile"));
    auto* intro = add<ax::Label>(frmObject, QStringLiteral("lblGateway"), {240, 300, 7200, 480});
    intro->setCaption(
        QStringLiteral("The profile of your account at the SMS provider, through "
                       "whose gateway the messages are sent."));
    intro->setWordWrap(true);
    label(frmObject, 0, {240, 900, 1800, 285}, QStringLiteral("Provider User Name"));
    txtUser = add<ax::TextBox>(frmObject, QStringLiteral("txtUser"), {2160, 870, 4200, 315});
    label(frmObject, 1, {240, 1350, 1800, 285}, QStringLiteral("Password"));
    txtPass = add<ax::TextBox>(frmObject, QStringLiteral("txtPass"), {2160, 1320, 4200, 315});
    txtPass->setPasswordChar(QStringLiteral("*"));
    label(frmObject, 2, {240, 1800, 1800, 285}, QStringLiteral("Sender "));
    txtSender = add<ax::TextBox>(frmObject, QStringLiteral("txtSender"), {2160, 1770, 4200, 315});
    txtSender->setMaxLength(50);
    // The stored profile is shown but locked until setEditMode(true) enables the frame.
    frmObject->setEnabled(false);
    // Labels are drawn by their container, so each hint sits in a frame that moves with its tab.
    auto* profileHint =
        add<forms::Frame>(TabDeck1, QStringLiteral("frmProfileHint"), {240, 3300, 7680, 720});
    label(profileHint, 4, {120, 200, 7440, 480},
          QStringLiteral("No profile yet? Click here to create one at the SMS provider's web "
                         "site."));
    // The button sits on the tab and not in frmObject, so it can still be pressed while that frame
    // is disabled.
    vbEdit =
        add<buttons::StyledButton>(TabDeck1, QStringLiteral("vbEdit"), {4560, 4440, 1560, 495});
    // vbEdit_MouseDown compares the caption with this exact text to tell the mode, so the two must
    // change together.
    vbEdit->setCaption(QStringLiteral("Edit"));
    vbExit =
        add<buttons::StyledButton>(TabDeck1, QStringLiteral("vbExit"), {6240, 4440, 1560, 495});
    vbExit->setCaption(QStringLiteral("Exit"));

    // Tab 1: the balance.
    TabDeck1->setActiveTab(1);
    auto* balance =
        add<forms::Frame>(TabDeck1, QStringLiteral("frmBalance"), {240, 600, 7680, 2400});
    balance->setCaption(QStringLiteral("Account Balance"));
    auto* checkLabel = add<ax::Label>(balance, QStringLiteral("lblBalance"), {240, 360, 4000, 285});
    checkLabel->setCaption(QStringLiteral("Check Account Balance"));
    // Kept as a member because checkBalance writes its result into this label.
    credit_ = label(balance, 5, {240, 900, 7200, 400}, kNoCredit);
    vbCheckBalance = add<buttons::StyledButton>(balance, QStringLiteral("vbCheckBalance"),
                                                {5640, 1680, 1800, 495});
    vbCheckBalance->setCaption(QStringLiteral("Check Balance"));
    label(balance, 3, {240, 1620, 5280, 600},
          QStringLiteral("Running out of credit? Click here to buy more at the SMS provider's "
                         "web site."));

    // Tab 2: the maintenance alert.
    TabDeck1->setActiveTab(2);
    auto* alert = add<forms::Frame>(TabDeck1, QStringLiteral("frmAlert"), {240, 600, 7680, 4200});
    alert->setCaption(QStringLiteral("Maintainance Alert"));
    chkAlert = add<forms::CheckBox>(alert, QStringLiteral("chkAlert"), {240, 360, 7200, 900});
    chkAlert->setCaption(QStringLiteral(
        "If The System Is Online, Automatically Send The Following Text Message (Alert) To "
        "Assigned Staffs  When Maintainance Operation Is Due, As From One(1) Week To The "
        "Maintainance Date."));
    // Shows the wording only: the box is locked, and its text is not read back in this class.
    auto* text = add<ax::TextBox>(alert, QStringLiteral("txtObject"), {240, 1380, 7200, 1500}, 3);
    text->setMultiLine(true);
    text->setLocked(true);
    text->setText(
        QStringLiteral("Hello <Salutation> <Staff  Name>\r\n"
                       "This Facility <Facility Name>, Will Be Due For "
                       "Maintainance\r\nOn <Maintainance_Date>.\r\n"
                       "Please Perform inspections promptly."));
    // Placing the controls left tab 2 active, so the deck goes back to the profile.
    TabDeck1->setActiveTab(0);

    connect(vbEdit, &buttons::StyledButton::MouseDown, this, &frmSMSSetting::vbEdit_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmSMSSetting::vbExit_MouseDown);
    connect(vbCheckBalance, &buttons::StyledButton::MouseDown, this,
            &frmSMSSetting::vbCheckBalance_MouseDown);
}

void frmSMSSetting::Form_Load() {
    LoadSmsProfile();
    modFunctioins::CenterForm(this);
}

// Without a stored profile the boxes stay as they were built and the check box keeps its initial
// state.
void frmSMSSetting::LoadSmsProfile() {
    TabDeck1->setTabCaption(0, QStringLiteral("User Profile"));
    TabDeck1->setTabCaption(1, QStringLiteral("Account Balance"));
    TabDeck1->setTabCaption(2, QStringLiteral("Maintainance Alert"));
    // WB1 is null until this point, which is why QueryUnload tests it before the stop.
    WB1 = new WindowBrowser(this);
    WB1->open(smsConfig().providerWebSite);
    TabDeck1->setActiveTab(0);
    if (const std::optional<SmsProfile> profile = readSmsProfile()) {
        txtUser->setText(profile->user);
        txtPass->setText(profile->password);
        txtSender->setText(profile->sender);
        chkAlert->setValue(profile->alertUsers ? forms::vbChecked : forms::vbUnchecked);
    }
}

// The caption is the only record of the mode: "Edit" means the boxes are locked, "Update" that
// they are open.
void frmSMSSetting::setEditMode(bool editing) {
    vbEdit->setCaption(editing ? QStringLiteral("Update") : QStringLiteral("Edit"));
    frmObject->setEnabled(editing);
}

// The first press only opens the boxes, the second starts the check. The mode goes back to "Edit"
// only after a save, so a refused or failed check leaves "Update" in place for another try.
void frmSMSSetting::vbEdit_MouseDown(int16_t&, int16_t&, float&, float&) {
    if (vbEdit->Caption() == u"Edit") {
        setEditMode(true);
        return;
    }
    updateProfile();
}

// Stops at the first empty box, in the order user, password, sender, before any button is
// disabled. Only an empty text is caught: a box that holds a single blank passes.
void frmSMSSetting::updateProfile() {
    const std::pair<ax::TextBox*, const char*> required[] = {
        {txtUser, "Plese enter the registered user name."},
        {txtPass, "Please enter your password."},
        {txtSender, "Please enter the sender."}};
    for (const auto& [box, message] : required) {
        if (box->Text().isEmpty()) {
            forms::MsgBox(QLatin1String(message), forms::vbExclamation);
            return;
        }
    }
    // The values are copied at the press. The boxes stay enabled during the check, so reading them
    // again afterwards could save a profile other than the one that was checked.
    askWhenPressHandled(
        [this, user = txtUser->Text(), password = txtPass->Text(), sender = txtSender->Text()] {
            checkAndSaveProfile(user, password, sender);
        });
}

// asking_ is set here and not when the request starts, so that Escape already works before the
// timer fires. Both buttons are disabled so that no second question starts meanwhile. Only
// askProvider enables them again, so every `ask` has to call it.
void frmSMSSetting::askWhenPressHandled(std::function<void()> ask) {
    asking_ = true;
    vbEdit->setEnabled(false);
    vbCheckBalance->setEnabled(false);
    // With `this` as the context Qt drops the call if the window is destroyed before the timer
    // fires.
    QTimer::singleShot(0, this, rt::handlerForQt(std::move(ask)));
}

// Saves only after the provider has answered and accepted the log-in. No reply at all ends
// silently, since the user has either closed the window or already seen the notice about the host;
// a reply without text carries the failure to show.
void frmSMSSetting::checkAndSaveProfile(QString user, QString password, QString sender) {
    const std::optional<PeerReply> reply = askProvider(loginCheckRequest, user, password);
    if (!reply) return;
    if (!reply->text) {
        forms::MsgBox(QStringLiteral("The profile was not checked, so it was not saved.\r\n") +
                          reply->failure,
                      forms::vbExclamation);
        return;
    }
    if (!loginAccepted(*reply->text)) {
        forms::MsgBox(QStringLiteral("The user name or password entered is not valid.\r\n"
                                     "Please ensure you can login to the host service with this "
                                     "user profile."),
                      forms::vbExclamation);
        return;
    }
    // Guards the last step: the window may be gone by the time the message box returns, and
    // setEditMode would then touch deleted controls.
    const QPointer<frmSMSSetting> alive(this);
    // After a failed save the form stays in edit mode with the typed values.
    if (!saveSmsProfile(user, password, sender)) return;
    forms::MsgBox(QStringLiteral("The Profile was succesfully updated."), forms::vbInformation);
    if (alive) setEditMode(false);
}

// Sends one request and waits for it. `reply` stays empty when the host is blank or when the
// window was closed between the press and the timer, in which case no request is made.
std::optional<PeerReply> frmSMSSetting::askProvider(ProviderRequest request, const QString& user,
                                                    const QString& password) {
    // Must be taken before the wait; afterwards `this` may be deleted, so `alive` has to be tested
    // before closing_, which is a member.
    const QPointer<frmSMSSetting> alive(this);
    std::optional<PeerReply> reply;
    const QString host = smsConfig().providerHost;
    if (host.trimmed().isEmpty())
        ShowHostNotSetUp(SmsPeer::Provider);
    else if (!closing_)
        reply = WindowBrowser::request(WB1, request(host, user, password), SmsPeer::Provider);
    // The window was closed while the request ran: nobody waits for the answer.
    if (!alive || closing_) return std::nullopt;
    // Reached also when the host is not set, so the buttons come back after that notice too.
    asking_ = false;
    vbEdit->setEnabled(true);
    vbCheckBalance->setEnabled(true);
    return reply;
}

// Asks with what the boxes hold now, saved or not, and without testing them for empty text.
void frmSMSSetting::vbCheckBalance_MouseDown(int16_t&, int16_t&, float&, float&) {
    askWhenPressHandled([this, user = txtUser->Text(), password = txtPass->Text()] {
        checkBalance(user, password);
    });
}

// Three outcomes: a credit goes into the label, a page without a number gives "Not Available", and
// a missing page gives the reason for the failure.
void frmSMSSetting::checkBalance(QString user, QString password) {
    const std::optional<PeerReply> reply = askProvider(balanceRequest, user, password);
    if (!reply) return;
    // The credit is shown as the provider wrote it: a page " 1,250.50 " gives "Total Remaining
    // Credit: 1,250.50".
    if (const std::optional<QString> credit = reply->text ? creditOf(*reply->text) : std::nullopt) {
        credit_->setCaption(QStringLiteral("Total Remaining Credit: ") + *credit);
        return;
    }
    // Set before the box opens, so nothing touches the window after the box and no QPointer is
    // needed here.
    credit_->setCaption(kNoCredit + u'.');
    if (reply->text)
        forms::MsgBox(QStringLiteral("Not Available"), forms::vbOKOnly);
    else
        forms::MsgBox(QStringLiteral("The balance was not read.\r\n") + reply->failure,
                      forms::vbExclamation);
}

void frmSMSSetting::lblObject_Click() {
    openWebSite(smsConfig().providerWebSite);
}

void frmSMSSetting::vbExit_MouseDown(int16_t&, int16_t&, float&, float&) {
    Unload();
}

// The flag is stored without a press on Update and without a log-in check, even when the profile
// was never edited.
void frmSMSSetting::Form_Unload(int&) {
    storeAlertFlag(chkAlert->Value() == forms::vbChecked);
}

// Escape closes the window only while a question is pending; at other times it does nothing here.
void frmSMSSetting::Form_KeyDown(int& KeyCode, int&) {
    if (KeyCode == kEscape && asking_) Unload();
}

// closing_ has to be set before the stop, so that askProvider finds it when its request returns.
// It also covers a close before the timer has fired, when no request is running yet. Cancel is
// left alone, so the close is not refused here.
void frmSMSSetting::QueryUnload(int&, int) {
    closing_ = true;
    if (asking_ && WB1) WB1->stop();
}

}  // namespace sms
