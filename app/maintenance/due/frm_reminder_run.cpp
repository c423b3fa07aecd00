/*
 * Sends a list of reminders one after another through the gateway while a modal window shows the
 * progress, then reports the outcome and closes. setRun must come before the window is shown,
 * because loading sizes the bar from the list and queues run(). The Stop button, Escape and the
 * close box all lead to stop(), which run() notices through a shared flag. The counters and
 * reasons that run() gathers are what summary() turns into text.
 */
#include "maintenance/due/frm_reminder_run.h"

#include <QTimer>

#include "activex/label.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/records/mod_functions.h"
#include "forms/msgbox.h"
#include "maintenance/sms/gateway_request.h"
#include "maintenance/sms/gateway_result.h"
#include "maintenance/sms/peer_failure.h"
#include "maintenance/sms/sms_config.h"
#include "maintenance/sms/sms_profile.h"
#include "maintenance/sms/window_browser.h"
#include "runtime/unhandled_error.h"

namespace due {

namespace {
constexpr int kEscape = 27;
// Only a reply whose text is exactly this code counts as sent; another text becomes a failure
// reason.
const QString kSentCode = QStringLiteral("1801");
}  // namespace

bool confirmReminderRun(int count) {
    const QString prompt = QStringLiteral(
                               "%1 reminder SMS will be sent to the staff assigned to the listed "
                               "activities.\r\nSend them?")
                               .arg(count);
    return forms::MsgBox(prompt, forms::vbOKCancel | forms::vbQuestion) == forms::vbOK;
}

frmReminderRun::frmReminderRun() : Form(QStringLiteral("frmReminderRun")) {
    setCaption(QStringLiteral("Sending Reminder SMS"));
    setClientSize(6000, 1800);
    // Lets the form see Escape even while the Stop button has the focus.
    setKeyPreview(true);
    lblProgress = add<ax::Label>(QStringLiteral("lblProgress"), {120, 120, 5760, 285});
    pbProgress = add<buttons::XP_ProgressBar>(QStringLiteral("pbProgress"), {120, 540, 5760, 300});
    vbStop = add<buttons::StyledButton>(QStringLiteral("vbStop"), {4440, 1080, 1440, 495});
    vbStop->setCaption(QStringLiteral("Stop"));
    connect(vbStop, &buttons::StyledButton::MouseDown, this,
            [this](int16_t&, int16_t&, float&, float&) { stop(); });
}

void frmReminderRun::setRun(QList<Reminder> reminders, sms::WindowBrowser* browser) {
    reminders_ = std::move(reminders);
    browser_ = browser;
}

void frmReminderRun::Form_Load() {
    modFunctioins::CenterForm(this);
    // The bar counts reminders, not percent, so its value can be the number attempted.
    pbProgress->setMax(int32_t(reminders_.size()));
    showProgress(0);
    // Runs inside the modal wait of this window, where the Stop button takes input.
    QTimer::singleShot(0, this, rt::handlerForQt(this, &frmReminderRun::run));
}

void frmReminderRun::Form_KeyDown(int& KeyCode, int&) {
    if (KeyCode == kEscape) stop();
}

// Unloading by code passes even during a run; another way of closing is refused until run() has
// finished.
void frmReminderRun::QueryUnload(int& Cancel, int UnloadMode) {
    // The close box stops the run; the window goes once the summary has been read.
    if (running_ && UnloadMode != forms::vbFormCode) {
        stop();
        Cancel = 1;
    }
}

void frmReminderRun::stop() {
    // The flag keeps the loop from starting another reminder, and stopping the browser ends the
    // wait for the current one. If this comes before run() has begun, the flag alone makes the
    // loop end at its first check.
    stopRequested_ = true;
    if (running_ && browser_) browser_->stop();
}

void frmReminderRun::showProgress(int done) {
    // The number shown is the reminder in hand, one more than those done, capped at the total:
    // with 3 reminders, 0 done shows 1 of 3, and 3 done still shows 3 of 3.
    lblProgress->setCaption(QStringLiteral("Sending reminder %1 of %2.")
                                .arg(std::min<qsizetype>(done + 1, reminders_.size()))
                                .arg(reminders_.size()));
    pbProgress->setValue(done);
}

void frmReminderRun::run() {
    // The window can be destroyed while a request waits, so this is checked after the wait before
    // a member is touched.
    const QPointer<frmReminderRun> alive(this);
    // Read once, so the whole run uses the same host and account.
    const sms::SmsConfig config = sms::smsConfig();
    // The result texts name the account the request carried.
    const sms::SmsProfile account{config.gatewayAccount.user, config.gatewayAccount.password,
                                  config.gatewayAccount.sender};
    running_ = true;
    int sent = 0;
    for (const Reminder& reminder : std::as_const(reminders_)) {
        if (stopRequested_) break;
        showProgress(attempted_);
        const std::optional<sms::PeerReply> reply = sms::WindowBrowser::request(
            browser_,
            sms::gatewaySendRequest(config.gatewayHost, config.gatewayAccount, reminder.number,
                                    reminder.message),
            sms::SmsPeer::Gateway);
        if (!alive) return;
        if (!reply) break;  // the due list was closed
        // Counts each reminder that got a reply object, whether sent, failed or of unknown fate.
        // One abandoned without a reply stays among those left over in the summary.
        ++attempted_;
        // A reminder that may have gone ends the run: a gateway that left it unanswered is not
        // asked for the next.
        if (reply->unknownFate != sms::UnknownFate::None) {
            unknownFateNumber_ = reminder.number;
            unknownFate_ = reply->unknownFate;
            break;
        }
        if (reply->text == kSentCode) {
            ++sent;
            continue;
        }
        // A text from the gateway is translated into its message; without a text, the reason is
        // the failure noted for the request.
        const QString reason =
            reply->text ? sms::gatewayResultBox(*reply->text, account).prompt : reply->failure;
        // The test must come before the increment, which creates the entry. Each reason is thus
        // listed once, in order of first appearance.
        if (!failures_.contains(reason)) failureOrder_ << reason;
        ++failures_[reason];
        // A gateway that could not be asked will not be for the next reminder either. One that
        // answered, even with an error or an answer too large to read, is asked for every
        // reminder: its answer is about the request it had.
        if (!reply->answered) {
            gatewayNotAsked_ = true;
            break;
        }
    }
    // Cleared before the summary is shown, so that closing the window is no longer refused and
    // stop() leaves the browser alone.
    running_ = false;
    pbProgress->setValue(attempted_);
    const QString text = summary(sent);
    forms::MsgBox(text, sent == reminders_.size() ? forms::vbInformation : forms::vbExclamation);
    // The message box waits too, so the window may be gone by the time it returns.
    if (alive) Unload();
}

// The lines add up to the whole list. Of 10 reminders with 4 sent, 2 refused for one reason and
// the seventh timed out, attempted_ is 7: the text gives 4 of 10 sent, 2 not sent, 1 not known and
// 3 left over.
QString frmReminderRun::summary(int sent) const {
    QString text = QStringLiteral("Reminder SMS sent: %1 of %2.").arg(sent).arg(reminders_.size());
    for (const QString& reason : failureOrder_)
        text += QStringLiteral("\r\nNot sent (%1): ").arg(failures_.value(reason)) + reason;
    // The run ends at the first unknown fate, so there is at most one such number and the count in
    // the text is fixed at 1.
    if (!unknownFateNumber_.isEmpty()) {
        text += QStringLiteral("\r\nNot known whether sent (1): ") +
                (unknownFate_ == sms::UnknownFate::Stopped
                     ? QStringLiteral("the run was stopped while the gateway had the reminder "
                                      "to %1.")
                           .arg(unknownFateNumber_)
                     : QStringLiteral("the gateway had the reminder to %1, but ")
                               .arg(unknownFateNumber_) +
                           sms::noAnswer(unknownFate_) + u'.') +
                QStringLiteral(" Please ask its recipient before sending it again.");
    }
    const qsizetype left = reminders_.size() - attempted_;
    if (left > 0) {
        // A fate of Stopped is left out here, so those left over are then reported as the run
        // having been stopped.
        const bool stoppedUnanswered =
            unknownFate_ == sms::UnknownFate::TimedOut || unknownFate_ == sms::UnknownFate::Dropped;
        text += QStringLiteral("\r\nNot sent, as ") +
                (gatewayNotAsked_ ? QStringLiteral("the gateway could not be asked")
                 : stoppedUnanswered
                     ? QStringLiteral("the run stopped at the reminder not known whether sent")
                     : QStringLiteral("the run was stopped")) +
                QStringLiteral(": %1.").arg(left);
    }
    return text;
}

}  // namespace due
