// The due list, its check detail and the life-span list, driven with real input against a
// fresh database, the clock pinned, the gateway on a loopback server.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "activex/label.h"
#include "browser/web_browser.h"
#include "buttons/styled_button.h"
#include "com/dispatch.h"
#include "core/data/view_fillers.h"
#include "core/shell/session.h"
#include "due_rows.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "gdi/dc.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "maintenance/due/due_queries.h"
#include "maintenance/due/frm_check_detail.h"
#include "maintenance/due/frm_life_span.h"
#include "maintenance/due/frm_maintainance_due.h"
#include "maintenance/due/frm_reminder_run.h"
#include "maintenance/due/register_windows.h"
#include "maintenance/facility/tests/drawn_text.h"
#include "maintenance/inspection/register_windows.h"
#include "runtime/clock.h"
#include "runtime/units.h"
#include "testsupport/case_name.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "window/scrollbar.h"

namespace {

using smstest::press;

using duetest::addDueRule;
using testsupport::FakeHttpServer;

// Stands in for the inspection wizard: keeps what the due list wrote, then closes.
class FakeInspect : public forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString strFacilityFilter MEMBER strFacilityFilter)
    Q_PROPERTY(QString strMaintFilter MEMBER strMaintFilter)

  public:
    FakeInspect() : Form(QStringLiteral("frmInspect")) {}
    QString strFacilityFilter, strMaintFilter;
    // Static, as the window is gone by the time a test looks. A test clears it before the press,
    // so an empty list afterwards means that the wizard was not opened.
    static inline QStringList seen;

  protected:
    // The unload is queued, so it runs only after this handler has returned to the event loop and
    // not in the middle of the window's own activation. Without it the window would stay open, and
    // a caller that waits for it to close would wait on.
    void Form_Activate() override {
        seen = {strFacilityFilter, strMaintFilter};
        QMetaObject::invokeMethod(
            this, [this] { Unload(); }, Qt::QueuedConnection);
    }
};

const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 30));

// Pins the clock to kNow, registers the due windows and signs in as root before a test body runs,
// so a window opened by a test finds all three in place. For root both of the list's buttons work
// without any privileges being set; the privilege test signs in as clerk instead. The clock and
// the session are shared by the whole program, which is why the destructor puts both back.
class DueWindows : public ::testing::Test {
  protected:
    DueWindows() : clock(kNow) {
        rt::setClock(&clock);
        due::registerWindows();
        shell::session().CurrentUserName = QStringLiteral("root");
    }
    // The order counts: windows are unloaded while the clock and env still exist, then the global
    // clock pointer is dropped before the clock it points to is destroyed with the fixture's
    // members. The session is emptied so that neither user nor privileges reach the next test.
    ~DueWindows() override {
        forms::Forms::unloadAll();
        rt::setClock(nullptr);
        shell::session() = {};
    }

    // Show returns while the list stays open, so a test can go on to press its buttons. The cast
    // holds as long as registerWindows gives this name to frmMaintainanceDue.
    due::frmMaintainanceDue* openDueList() {
        auto* w = static_cast<due::frmMaintainanceDue*>(forms::Forms::get("frmMaintainanceDue"));
        w->Show();
        return w;
    }
    QStringList prompts() const {
        QStringList list;
        for (const auto& box : env.boxes.shown())
            list << box.prompt;
        return list;
    }
    static QStringList column(grid::LedgerGrid* grid, int col) {
        QStringList values;
        for (int row = 0; row < grid->Rows(); ++row)
            values << grid->model().CellText(row, col);
        return values;
    }
    // The pixel row of a grid row, found with the grid's own hit test.
    static QPoint pointOfRow(grid::LedgerGrid* grid, int row) {
        // Moves the mouse down the line x = 60 one pixel at a time until the grid reports the row
        // under it, then steps 2 pixels further in, away from the row's edge. A row scrolled out
        // of view is not found: the test fails and gets the point (0, 0).
        for (int y = 0; y < grid->height(); ++y) {
            testsupport::mouseMove(grid, {60, y});
            if (grid->MouseRow() == row) return {60, y + 2};
        }
        ADD_FAILURE() << "row " << row << " not in view";
        return {};
    }

    rt::ManualClock clock;
    smstest::SmsTestEnvironment env;
};

TEST_F(DueWindows, ListsWhatIsDueFromNowToAWeekFromNowBothBoundsLeftOut) {
    addDueRule(env, {1, "Midnight today", "2026-12-13 00:00:00"});
    addDueRule(env, {2, "Tomorrow", "2026-12-14 08:00:00"});
    addDueRule(env, {3, "At the upper bound", "2026-12-20 10:30:00"});
    auto* w = openDueList();
    grid::LedgerGrid* grid = w->LedgerGrid1;
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_EQ(column(grid, 2), QStringList{"Tomorrow"});
    EXPECT_TRUE(w->vbInspect->isEnabled());
    // Picker 1 is the From date, picker 0 the To date. From goes back to 12 December 10:30 and To
    // stays, so midnight of the 13th now lies inside the range while the row at the upper bound
    // still does not.
    w->dtpObject(1)->setValue(kNow.addDays(-1));  // an earlier From brings midnight in
    EXPECT_EQ(column(grid, 2), QStringList({"Midnight today", "Tomorrow"}));
    w->grab().save(testsupport::outputPath("frmMaintainanceDue.png"));
}

TEST_F(DueWindows, AnEmptyListDisablesInspectionAndSendsNoReminder) {
    addDueRule(env, {1, "Next month", "2027-01-20 08:00:00"});
    auto* w = openDueList();
    EXPECT_EQ(w->LedgerGrid1->Rows(), 0);
    EXPECT_FALSE(w->vbInspect->isEnabled());
    press(w->vbSendSMS);
    EXPECT_TRUE(env.server.targets().isEmpty());
    EXPECT_TRUE(env.boxes.shown().empty());
}

// The rows cover the ways to have no number: no bar at all, only blanks after the bar, and nothing
// after it. reminderRecipients drops all three entries, so nobody is left to send to; one box says
// so in place of the question, and no run window is left loaded.
TEST_F(DueWindows, ARunThatCanReachNobodySaysSoAndSendsNothing) {
    addDueRule(env, {1, "Lift", "2026-12-14 08:00:00", "Nobody assigned"});
    addDueRule(env, {2, "Pump", "2026-12-15 08:00:00", "Mr Ade Bola | \r\nDr Obi |"});
    auto* w = openDueList();
    ASSERT_EQ(w->LedgerGrid1->Rows(), 2);
    press(w->vbSendSMS);
    EXPECT_TRUE(env.server.targets().isEmpty());
    EXPECT_EQ(prompts(), QStringList{"No reminder SMS can be sent: none of the staff assigned to "
                                     "the listed activities has a mobile number."});
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbInformation);
    EXPECT_EQ(forms::Forms::loaded("frmReminderRun"), nullptr);
}

// Four rows give four reminders, though not one each: 1 for the pump, 1 for the generator, 0 for
// the lift, whose staff text has no bar, and 2 for the boiler with its two lines.
TEST_F(DueWindows, AReminderRunSaysHowManyGoSendsEachOnceAndSumsUpOnce) {
    addDueRule(env,
               {1, "Pump & Motor + Valve", "2026-12-14 08:00:00", "Mr Ade Bola | 08031234567"});
    addDueRule(env, {2, "Generator", "2026-12-15 08:00:00", "General | 0000"});
    addDueRule(env, {3, "Lift", "2026-12-16 08:00:00", "Nobody assigned"});
    addDueRule(env, {4, "Boiler", "2026-12-17 08:00:00", "Dr Obi | 0805\r\nMrs Eze | 0806"});
    // One answer for each reminder, in sending order. 1801 counts as sent even with a line break
    // after it or a tab before it; 1804 gives the credit message, so 3 of 4 are sent.
    const QByteArray answers[] = {"1801\r\n", "1801", "1804", "\t1801"};
    bool progressShown = true;
    // Called while the run waits for its answer. The window has to be looked at here, as it is
    // gone again by the time press returns.
    env.server.setHandler([&](const QByteArray&) {
        // The progress window is up while the requests run; only the count was asked before.
        auto* run = qobject_cast<due::frmReminderRun*>(forms::Forms::loaded("frmReminderRun"));
        progressShown = progressShown && run && run->isVisible();
        EXPECT_EQ(env.boxes.shown().size(), 1u);
        // The request being answered is already in targets(), so its index is the size less one:
        // for the third request n is 2, the answer 1804 and the caption "Sending reminder 3 of 4."
        const int n = int(env.server.targets().size()) - 1;
        if (run) {
            EXPECT_EQ(run->lblProgress->Caption(),
                      QStringLiteral("Sending reminder %1 of 4.").arg(n + 1));
        }
        return FakeHttpServer::Response{200, "text/plain", answers[n]};
    });
    auto* w = openDueList();
    ASSERT_EQ(w->LedgerGrid1->Rows(), 4);
    press(w->vbSendSMS);
    const QList<QByteArray>& sent = env.server.targets();
    ASSERT_EQ(sent.size(), 4);  // the row without a number sends nothing
    const QString firstDue = w->LedgerGrid1->model().CellText(0, 3);
    EXPECT_EQ(FakeHttpServer::queryValue(sent[0], "to"), "08031234567");
    // & and + have a meaning of their own in a query string; the name comes back whole only if the
    // message was encoded on its way.
    EXPECT_EQ(FakeHttpServer::queryValue(sent[0], "message"),
              "Hello Mr Ade Bola, The Facility: Pump & Motor + Valve, Will Be Due For "
              "Maintainance On " +
                  firstDue + ". Please Perform inspections promptly.");
    EXPECT_EQ(FakeHttpServer::queryValue(sent[0], "username"), "Kestrova");
    EXPECT_EQ(FakeHttpServer::queryValue(sent[1], "to"), "0000");
    EXPECT_TRUE(FakeHttpServer::queryValue(sent[1], "message").startsWith("Hello General,"));
    EXPECT_EQ(FakeHttpServer::queryValue(sent[2], "to"), "0805");
    EXPECT_EQ(FakeHttpServer::queryValue(sent[3], "to"), "0806");
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(prompts(), QStringList({"4 reminder SMS will be sent to the staff assigned to the "
                                      "listed activities.\r\nSend them?",
                                      "Reminder SMS sent: 3 of 4.\r\nNot sent (1): Insufficient "
                                      "Credit. Please recharge your account."}));
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbOKCancel | forms::vbQuestion);
    EXPECT_EQ(env.boxes.shown()[1].style, forms::vbExclamation);
    EXPECT_EQ(forms::Forms::loaded("frmReminderRun"), nullptr);
}

// How a run ends: the user cancels before it or stops it during it, or the gateway fails to
// answer; the summary says once what was sent, what was not and why, and which reminder may or
// may not have gone.
struct RunEndCase {
    const char* name;
    std::function<void(smstest::SmsTestEnvironment&)> arrange;
    int requests;
    QString summary;  // "%1" stands for the gateway host
};

class ReminderRunEnd : public DueWindows, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(ReminderRunEnd, SaysOnceWhatWasSentAndWhatWasNot) {
    const RunEndCase& c = GetParam();
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00", "A | 0801\r\nB | 0802"});
    addDueRule(env, {2, "Boiler", "2026-12-15 08:00:00", "C | 0803\r\nD | 0804"});
    // Holds for every request unless the case sets something else, so it has to come before
    // arrange, which may replace it.
    env.server.answer("1801");
    c.arrange(env);
    auto* w = openDueList();
    press(w->vbSendSMS);
    EXPECT_EQ(env.server.targets().size(), c.requests);
    QStringList expected{
        "4 reminder SMS will be sent to the staff assigned to the listed "
        "activities.\r\nSend them?"};
    // An empty summary stands for a run that never began: only the question is expected. The host
    // is read here, after the run, since a case may have set its own host and port in arrange.
    if (!c.summary.isEmpty())
        expected << QString(c.summary).replace("%1",
                                               QSettings().value("SMS/GatewayHost").toString());
    EXPECT_EQ(prompts(), expected) << prompts().join("\n---\n").toStdString();
    EXPECT_EQ(forms::Forms::loaded("frmReminderRun"), nullptr);
}

// The first reminder is answered and counts as sent. Stop is pressed while the second request is
// still being handled, so its 1801 comes too late to count: 1 sent, 1 not known and 2 never tried
// make the four.
void pressStopOnSecondRequest(smstest::SmsTestEnvironment& env) {
    env.server.setHandler([&env](const QByteArray&) {
        if (env.server.targets().size() == 2) {
            auto* run = qobject_cast<due::frmReminderRun*>(forms::Forms::loaded("frmReminderRun"));
            if (run) testsupport::mousePress(run->vbStop, {5, 5});
        }
        return FakeHttpServer::Response{200, "text/plain", "1801"};
    });
}

// Here the first request is ended, and the key goes to the window itself, not to its button: 0
// sent, 1 not known, 3 never tried.
void pressEscapeOnFirstRequest(smstest::SmsTestEnvironment& env) {
    env.server.setHandler([](const QByteArray&) {
        auto* run = qobject_cast<due::frmReminderRun*>(forms::Forms::loaded("frmReminderRun"));
        if (run) QTest::keyClick(run, Qt::Key_Escape);
        return FakeHttpServer::Response{200, "text/plain", "1801"};
    });
}

// A gateway that holds the first reminder for good: the user acts while it waits, and only
// that can end the wait before the long time-out.
std::function<void(smstest::SmsTestEnvironment&)> onAHangingGateway(
    void (*act)(due::frmReminderRun*)) {
    return [act](smstest::SmsTestEnvironment& env) {
        env.setSetting("SMS/TimeoutSeconds", 600);
        env.server.setHandler([act](const QByteArray&) {
            // Put off to the event loop, so that the user's act comes after the server has taken
            // noAnswer as its reply and the run is left waiting. The window is looked up only
            // then, and the act is left out if it is gone.
            QTimer::singleShot(0, [act] {
                auto* run =
                    qobject_cast<due::frmReminderRun*>(forms::Forms::loaded("frmReminderRun"));
                if (run) act(run);
            });
            return FakeHttpServer::noAnswer();
        });
    };
}

QString unknownFate(const char* number) {
    return QStringLiteral(
               "Not known whether sent (1): the run was stopped while the gateway had the "
               "reminder to %1. Please ask its recipient before sending it again.")
        .arg(QLatin1String(number));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderRunEnd,
    ::testing::Values(
        RunEndCase{"CancelledBeforeIt",
                   [](smstest::SmsTestEnvironment& env) { env.boxes.answer(forms::vbCancel); }, 0,
                   ""},
        // Stopped while the gateway had a reminder: whether that one went is not known.
        RunEndCase{"StoppedWithItsButton", pressStopOnSecondRequest, 2,
                   "Reminder SMS sent: 1 of 4.\r\n" + unknownFate("0802") +
                       "\r\nNot sent, as the run was stopped: 2."},
        RunEndCase{"StoppedWithEscape", pressEscapeOnFirstRequest, 1,
                   "Reminder SMS sent: 0 of 4.\r\n" + unknownFate("0801") +
                       "\r\nNot sent, as the run was stopped: 3."},
        RunEndCase{"StoppedWhileTheGatewayHangs", onAHangingGateway([](due::frmReminderRun* run) {
                       testsupport::mousePress(run->vbStop, {5, 5});
                   }),
                   1,
                   "Reminder SMS sent: 0 of 4.\r\n" + unknownFate("0801") +
                       "\r\nNot sent, as the run was stopped: 3."},
        RunEndCase{"ClosedWhileTheGatewayHangs",
                   onAHangingGateway([](due::frmReminderRun* run) { run->close(); }), 1,
                   "Reminder SMS sent: 0 of 4.\r\n" + unknownFate("0801") +
                       "\r\nNot sent, as the run was stopped: 3."}),
    [](const auto& test) { return std::string(test.param.name); });

// The gateway gives every reminder this answer; one it never answers times out after a second.
std::function<void(smstest::SmsTestEnvironment&)> gatewayAnswers(FakeHttpServer::Response answer) {
    // The answer is copied into both lambdas, as the outer one is kept in the parameter table and
    // the inner one in the server, after this call has returned. The one second set here is the "1
    // seconds" of the time-out case.
    return [answer](smstest::SmsTestEnvironment& env) {
        env.setSetting("SMS/TimeoutSeconds", 1);
        env.server.setHandler([answer](const QByteArray&) { return answer; });
    };
}

// What the run does next depends on how far the request got. A gateway that never had it ends the
// run with 1 not sent and 3 not asked; one that had it and gave no answer ends it with 1 not known
// and 3 not sent; one that answered, whatever the answer, lets the run go on, so all four requests
// are made and equal reasons are summed up in one line.
INSTANTIATE_TEST_SUITE_P(
    Gateways, ReminderRunEnd,
    ::testing::Values(
        RunEndCase{"GatewayDown",
                   [](smstest::SmsTestEnvironment& env) {
                       // Listening on port 0 makes the system pick a free port. The server closes
                       // when it goes out of scope at the end of this lambda, so the run later
                       // meets a port on which nobody listens any more.
                       QTcpServer closed;
                       closed.listen(QHostAddress::LocalHost, 0);
                       env.setSetting("SMS/GatewayHost",
                                      QStringLiteral("127.0.0.1:%1").arg(closed.serverPort()));
                   },
                   0,
                   "Reminder SMS sent: 0 of 4.\r\nNot sent (1): The SMS gateway at %1 could not "
                   "be reached.\r\nPlease confirm that you have internet access.\r\nNot sent, "
                   "as the gateway could not be asked: 3."},
        RunEndCase{"GatewayClosesBeforeItHasTheReminder",
                   [](smstest::SmsTestEnvironment& env) { env.server.closeBeforeReading(); }, 0,
                   "Reminder SMS sent: 0 of 4.\r\nNot sent (1): The SMS gateway at %1 ended the "
                   "connection before it had the request.\r\nNot sent, as the gateway could not "
                   "be asked: 3."},
        // The gateway had the first reminder and gave no answer: it may have sent it.
        RunEndCase{"GatewayClosesWithoutAnAnswer", gatewayAnswers(FakeHttpServer::dropped()), 1,
                   "Reminder SMS sent: 0 of 4.\r\nNot known whether sent (1): the gateway had "
                   "the reminder to 0801, but ended the connection without an answer. Please ask "
                   "its recipient before sending it again.\r\nNot sent, as the run stopped at "
                   "the reminder not known whether sent: 3."},
        RunEndCase{"TimedOutWhileTheGatewayHadIt", gatewayAnswers(FakeHttpServer::noAnswer()), 1,
                   "Reminder SMS sent: 0 of 4.\r\nNot known whether sent (1): the gateway had "
                   "the reminder to 0801, but did not answer within 1 seconds. Please ask its "
                   "recipient before sending it again.\r\nNot sent, as the run stopped at the "
                   "reminder not known whether sent: 3."},
        // Every answer is about its own reminder: the gateway is asked for each.
        RunEndCase{"GatewayAnswersAnHttpError",
                   gatewayAnswers(FakeHttpServer::Response{500, "text/plain", "1801"}), 4,
                   "Reminder SMS sent: 0 of 4.\r\nNot sent (4): The SMS gateway at %1 answered "
                   "with the HTTP status 500, not with an answer."},
        RunEndCase{"GatewayAnswersNotFound",
                   gatewayAnswers(FakeHttpServer::Response{404, "text/html", "<p>Not Found</p>"}),
                   4,
                   "Reminder SMS sent: 0 of 4.\r\nNot sent (4): The SMS gateway at %1 answered "
                   "with the HTTP status 404, not with an answer."},
        RunEndCase{
            "GatewayAnswersTooMuch",
            gatewayAnswers(FakeHttpServer::Response{
                200, "text/plain", QByteArray(browser::WebBrowser::kMaxReplyBytes + 1, '1')}),
            4,
            "Reminder SMS sent: 0 of 4.\r\nNot sent (4): The SMS gateway at %1 sent an "
            "answer too large to be one."},
        RunEndCase{"GatewayAnswersAnHttpErrorOnce",
                   [](smstest::SmsTestEnvironment& env) {
                       // Only the first request gets the 500. As the run goes on after it, the
                       // other three are sent: 3 of 4, with one reason for the one that failed.
                       env.server.setHandler([&env](const QByteArray&) {
                           return env.server.targets().size() == 1
                                      ? FakeHttpServer::Response{500, "text/plain", "1801"}
                                      : FakeHttpServer::Response{200, "text/plain", "1801"};
                       });
                   },
                   4,
                   "Reminder SMS sent: 3 of 4.\r\nNot sent (1): The SMS gateway at %1 answered "
                   "with the HTTP status 500, not with an answer."},
        RunEndCase{"GatewayAnswersNoResultCode",
                   gatewayAnswers(FakeHttpServer::Response{200, "text/plain", "OK"}), 4,
                   "Reminder SMS sent: 0 of 4.\r\nNot sent (4): The Message Could not be "
                   "sent.\r\nPlease confirm that you have internet access."}),
    [](const auto& test) { return std::string(test.param.name); });

// Three reminders could be sent here, yet the missing host is reported in their place: one box, no
// question how many to send, and no request. The box has to name the setting and the settings
// file, so that the reader can put it right.
TEST_F(DueWindows, WithoutAGatewayTheRunSaysSoOnceAndSendsNothing) {
    env.setSetting("SMS/GatewayHost", "");
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00", "Mr Ade Bola | 08031234567"});
    addDueRule(env, {2, "Boiler", "2026-12-15 08:00:00", "Dr Obi | 0805\r\nMrs Eze | 0806"});
    auto* w = openDueList();
    ASSERT_EQ(w->LedgerGrid1->Rows(), 2);
    press(w->vbSendSMS);
    EXPECT_TRUE(env.server.targets().isEmpty());
    ASSERT_EQ(env.boxes.shown().size(), 1u);
    const QString& prompt = env.boxes.shown()[0].prompt;
    EXPECT_TRUE(prompt.startsWith("The SMS gateway is not set up")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("GatewayHost")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QSettings().fileName())) << prompt.toStdString();
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbExclamation);
}

TEST_F(DueWindows, InspectionGetsEverythingDueOnTheRowsDate) {
    forms::registerForm("frmInspect", [] { return new FakeInspect; });
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Generator", "2026-12-14 17:00:00"});
    auto* w = openDueList();
    // The second row, the generator, though the first is due the same day: the filters hold only
    // the row's date and no id, so they select both.
    w->LedgerGrid1->setRow(1);
    FakeInspect::seen.clear();
    press(w->vbInspect);
    EXPECT_EQ(FakeInspect::seen,
              QStringList({" where facility_id in ( select facility_id from qryMaintFreqDetail "
                           "where date(nextdue_date)='2026-12-14')",
                           " and maintainance_id in (select maintainance_id from "
                           "qryMaintFreqDetail where date(nextdue_date)='2026-12-14')"}));
}

TEST_F(DueWindows, InspectionAndRemindersNeedThePrivilegesOfTheirMenuItems) {
    forms::registerForm("frmInspect", [] { return new FakeInspect; });
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00", "Mr Ade Bola | 08031234567"});
    env.server.setHandler([](const QByteArray&) {
        return FakeHttpServer::Response{200, "text/plain", "1801"};
    });
    // Each case grants one privilege under a menu heading. The first grants only the list itself,
    // so both buttons stay off; the other two switch on one button each. The buttons are pressed
    // either way, since a disabled one must also do nothing.
    struct {
        const char* privileges;
        bool inspects;
        bool reminds;
    } cases[] = {
        {"Administration\r\nFacilties Due For Maintainance\r\n", false, false},
        {"Administration\r\nInspect Facilities\r\n", true, false},
        {"SMS\r\nSend SMS\r\n", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.privileges);
        shell::session().CurrentUserName = QStringLiteral("clerk");
        shell::session().CurrentPrivileges = QString::fromLatin1(c.privileges);
        // The server keeps the requests of earlier cases, so only the difference counts; the boxes
        // are cleared instead.
        const qsizetype sentBefore = env.server.targets().size();
        env.boxes.clear();
        auto* w = openDueList();
        EXPECT_EQ(w->vbInspect->isEnabled(), c.inspects);
        EXPECT_EQ(w->vbSendSMS->isEnabled(), c.reminds);
        FakeInspect::seen.clear();
        press(w->vbInspect);
        EXPECT_EQ(!FakeInspect::seen.isEmpty(), c.inspects);
        press(w->vbSendSMS);
        EXPECT_EQ(env.server.targets().size() - sentBefore, c.reminds ? 1 : 0);
        EXPECT_EQ(env.boxes.shown().size(), c.reminds ? 2u : 0u);  // the count asked, the summary
        w->Unload();
    }
}

// The pixel heights of the grid's rows as drawn, found with the grid's own hit test.
QList<int> drawnRowHeights(grid::LedgerGrid* grid) {
    // Counts, for each row, the pixels on the line x = 40 at which the grid reports it, so a row
    // cut off by the lower edge counts only with its visible part and a row out of view stays 0.
    QList<int> heights(grid->Rows(), 0);
    for (int y = 0; y < grid->height(); ++y) {
        testsupport::mouseMove(grid, {40, y});
        const int row = grid->MouseRow();
        if (row >= 0 && row < heights.size()) ++heights[row];
    }
    return heights;
}

TEST_F(DueWindows, TheWizardOpenedForARowListsItsDueFacilitiesInRowsOf60) {
    inspection::registerWindows();
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Generator", "2026-12-14 17:00:00"});
    addDueRule(env, {3, "Lift", "2026-12-16 08:00:00"});
    auto* w = openDueList();
    w->LedgerGrid1->setRow(0);
    QStringList facilities;
    QList<int> heights;
    int drawnSecondRow = -1;
    // Once the wizard's grid is drawn (its window shows first): its rows, then close it.
    QTimer poll;
    // press does not return until the wizard is closed, so a timer does the looking: with interval
    // 0 it fires whenever the event loop is free, and it returns at once until the grid is there
    // and visible.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        forms::Form* inspect = forms::Forms::loaded("frmInspect");
        auto* grid = inspect ? inspect->control<grid::LedgerGrid>("LedgerGrid1") : nullptr;
        if (!grid || !grid->isVisible()) return;
        poll.stop();
        facilities = column(grid, 1);
        for (int row = 0; row < grid->Rows(); ++row)
            heights << int(grid->model().RowHeight(row));
        // The second row as drawn: its even-row colour, &HFDE6E3, runs that high on screen.
        const QImage image = grid->grab().toImage();
        // The colour is written blue first, so &HFDE6E3 is red E3, green E6 and blue FD in the
        // QColor. Each pixel of that colour on one upright line near the right edge counts as one
        // of the row's height; of the 60 set for the row, 58 are enough.
        drawnSecondRow = 0;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(image.width() - 30, y) == QColor(0xE3, 0xE6, 0xFD))
                ++drawnSecondRow;
        inspect->grab().save(testsupport::outputPath("frmInspect_from_due_list.png"));
        inspect->Unload();
    });
    poll.start();
    press(w->vbInspect);
    EXPECT_EQ(facilities, QStringList({"Pump", "Generator"}));
    EXPECT_EQ(heights, QList<int>({60, 60}));
    EXPECT_GE(drawnSecondRow, 58);
}

TEST_F(DueWindows, AtItsLargeFontEveryDateAndDescriptionShowsWholeWithoutScrolling) {
    addDueRule(env, {1, "Main boiler of the north plant room", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Lift", "2026-12-15 17:30:00", "Mrs Adaeze Okonkwo-Eze | 08031234567"});
    auto* w = openDueList();
    grid::LedgerGrid* grid = w->LedgerGrid1;
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Font()->Size(), 20);
    w->grab().save(testsupport::outputPath("frmMaintainanceDue_rows.png"));

    // Every column within the grid's width: nothing lies out of view to the right.
    int columns = 0;
    for (const grid::GridColumn& column : grid->model().columns())
        columns += column.WidthPixels;
    EXPECT_LE(columns, rt::TwipsToPixelsX(grid->VisibleWidth()));
    // Each text whole in its cell as the grid breaks it into lines (15 pixels of margin).
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(grid->Font()->toGdiFont());
    for (int row = 0; row < grid->Rows(); ++row) {
        for (int col = 2; col <= 4; ++col) {
            const QString text = grid->model().CellText(row, col);
            gdi::RECT box{0, 0, grid->model().column(col).WidthPixels - 15, 0};
            // With DT_CALCRECT nothing is drawn: the box takes the size the text needs when broken
            // into lines. A single word wider than the column makes the box wider, which the first
            // check catches; too many lines make it taller than the row, which the second catches.
            gdi::DrawText(dc, text, box, gdi::DT_WORDBREAK | gdi::DT_CALCRECT);
            EXPECT_LE(box.width(), grid->model().column(col).WidthPixels - 15)
                << text.toStdString();
            EXPECT_LE(box.height(), int(grid->model().RowHeight(row))) << text.toStdString();
        }
    }
    for (int height : drawnRowHeights(grid))
        EXPECT_GE(height, 60);
}

// A column is narrowed no further than its longest word, whatever blanks stand around the
// word: spaces, a run of them, a tab, a line break, at the start or the end of the text.
class DueListWords : public DueWindows, public ::testing::WithParamInterface<const char*> {};

TEST_P(DueListWords, ANarrowedColumnKeepsItsLongestWordWhole) {
    const QString blank = QString::fromLatin1(GetParam());
    const QString word = QStringLiteral("Oluwaseunfunmilayo");
    // The blank goes before, between and after the words. Whichever it is, the text is too long
    // for one line, so the column has to be narrowed, and the long name is the word that sets the
    // limit.
    const QString staff = blank + QStringLiteral("Mrs Adaeze") + blank + word + blank +
                          QStringLiteral("| 08031234567 of the north plant room and laundry") +
                          blank;
    addDueRule(env, {1, "Boiler", "2026-12-14 08:00:00", staff});
    addDueRule(env, {2, "Lift", "2026-12-15 17:30:00"});
    auto* w = openDueList();
    grid::LedgerGrid* grid = w->LedgerGrid1;
    ASSERT_EQ(grid->Rows(), 2);
    // The blanks must reach the cell unchanged, or the case would prove nothing about them.
    ASSERT_EQ(grid->model().CellText(0, 4), staff);
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(grid->Font()->toGdiFont());
    const int width = grid->model().column(4).WidthPixels;
    // Narrowed: the text does not fit on one line, and its longest word does.
    EXPECT_LT(width, gdi::GetTextExtentPoint32(dc, staff.simplified()).cx);
    // 15 pixels are the cell's margin, so a column exactly as wide as the word would still break
    // it.
    EXPECT_LE(gdi::GetTextExtentPoint32(dc, word).cx + 15, width);
}

INSTANTIATE_TEST_SUITE_P(Blanks, DueListWords,
                         ::testing::Values(" ", "   ", "\t", "\r\n", " \r\n "),
                         [](const auto& test) {
                             return "Blank" + testsupport::caseName(test.param);
                         });

// A name of one word too long for the list breaks in its own column; the others keep their words
// whole, the telephone numbers of the staff among them.
TEST_F(DueWindows, ANameTooLongForTheListBreaksInItsColumnAlone) {
    const QString name = QStringLiteral("GENERATORROOMEXHAUSTFANMOTORVENTILATIONASSEMBLYONE");
    const QString phone = QStringLiteral("+254738023121");
    addDueRule(env, {1, name, "2026-12-14 08:00:00", "Ms Kamau Grace | " + phone});
    addDueRule(env, {2, "Lift", "2026-12-15 17:30:00"});
    grid::LedgerGrid* grid = openDueList()->LedgerGrid1;
    ASSERT_EQ(grid->Rows(), 2);
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(grid->Font()->toGdiFont());
    int columns = 0;
    for (const grid::GridColumn& column : grid->model().columns())
        columns += column.WidthPixels;
    EXPECT_LE(columns, rt::TwipsToPixelsX(grid->VisibleWidth()));
    // The name's column is narrower than the name, so it is this column that gives way; the staff
    // column still has room for the whole number and its 15 pixels of margin.
    EXPECT_LT(grid->model().column(2).WidthPixels, gdi::GetTextExtentPoint32(dc, name).cx);
    EXPECT_LE(gdi::GetTextExtentPoint32(dc, phone).cx + 15, grid->model().column(4).WidthPixels);
}

// The list is measured once at its large font, and each time its dates change: its columns
// and rows come out as a fill followed by a second fit at that font makes them.
TEST_F(DueWindows, OneFitGivesTheWidthsAndHeightsOfAFillAndARefit) {
    addDueRule(env, {1, "Boiler and feed pumps of the north plant room", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Lift", "2026-12-15 17:30:00", "Mrs Adaeze Okonkwo-Eze | 08031234567"});
    addDueRule(env, {3, "Roof drains", "2026-12-28 09:00:00", "Ann | 0803 | Bob | 0805"});
    auto* w = openDueList();
    grid::LedgerGrid* grid = w->LedgerGrid1;
    auto sizes = [grid] {
        QList<int> all;
        for (const grid::GridColumn& column : grid->model().columns())
            all << column.WidthPixels;
        for (int row = 0; row < grid->Rows(); ++row)
            all << int(grid->model().RowHeight(row));
        return all;
    };
    // The clock stands at 13 December, so 7 days reach to the 20th and list two rows, while 30
    // days reach to 12 January and bring in the roof drains of the 28th. The sizes are thus also
    // compared after the number of rows has changed.
    for (int days : {7, 30}) {
        w->dtpObject(0)->setValue(rt::Now().addDays(days));
        const QList<int> fitted = sizes();
        ASSERT_EQ(fitted.size(), grid->Cols() + grid->Rows()) << days;
        // Fills the same grid again with the query for the dates in the two pickers and fits it
        // once more; equal sizes mean that the list's own single fit had left nothing to correct.
        modDB::FillLedgerGrid(due::dueListSql(w->dtpObject(1)->Value(), w->dtpObject(0)->Value()),
                              grid);
        modDB::FitLedgerGrid(grid, 60);
        EXPECT_EQ(fitted, sizes()) << days;
    }
}

TEST_F(DueWindows, DoubleClickShowsTheCheckDetailOrBeepsWhenTheRowIsGone) {
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Generator & Co+1", "2026-12-15 08:00:00"});
    auto* w = openDueList();
    QStringList shown;
    // Set up before the double click, as the detail window holds the click until it is closed; the
    // handler reads the window and presses Ok, which lets the click return.
    smstest::whenShown("frmCheckDetail", [&](forms::Form* form) {
        auto* detail = static_cast<due::frmCheckDetail*>(form);
        // In a caption an & usually marks the shortcut letter and is not drawn; the facility's
        // name has one that must show as text.
        EXPECT_TRUE(
            maintenance::test::drawsCaptionAsText(detail->control<ax::Label>("lblDesc", 0)));
        shown << detail->control<ax::Label>("lblDesc", 0)->Caption()
              << detail->control("txtObject", 1)->property("plainText").toString()
              << detail->control("txtObject", 2)->property("plainText").toString();
        detail->grab().save(testsupport::outputPath("frmCheckDetail.png"));
        press(detail->vbOk);
    });
    const QPoint second = pointOfRow(w->LedgerGrid1, 1);
    testsupport::mouseDoubleClick(w->LedgerGrid1, second);
    EXPECT_EQ(shown,
              QStringList({"Facility Description: Generator & Co+1", "Check 2", "Every 2 days"}));
    EXPECT_EQ(env.boxes.beeps(), 0);

    // The list is not filled again, so it still shows the pump while the detail query finds
    // nothing for it. The double click then beeps: the count goes from 0 to 1 and no detail window
    // stays loaded.
    env.exec("delete from tblFreqDetail where frequency_id = 1");  // the row is gone meanwhile
    testsupport::mouseDoubleClick(w->LedgerGrid1, pointOfRow(w->LedgerGrid1, 0));
    EXPECT_EQ(env.boxes.beeps(), 1);
    EXPECT_EQ(forms::Forms::loaded("frmCheckDetail"), nullptr);
}

TEST_F(DueWindows, LifeSpanListShowsOnlyActivitiesAboveTheirPercentage) {
    addDueRule(env, {1, "Exactly at", "2026-12-14 08:00:00", "x | 1", 50, 50});
    addDueRule(env, {2, "Worn past", "2026-12-14 08:00:00", "x | 1", 75, 50});
    auto* w = static_cast<due::frmLifeSpan*>(forms::Forms::get("frmLifeSpan"));
    w->Show();
    ASSERT_EQ(w->LedgerGrid1->Rows(), 1);
    EXPECT_TRUE(w->LedgerGrid1->model().CellText(0, 2).contains("Worn past") ||
                column(w->LedgerGrid1, 2).contains("Worn past"));
    w->grab().save(testsupport::outputPath("frmLifeSpan.png"));
    press(w->vbExit);
    EXPECT_EQ(forms::Forms::loaded("frmLifeSpan"), nullptr);
}

// The columns are fitted into the width they have beside the vertical scroll bar, whether the
// list already had that bar before its rows grew (a long list) or only gains it as they grow:
// they reach the bar, and no horizontal bar shows.
class DueListRoom : public DueWindows, public ::testing::WithParamInterface<int> {};

TEST_P(DueListRoom, TheColumnsFillTheWidthBesideTheVerticalBar) {
    for (int id = 1; id <= GetParam(); ++id)
        addDueRule(env, {id, QStringLiteral("Drainage No. %1 of the plant").arg(id),
                         "2026-12-14 08:00:00", "Mrs Okafor | 0758285958 Mr Nkosi | 0758285951"});
    grid::LedgerGrid* grid = openDueList()->LedgerGrid1;
    ASSERT_EQ(grid->Rows(), GetParam());
    int columns = 0;
    for (const grid::GridColumn& column : grid->model().columns())
        columns += column.WidthPixels;
    // Without the bar there would be more room, and the checks below would say nothing about the
    // width beside it, so the test ends here if it is missing.
    ASSERT_TRUE(wnd::IsScrollBarShown(grid, wnd::SB_VERT));
    // Widths shared out in whole pixels may leave a pixel a column.
    const int room = rt::TwipsToPixelsX(grid->VisibleWidth());
    EXPECT_LE(columns, room);
    // With five columns a rest of up to 4 pixels passes, while 5 or more counts as a gap before
    // the bar.
    EXPECT_GT(columns, room - grid->Cols());
    EXPECT_FALSE(wnd::IsScrollBarShown(grid, wnd::SB_HORZ));
}

// 3 rows get the bar only as their texts break into lines and they grow; 40 have it from the
// start. The cases come out as Rows3 and Rows40.
INSTANTIATE_TEST_SUITE_P(ShortAndLongLists, DueListRoom, ::testing::Values(3, 40),
                         [](const auto& test) { return "Rows" + std::to_string(test.param); });

}  // namespace

#include "due_windows_test.moc"
