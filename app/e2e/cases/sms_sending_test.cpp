// Requests to the SMS gateway and the provider that get no answer, or an error answer. The
// loopback web server of the suite's tests either holds every request it receives: whatever
// waits for one, the user ends it at once with Stop, Exit, the window's close box or Escape,
// and is told when a message may or may not have gone. Or it reads each request and answers
// after the program's time-out, or ends the connection without an answer: the user is told
// that whether the message went is not known, never that it was not sent. Or it answers with
// an HTTP error or too much: the reminders are each asked for and not sent, as the user is
// told.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QSettings>
#include <QThread>
#include <functional>
#include <memory>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/test_database.h"
#include "harness/window_names.h"
#include "testsupport/fake_http_server.h"

namespace e2e {
namespace {

const QString kRun = QStringLiteral("frmReminderRun");
const QString kSend = QStringLiteral("frmSendSMS");
const QString kSettings = QStringLiteral("frmSMSSetting");

// The loopback web server on a thread of its own: the cases wait without an event loop.
class LoopbackGateway {
  public:
    explicit LoopbackGateway(testsupport::FakeHttpServer::Response response) {
        thread_.start();
        context_.moveToThread(&thread_);
        onThread([this] { server_ = std::make_unique<testsupport::FakeHttpServer>(); });
        answerWith(std::move(response));
    }
    // Every request from now on gets this answer.
    void answerWith(testsupport::FakeHttpServer::Response response) {
        onThread([this, response] {
            server_->setHandler([response](const QByteArray&) { return response; });
        });
    }
    QString host() {
        QString host;
        onThread([&] { host = server_->host(); });
        return host;
    }
    qsizetype requests() {
        qsizetype count = 0;
        onThread([&] { count = server_->targets().size(); });
        return count;
    }

  private:
    void onThread(const std::function<void()>& work) {
        QMetaObject::invokeMethod(&context_, work, Qt::BlockingQueuedConnection);
    }

    QThread thread_;
    QObject context_;
    std::unique_ptr<testsupport::FakeHttpServer> server_;
};

// The folder above the program's database: the program's own, with its home folder.
QDir programFolder(TestDatabase& db) {
    QDir folder = QFileInfo(db.value(QStringLiteral("select file from pragma_database_list "
                                                    "where name = 'main'")))
                      .dir();
    folder.cdUp();
    return folder;
}

// The due activity has two staff to remind; the account profile is set; the gateway and the
// provider are the group's loopback server, named in the settings the program ships with.
void seedSmsRows(TestDatabase& db, LoopbackGateway& peer) {
    seedRegisters(db);
    seedDueActivity(db);
    db.exec(
        QStringLiteral("update tblMaintainance set Assigned_Staff = 'Amaka Obi | 2348030000001' || "
                       "char(13, 10) || 'Bello Sani | 2348030000002';"
                       "insert into tblSMSSetting (username, password, sender, AlertUsers) values "
                       "('kestrova', '', 'Brantisol', '0');"));
    QSettings shipped(programFolder(db).absoluteFilePath(QStringLiteral("Brantisol.ini")),
                      QSettings::IniFormat);
    shipped.setValue(QStringLiteral("SMS/GatewayHost"), peer.host());
    shipped.setValue(QStringLiteral("SMS/ProviderHost"), peer.host());
}

// The gateway holds every request; the program waits the 30 s it waits by default.
struct SmsGroup {
    // Kept to the end of the run: the program of the group may ask it until then.
    static LoopbackGateway& peer() {
        static auto* hanging = new LoopbackGateway(testsupport::FakeHttpServer::noAnswer());
        return *hanging;
    }
    // The box that says how a request ended comes well before the program's time-out.
    static constexpr int kEndingBoxMs = 8000;
    static void seed(TestDatabase& db) { seedSmsRows(db, peer()); }
    static void prepare(Session& s) {
        s.logIn();
        s.waitForWindow(kDue);
    }
};

// The user's settings give the program a short time-out; the gateway reads each request and
// answers "sent" only twice as long after it.
struct SmsTimeOutGroup {
    static constexpr int kTimeOutSeconds = 3;
    static LoopbackGateway& peer() {
        static auto* late = new LoopbackGateway(
            testsupport::FakeHttpServer::late("1801", 2 * kTimeOutSeconds * 1000));
        return *late;
    }
    static constexpr int kEndingBoxMs = 4 * kTimeOutSeconds * 1000;
    static void seed(TestDatabase& db) {
        seedSmsRows(db, peer());
        QSettings user(programFolder(db).absoluteFilePath(
                           QStringLiteral("home/.config/Brantisol/Brantisol.conf")),
                       QSettings::IniFormat);
        user.setValue(QStringLiteral("SMS/TimeoutSeconds"), kTimeOutSeconds);
    }
    static void prepare(Session& s) { SmsGroup::prepare(s); }
};

// The gateway reads each request and ends the connection without an answer.
struct SmsDroppedGroup {
    static LoopbackGateway& peer() {
        static auto* dropping = new LoopbackGateway(testsupport::FakeHttpServer::dropped());
        return *dropping;
    }
    static constexpr int kEndingBoxMs = 8000;
    static void seed(TestDatabase& db) { seedSmsRows(db, peer()); }
    static void prepare(Session& s) { SmsGroup::prepare(s); }
};

// The gateway answers every request at once with what the case sets: an HTTP error status,
// or an answer too large to read.
struct SmsErrorAnswerGroup {
    static LoopbackGateway& peer() {
        static auto* answering =
            new LoopbackGateway(testsupport::FakeHttpServer::Response{500, "text/plain", "1801"});
        return *answering;
    }
    static constexpr int kEndingBoxMs = 8000;
    static void seed(TestDatabase& db) { seedSmsRows(db, peer()); }
    static void prepare(Session& s) { SmsGroup::prepare(s); }
};

// How a user ends what a window waits for.
struct Ending {
    const char* name;
    std::function<void(Session&, const QString& window)> act;
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

void clickButton(Session& s, const QString& window, const char* button) {
    s.clickWidget(window, QLatin1String(button));
}

// The close box at the right end of the window manager's title bar.
void clickCloseBox(Session& s, const QString& window) {
    const QJsonObject w = s.window(window);
    const QRect frame = rectOf(w["frame"].toObject());
    const int title = rectOf(w["client"].toObject()).top() - frame.top();
    s.click({frame.right() - title / 2 - 2, frame.top() + title / 2});
}

void pressEscape(Session& s, const QString&) {
    s.input().keyThatCloses(QStringLiteral("Escape"));
}

// What the cases of both groups do, on the group's program and gateway.
template <class Group>
class SmsCases : public GroupFixture<Group> {
  protected:
    using GroupFixture<Group>::s;

    // The due list opens modally at log-in; the cases that start from the menu close it.
    void openDueList() {
        if (s().window(kDue).isEmpty())
            s().openFromExplorer(QStringLiteral("Facilties Due For Maintainance"), kDue);
    }
    void closeDueList() {
        if (s().window(kDue).isEmpty()) return;
        s().clickWidget(kDue, QStringLiteral("vbExit"));
        s().waitForWindowGone(kDue);
    }
    qsizetype requests() { return Group::peer().requests(); }
    // Waits until the gateway holds one request more than `before`.
    void waitForRequest(qsizetype before) {
        s().waitUntil([&] { return requests() == before + 1; },
                      QStringLiteral("the request at the gateway"));
    }
    // Sends a message from Send SMS, opened from the ribbon; returns once the gateway has it,
    // with the number of requests it had before.
    qsizetype sendFromSendSms() {
        closeDueList();
        const qsizetype before = requests();
        s().openFromRibbon(QStringLiteral("SMS"), QStringLiteral("Send SMS"), kSend);
        s().typeInto(kSend, QStringLiteral("txtTo"), QStringLiteral("2348030000001"));
        s().typeInto(kSend, QStringLiteral("txtMsg"), QStringLiteral("Pump at noon"));
        s().clickWidget(kSend, QStringLiteral("vbSendSMS"));
        waitForRequest(before);
        return before;
    }
    // Starts the due list's reminder run, agreeing to its count; returns the number of requests
    // the gateway had before.
    qsizetype pressSendReminders() {
        openDueList();
        const qsizetype before = requests();
        s().clickWidget(kDue, QStringLiteral("vbSendSMS"));
        s().answerBox(QStringLiteral("OK"));
        return before;
    }
    // The same, returning once the run's window is in front and the gateway has the first
    // reminder.
    qsizetype startReminderRun() {
        const qsizetype before = pressSendReminders();
        s().waitForWindow(kRun);
        waitForRequest(before);
        return before;
    }
    // Sends from Send SMS to a gateway that has the message and gives no answer for `reason`:
    // the user is told that whether it went is not known, and the window stays for another send.
    void sendSmsSaysNotKnown(const QString& reason) {
        const qsizetype before = sendFromSendSms();
        EXPECT_EQ(endingBox(),
                  QStringLiteral("Whether the message was sent is not known: the SMS gateway had "
                                 "it, but %1.\nPlease ask its recipients before sending it again.")
                      .arg(reason));
        s().answerBox(QStringLiteral("OK"));
        EXPECT_FALSE(s().window(kSend).isEmpty());
        EXPECT_EQ(requests(), before + 1);  // the message went to the gateway once
        s().clickWidget(kSend, QStringLiteral("vbExit"));
        s().waitForWindowGone(kSend);
    }
    // The same for the first reminder of a run: the summary names its number as not known
    // whether sent, and the second was not asked for because the run stopped there. The summary
    // may come before the run's window was seen in front.
    void reminderRunSaysNotKnown(const QString& reason) {
        const qsizetype before = pressSendReminders();
        EXPECT_EQ(endingBox(),
                  QStringLiteral("Reminder SMS sent: 0 of 2.\nNot known whether sent (1): the "
                                 "gateway had the reminder to 2348030000001, but %1. Please ask "
                                 "its recipient before sending it again.\nNot sent, as the run "
                                 "stopped at the reminder not known whether sent: 1.")
                      .arg(reason));
        s().answerBox(QStringLiteral("OK"));
        s().waitForWindowGone(kRun);
        EXPECT_EQ(requests(), before + 1);
        EXPECT_FALSE(s().window(kDue).isEmpty());
    }
    // The text of the box that says how the request ended.
    QString endingBox() {
        QString text;
        s().waitUntil(
            [&] {
                const QJsonArray shown = s().boxes();
                if (shown.size() != 1) return false;
                text = shown.first()["text"].toString().replace(QStringLiteral("\r\n"),
                                                                QStringLiteral("\n"));
                return true;
            },
            QStringLiteral("the box that tells how it ended"), Group::kEndingBoxMs);
        s().shot(QStringLiteral("ended"));
        return text;
    }
};

class SmsSending : public SmsCases<SmsGroup>, public ::testing::WithParamInterface<Ending> {};

// Stop, Escape or the close box of the progress window while the gateway holds the first
// reminder: the summary comes at once, the reminder under way may or may not have gone, the
// other was not sent.
TEST_P(SmsSending, AReminderRunEndsAtOnceWhileTheGatewayHangs) {
    const qsizetype before = startReminderRun();
    s().shot(QStringLiteral("waiting"));
    const Ending& ending = GetParam();
    if (QLatin1String(ending.name) == QLatin1String("Exit"))
        clickButton(s(), kRun, "vbStop");  // the progress window's Stop is its way out
    else
        ending.act(s(), kRun);
    EXPECT_EQ(endingBox(),
              QStringLiteral("Reminder SMS sent: 0 of 2.\n"
                             "Not known whether sent (1): the run was stopped while the gateway "
                             "had the reminder to 2348030000001. Please ask its recipient before "
                             "sending it again.\nNot sent, as the run was stopped: 1."));
    s().answerBox(QStringLiteral("OK"));
    s().waitForWindowGone(kRun);
    EXPECT_EQ(requests(), before + 1);
    EXPECT_FALSE(s().window(kDue).isEmpty());
}

// Exit, the close box or Escape while the gateway holds the message: the window closes at
// once and the user is told that whether the message went is not known.
TEST_P(SmsSending, SendSmsClosesAtOnceWhileTheGatewayHangs) {
    const qsizetype before = sendFromSendSms();
    s().shot(QStringLiteral("waiting"));
    GetParam().act(s(), kSend);
    EXPECT_EQ(endingBox(), QStringLiteral("Whether the message was sent is not known: the window "
                                          "was closed while the SMS gateway had it.\nPlease ask "
                                          "its recipients before sending it again."));
    s().answerBox(QStringLiteral("OK"));
    EXPECT_TRUE(s().window(kSend).isEmpty());
    EXPECT_EQ(requests(), before + 1);
}

// The same during the provider's log-in check of SMS Settings' Update: the window closes and
// nothing is saved or said.
TEST_P(SmsSending, SmsSettingsClosesAtOnceDuringTheProviderCheck) {
    closeDueList();
    const qsizetype before = requests();
    s().openFromRibbon(QStringLiteral("SMS"), QStringLiteral("SMS Settings"), kSettings);
    s().clickWidget(kSettings, QStringLiteral("vbEdit"));
    s().replaceText(kSettings, QStringLiteral("txtPass"), QStringLiteral("secret"));
    s().replaceText(kSettings, QStringLiteral("txtSender"), QStringLiteral("Changed"));
    s().clickWidget(kSettings, QStringLiteral("vbEdit"));
    waitForRequest(before);
    s().shot(QStringLiteral("waiting"));
    GetParam().act(s(), kSettings);
    s().waitUntil([&] { return s().window(kSettings).isEmpty(); },
                  QStringLiteral("SMS Settings to close"), 8000);
    s().settle();
    EXPECT_TRUE(s().boxes().isEmpty());
    EXPECT_EQ(s().database()->value(QStringLiteral("select sender from tblSMSSetting")),
              QStringLiteral("Brantisol"));
    EXPECT_EQ(requests(), before + 1);
}

// The late gateway's answer to a case's request comes while the next case runs: nothing
// waits for it any more, and it changes nothing.
class SmsTimeOut : public SmsCases<SmsTimeOutGroup> {
  protected:
    static constexpr int kTimeOutSeconds = SmsTimeOutGroup::kTimeOutSeconds;
};

// The gateway read the message and answers after the time-out: it may well have sent it.
TEST_F(SmsTimeOut, SendSmsSaysWhetherTheMessageWentIsNotKnown) {
    sendSmsSaysNotKnown(QStringLiteral("did not answer within %1 seconds").arg(kTimeOutSeconds));
}

TEST_F(SmsTimeOut, AReminderRunNamesTheReminderNotKnownWhetherSent) {
    reminderRunSaysNotKnown(
        QStringLiteral("did not answer within %1 seconds").arg(kTimeOutSeconds));
}

// The gateway read the message and ended the connection: it may well have sent it.
class SmsDropped : public SmsCases<SmsDroppedGroup> {};

TEST_F(SmsDropped, SendSmsSaysWhetherTheMessageWentIsNotKnown) {
    sendSmsSaysNotKnown(QStringLiteral("ended the connection without an answer"));
}

TEST_F(SmsDropped, AReminderRunNamesTheReminderNotKnownWhetherSent) {
    reminderRunSaysNotKnown(QStringLiteral("ended the connection without an answer"));
}

// What the gateway answers, and how the summary names it.
struct ErrorAnswer {
    const char* name;
    testsupport::FakeHttpServer::Response response;
    const char* says;
};

void PrintTo(const ErrorAnswer& answer, std::ostream* os) {
    *os << answer.name;
}

class SmsErrorAnswer : public SmsCases<SmsErrorAnswerGroup>,
                       public ::testing::WithParamInterface<ErrorAnswer> {};

// The gateway was asked and answered each reminder, if with an error: each reminder was asked
// for and is not sent for that answer, and no line says the gateway could not be asked.
TEST_P(SmsErrorAnswer, EveryReminderIsAskedForAndNotSentForTheAnswer) {
    SmsErrorAnswerGroup::peer().answerWith(GetParam().response);
    const qsizetype before = pressSendReminders();
    EXPECT_EQ(endingBox(),
              QStringLiteral("Reminder SMS sent: 0 of 2.\nNot sent (2): The SMS gateway "
                             "at %1 %2.")
                  .arg(SmsErrorAnswerGroup::peer().host(), QLatin1String(GetParam().says)));
    s().answerBox(QStringLiteral("OK"));
    s().waitForWindowGone(kRun);
    EXPECT_EQ(requests(), before + 2);
    EXPECT_FALSE(s().window(kDue).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SmsErrorAnswer,
    ::testing::Values(ErrorAnswer{"ServerError",
                                  {500, "text/plain", "1801"},
                                  "answered with the HTTP status 500, not with an answer"},
                      ErrorAnswer{"NotFound",
                                  {404, "text/html", "<h1>Not Found</h1>"},
                                  "answered with the HTTP status 404, not with an answer"},
                      // Twice what the program reads of an answer.
                      ErrorAnswer{"TooLarge",
                                  {200, "text/plain", QByteArray(2 << 20, '1')},
                                  "sent an answer too large to be one"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(Ways, SmsSending,
                         ::testing::Values(Ending{"Exit",
                                                  [](Session& s, const QString& window) {
                                                      clickButton(s, window, "vbExit");
                                                  }},
                                           Ending{"CloseBox", clickCloseBox},
                                           Ending{"Escape", pressEscape}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
