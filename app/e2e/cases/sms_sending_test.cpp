// Requests to the SMS gateway and the provider that never get an answer: the loopback web
// server of the suite's tests holds every request it receives. Whatever waits for one, the
// user ends it at once with Stop, Exit, the window's close box or Escape, and is told when
// a message may or may not have gone.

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
#include "testsupport/fake_http_server.h"

namespace e2e {
namespace {

const QString kDue = QStringLiteral("frmMaintainanceDue");
const QString kRun = QStringLiteral("frmReminderRun");
const QString kSend = QStringLiteral("frmSendSMS");
const QString kSettings = QStringLiteral("frmSMSSetting");

// The loopback web server on a thread of its own: the cases wait without an event loop.
class HangingGateway {
  public:
    HangingGateway() {
        thread_.start();
        context_.moveToThread(&thread_);
        onThread([this] {
            server_ = std::make_unique<testsupport::FakeHttpServer>();
            server_->setHandler(
                [](const QByteArray&) { return testsupport::FakeHttpServer::noAnswer(); });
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

// Kept to the end of the run: the program of the group may ask it until then.
HangingGateway& gateway() {
    static auto* hanging = new HangingGateway;
    return *hanging;
}

struct SmsGroup {
    // The due activity has two staff to remind; the account profile is set; the gateway and
    // the provider are the hanging server, named in the settings the program ships with.
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedDueActivity(db);
        db.exec(QStringLiteral(
            "update tblMaintainance set Assigned_Staff = 'Amaka Obi | 2348030000001' || "
            "char(13, 10) || 'Bello Sani | 2348030000002';"
            "insert into tblSMSSetting (username, password, sender, AlertUsers) values "
            "('kestrova', '', 'Brantisol', '0');"));
        const QDir database =
            QFileInfo(db.value(QStringLiteral("select file from pragma_database_list where "
                                              "name = 'main'")))
                .dir();
        QSettings shipped(database.absoluteFilePath(QStringLiteral("../Brantisol.ini")),
                          QSettings::IniFormat);
        shipped.setValue(QStringLiteral("SMS/GatewayHost"), gateway().host());
        shipped.setValue(QStringLiteral("SMS/ProviderHost"), gateway().host());
    }
    static void prepare(Session& s) {
        s.logIn();
        s.waitForWindow(kDue);
    }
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

class SmsSending : public GroupFixture<SmsGroup>, public ::testing::WithParamInterface<Ending> {
  protected:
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
    // Waits until the gateway holds one request more than `before`.
    void waitForRequest(qsizetype before) {
        s().waitUntil([&] { return gateway().requests() == before + 1; },
                      QStringLiteral("the request at the gateway"));
    }
    // The box that says how it ended, well before the 30 s the program waits for an answer.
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
            QStringLiteral("the box that tells how it ended"), 8000);
        s().shot(QStringLiteral("ended"));
        return text;
    }
};

// Stop, Escape or the close box of the progress window while the gateway holds the first
// reminder: the summary comes at once, the reminder under way may or may not have gone, the
// other was not sent.
TEST_P(SmsSending, AReminderRunEndsAtOnceWhileTheGatewayHangs) {
    openDueList();
    const qsizetype before = gateway().requests();
    s().clickWidget(kDue, QStringLiteral("vbSendSMS"));
    s().answerBox(QStringLiteral("OK"));
    s().waitForWindow(kRun);
    waitForRequest(before);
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
    EXPECT_EQ(gateway().requests(), before + 1);
    EXPECT_FALSE(s().window(kDue).isEmpty());
}

// Exit, the close box or Escape while the gateway holds the message: the window closes at
// once and the user is told that whether the message went is not known.
TEST_P(SmsSending, SendSmsClosesAtOnceWhileTheGatewayHangs) {
    closeDueList();
    const qsizetype before = gateway().requests();
    s().openFromRibbon(QStringLiteral("SMS"), QStringLiteral("Send SMS"), kSend);
    s().typeInto(kSend, QStringLiteral("txtTo"), QStringLiteral("2348030000001"));
    s().typeInto(kSend, QStringLiteral("txtMsg"), QStringLiteral("Pump at noon"));
    s().clickWidget(kSend, QStringLiteral("vbSendSMS"));
    waitForRequest(before);
    s().shot(QStringLiteral("waiting"));
    GetParam().act(s(), kSend);
    EXPECT_EQ(endingBox(), QStringLiteral("Whether the message was sent is not known: the window "
                                          "was closed while the SMS gateway had it.\nPlease ask "
                                          "its recipients before sending it again."));
    s().answerBox(QStringLiteral("OK"));
    EXPECT_TRUE(s().window(kSend).isEmpty());
    EXPECT_EQ(gateway().requests(), before + 1);
}

// The same during the provider's log-in check of SMS Settings' Update: the window closes and
// nothing is saved or said.
TEST_P(SmsSending, SmsSettingsClosesAtOnceDuringTheProviderCheck) {
    closeDueList();
    const qsizetype before = gateway().requests();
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
    EXPECT_EQ(gateway().requests(), before + 1);
}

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
