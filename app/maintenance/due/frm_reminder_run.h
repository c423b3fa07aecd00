#pragma once
// frmReminderRun: the due list's reminder SMS on their way. Shown modally over the list once
// the user has agreed to the count; it sends one reminder after another through the list's
// browser, shows how far the run is, and stops at its Stop button, Escape or its close box,
// which end the request under way at once. At the end one box sums up what was sent, what was
// not and why, and the reminder whose request was ended, or that the gateway had and left
// unanswered: whether it went is not known, and the run sends no more after it. Nor does it
// after a gateway that could not be asked; every answer, an error one too, lets it go on.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include "forms/form.h"
#include "maintenance/sms/peer_failure.h"

namespace ax {
class Label;
}
namespace buttons {
class StyledButton;
class XP_ProgressBar;
}  // namespace buttons
namespace sms {
class WindowBrowser;
}

namespace due {

struct Reminder {
    QString number;
    QString message;
};

class frmReminderRun : public forms::Form {
    Q_OBJECT

  public:
    frmReminderRun();

    // What to send and through which browser; set before the window is shown.
    void setRun(QList<Reminder> reminders, sms::WindowBrowser* browser);

    ax::Label* lblProgress;
    buttons::XP_ProgressBar* pbProgress;
    buttons::StyledButton* vbStop;

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    // Sends no more and ends the request under way.
    void stop();
    void run();
    void showProgress(int done);
    QString summary(int sent) const;

    QList<Reminder> reminders_;
    QPointer<sms::WindowBrowser> browser_;
    bool running_ = false;
    bool stopRequested_ = false;
    int attempted_ = 0;
    QStringList failureOrder_;      // each reason once, in the order it first came
    QMap<QString, int> failures_;   // how many reminders each reason kept back
    bool gatewayNotAsked_ = false;  // the gateway could not be asked: asking again is pointless
    QString unknownFateNumber_;     // the reminder that may or may not have gone
    sms::UnknownFate unknownFate_ = sms::UnknownFate::None;  // and why
};

// "<n> reminder SMS will be sent ... Send them?"; true when the user agrees.
bool confirmReminderRun(int count);

}  // namespace due
