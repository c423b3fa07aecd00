// The SMS windows driven as a user drives them: real presses on their buttons, real keys in
// their boxes, the gateway and the provider's pages on a loopback server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/records/mod_functions.h"
#include "forms/check_box.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "gdi/dc.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "maintenance/sms/frm_select_staff.h"
#include "maintenance/sms/frm_send_sms.h"
#include "maintenance/sms/frm_sms_setting.h"
#include "maintenance/sms/register_windows.h"
#include "maintenance/sms/sms_password.h"
#include "maintenance/sms/sms_profile.h"
#include "maintenance/sms/web_site.h"
#include "search/frm_search.h"
#include "search/search_handover.h"
#include "sms_test_environment.h"
#include "tabs/tab_deck.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"

namespace {

using smstest::press;

using testsupport::FakeHttpServer;

// Gives each test the registered windows, a fresh environment and a list that collects web
// addresses in place of a browser. The environment is a member, so its database and server are
// ready before the constructor's body runs and still there while the destructor's body unloads the
// windows.
class SmsWindows : public ::testing::Test {
  protected:
    SmsWindows() {
        sms::registerWindows();
        sms::setWebSiteOpener([this](const QUrl& url) { opened << url; });
    }
    ~SmsWindows() override {
        // Windows go first, while the database is still connected: unloading the settings window
        // writes the alert flag.
        forms::Forms::unloadAll();
        // The opener holds a pointer to this fixture, so it must not outlive it.
        sms::setWebSiteOpener(nullptr);
    }

    // The cast is unchecked: T has to be the class registered under that name. The pointer stays
    // the registry's and is good only until the window is unloaded.
    template <class T>
    T* open(const char* name) {
        auto* form = static_cast<T*>(forms::Forms::get(QLatin1String(name)));
        form->Show();
        return form;
    }
    // Just the texts, so that one comparison covers both the number of boxes and their wording.
    QStringList prompts() const {
        QStringList list;
        for (const auto& box : env.boxes.shown())
            list << box.prompt;
        return list;
    }

    smstest::SmsTestEnvironment env;
    QList<QUrl> opened;
};

// ---- frmSendSMS

TEST_F(SmsWindows, SendShowsTheGatewaysAnswerAndSendsTheMessageAsTyped) {
    ASSERT_TRUE(sms::saveSmsProfile("kestrova", "pw", "Brantisol"));
    // The code sits inside a page with blanks around it, so the window has to take the body's text
    // and trim it. A code other than success shows that the box follows the answer.
    env.server.answer("<html><body> 1804 </body></html>");
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    w->txtTo->setText("2348031234567, 0805 111");  // pasted blanks reach nobody
    w->txtMsg->setText("Pay 50% & 3+4 #1");
    press(w->vbSendSMS);
    ASSERT_EQ(env.server.targets().size(), 1);
    const QByteArray target = env.server.targets()[0];
    EXPECT_EQ(FakeHttpServer::queryValue(target, "to"), "2348031234567,0805111");
    EXPECT_EQ(FakeHttpServer::queryValue(target, "message"), "Pay 50% & 3+4 #1");
    // The decoded values above would look the same with a blank sent as "+"; the raw bytes tell
    // the two apart.
    EXPECT_TRUE(target.contains("Pay%2050%25%20%26%203%2B4%20%231"));
    ASSERT_EQ(env.boxes.shown().size(), 1u);
    EXPECT_EQ(env.boxes.shown()[0].prompt, "Insufficient Credit. Please recharge your account.");
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbExclamation);
    // After a refusal the button works again and the message is still in its box, so the user can
    // send it once more.
    EXPECT_TRUE(w->vbSendSMS->isEnabled());
    EXPECT_EQ(w->txtMsg->Text(), "Pay 50% & 3+4 #1");
    w->grab().save(testsupport::outputPath("frmSendSMS.png"));
}

struct MissingCase {
    // Serves as the suffix of the test's name, so it must be unique among the cases and consist of
    // letters, digits or underscores.
    const char* name;
    QString to, message;
    // Whether an account is stored before the window opens.
    bool profile;
    QString prompt;
    int style;
};

// Joins the window fixture with the table of cases; the same pattern serves the other
// parameterised suites below.
class SendRefused : public SmsWindows, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SendRefused, NothingIsSentAndTheButtonStaysEnabled) {
    const MissingCase& c = GetParam();
    if (c.profile) {
        ASSERT_TRUE(sms::saveSmsProfile("u", "p", "s"));
    }
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    w->txtTo->setText(c.to);
    w->txtMsg->setText(c.message);
    press(w->vbSendSMS);
    EXPECT_TRUE(env.server.targets().isEmpty());
    // Exactly one box: the first thing found missing ends the attempt, with no second complaint
    // and no request.
    ASSERT_EQ(prompts(), QStringList{c.prompt});
    EXPECT_EQ(env.boxes.shown()[0].style, c.style);
    EXPECT_TRUE(w->vbSendSMS->isEnabled());
}

// Each case lacks one thing and has the others, so its box can have no other cause. The recipient
// and the message are blanks rather than empty, which shows that blanks alone do not count as
// input.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendRefused,
    ::testing::Values(
        MissingCase{"NoRecipient", "  ", "Hello", true, "Enter at least a mobile phone number.",
                    forms::vbInformation},
        MissingCase{"NoMessage", "234", "   ", true, "Enter the text message to be sent.",
                    forms::vbInformation},
        MissingCase{"NoProfile", "234", "Hello", false,
                    "The Username and password has not been set.\r\nPlease set it through the "
                    "SMS Setting window.",
                    forms::vbCritical}),
    [](const auto& test) { return std::string(test.param.name); });

// How a peer (the gateway or the provider) is made to answer, and the line that says what
// failed ("" when the answer is read).
struct PeerCase {
    const char* name;
    // Status and body matter for Answers; the other kinds leave them at 0 and empty.
    int status;
    QByteArray body;
    // Down refuses the connection; ClosesUnread ends it before the request came; ClosesUnanswered
    // reads the request and ends it without an answer; Slow reads it and never answers.
    enum Kind { Answers, Down, ClosesUnread, ClosesUnanswered, Slow, NotSet } kind;
    QString failure;  // "%1" stands for the host
};

// Whether the peer had the request when it failed to answer.
bool peerHadIt(PeerCase::Kind kind) {
    // Decides which wording SendAnswer expects: a peer that had the request may have acted on it,
    // so the outcome is unknown rather than "not sent".
    return kind == PeerCase::ClosesUnanswered || kind == PeerCase::Slow;
}

// Port 0 lets the system pick a free port. The listener is closed when the function returns, so a
// connection to the returned address finds nobody listening and is refused.
QString closedPortHost() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
}

// Points the peer's host setting at the case's peer; the host that failures name.
QString arrangePeer(smstest::SmsTestEnvironment& env, const PeerCase& c, const char* hostKey) {
    QString host = env.server.host();
    if (c.kind == PeerCase::Down) host = closedPortHost();
    // The key is written with an empty value rather than left out, because a key that exists in
    // the user's settings wins over the shipped file in smsConfig.
    if (c.kind == PeerCase::NotSet) host.clear();
    env.setSetting(hostKey, host);
    // The shortest time-out smsConfig allows. It keeps the Slow cases brief, and their expected
    // texts name it: "within 1 seconds".
    env.setSetting("SMS/TimeoutSeconds", 1);
    if (c.kind == PeerCase::ClosesUnread) env.server.closeBeforeReading();
    // The handler runs later, after this function has returned, so it holds its own copy of the
    // case and no reference to the parameter.
    const PeerCase copy = c;
    env.server.setHandler([copy](const QByteArray&) {
        if (copy.kind == PeerCase::Slow) return FakeHttpServer::noAnswer();
        if (copy.kind == PeerCase::ClosesUnanswered) return FakeHttpServer::dropped();
        return FakeHttpServer::Response{copy.status, "text/plain", copy.body};
    });
    return host;
}

// Only the beginning of the box's text, as the text continues after "settings file "; the tests
// therefore compare it with startsWith. The same goes for the provider's text below.
const QString kGatewayNotSet =
    "The SMS gateway is not set up, so no SMS was sent.\r\nName its host as GatewayHost in the "
    "[SMS] section of the settings file ";
const QString kProviderNotSet =
    "The SMS provider is not set up, so it cannot be asked.\r\nName its host as ProviderHost in "
    "the [SMS] section of the settings file ";

class SendAnswer : public SmsWindows, public ::testing::WithParamInterface<PeerCase> {};

// The gateway's answer is read as it wrote it, white space aside; anything that is not an
// answer says once what failed, and the request goes out at most once. A gateway that had the
// request and gave no answer may have sent the message: that it was not sent is never said.
TEST_P(SendAnswer, IsReadAsWrittenOrSaysWhatFailed) {
    const PeerCase& c = GetParam();
    // Without a stored account the window would stop at its missing-profile box and never turn to
    // the gateway.
    ASSERT_TRUE(sms::saveSmsProfile("u", "p", "s"));
    const QString host = arrangePeer(env, c, "SMS/GatewayHost");
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    w->txtTo->setText("234");
    w->txtMsg->setText("Hello");
    press(w->vbSendSMS);
    // Stops the test here if there is no box, since the first prompt is read in every branch
    // below.
    ASSERT_EQ(prompts().size(), 1) << prompts().join(" | ").toStdString();
    SCOPED_TRACE(prompts()[0].toStdString());
    // This branch has to come first: NoGatewaySet carries an empty failure line just as the
    // successful cases do, and would otherwise be expected to report a message sent.
    if (c.kind == PeerCase::NotSet) {
        EXPECT_TRUE(prompts()[0].startsWith(kGatewayNotSet));
        EXPECT_TRUE(env.server.targets().isEmpty());
    } else if (c.failure.isEmpty()) {
        EXPECT_EQ(prompts()[0], "Message Sent Succesfully.");
    } else if (peerHadIt(c.kind)) {
        // The whole text is compared, without the "could not be sent" line that the next branch
        // puts in front.
        EXPECT_EQ(prompts()[0], c.failure);
    } else {
        // replace works on a copy and leaves a text without "%1" as it is, which UnknownReply
        // needs; QString::arg would print a warning for it.
        EXPECT_EQ(prompts()[0],
                  "The Message Could not be sent.\r\n" + QString(c.failure).replace("%1", host));
    }
    // Peers that are down, not set or closing early may record no request at all; what must never
    // appear is a second one, which could send the message twice.
    EXPECT_LE(env.server.targets().size(), 1);
    EXPECT_TRUE(w->vbSendSMS->isEnabled());
}

// "%1" is filled in by the test with the host that arrangePeer returned.
const QString kUnreachable =
    "The SMS gateway at %1 could not be reached.\r\nPlease confirm that you have internet access.";

// The first three cases differ in the white space around the code and must all read as sent.
// ErrorStatusReadingACode has the success code as its body, so it fails if the status is ignored.
// UnknownReply arrives with status 200 but matches no code, and gets the general text for a
// message not sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendAnswer,
    ::testing::Values(
        PeerCase{"CodeAndALineFeed", 200, "1801\n", PeerCase::Answers, ""},
        PeerCase{"CodeAndCrLf", 200, "1801\r\n", PeerCase::Answers, ""},
        PeerCase{"TabAndCode", 200, "\t1801", PeerCase::Answers, ""},
        PeerCase{"ErrorStatusReadingACode", 500, "1801", PeerCase::Answers,
                 "The SMS gateway at %1 answered with the HTTP status 500, not with an answer."},
        PeerCase{"UnknownReply", 200, "OK", PeerCase::Answers,
                 "Please confirm that you have internet access."},
        PeerCase{"GatewayDown", 0, "", PeerCase::Down, kUnreachable},
        PeerCase{"GatewayClosesBeforeItHasTheMessage", 0, "", PeerCase::ClosesUnread,
                 "The SMS gateway at %1 ended the connection before it had the request."},
        // The gateway had the message: it may have sent it.
        PeerCase{"GatewayClosesWithoutAnAnswer", 0, "", PeerCase::ClosesUnanswered,
                 "Whether the message was sent is not known: the SMS gateway had it, but ended "
                 "the connection without an answer.\r\nPlease ask its recipients before sending "
                 "it again."},
        PeerCase{"GatewayTooSlow", 0, "", PeerCase::Slow,
                 "Whether the message was sent is not known: the SMS gateway had it, but did "
                 "not answer within 1 seconds.\r\nPlease ask its recipients before sending it "
                 "again."},
        PeerCase{"NoGatewaySet", 0, "", PeerCase::NotSet, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SmsWindows, RecipientKeysAreFilteredAndTheMessageIsCounted) {
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    // Ten keys are typed and seven are kept: digits, the comma and the full stop pass. Typing goes
    // through the editor because the filter acts on keys, whereas setText, used elsewhere, puts
    // the text in directly.
    testsupport::typeText(w->txtTo->editor(), "0803 a,5.+");
    EXPECT_EQ(w->txtTo->Text(), "0803,5.");
    EXPECT_EQ(env.boxes.beeps(), 3);  // the blank, "a" and "+"
    auto* count = w->control<ax::Label>("lblObject", 4);
    EXPECT_EQ(count->Caption(), "No Of Characters: 0");
    testsupport::typeText(w->txtMsg->editor(), "Hello");
    // Exact text: the caption has one blank after the colon when the window opens and two once a
    // count has been written.
    EXPECT_EQ(count->Caption(), "No Of Characters:  5");
}

// How a user closes a window while its request waits for an answer that never comes.
struct CloseCase {
    const char* name;
    // Takes both the window and its Exit button, so that all the ways of closing share one
    // signature; each uses the one it needs.
    std::function<void(forms::Form*, QWidget* exit)> close;
};

// A press without a release, because the press may already close the window and take the button
// with it.
void pressExit(forms::Form*, QWidget* exit) {
    testsupport::mousePress(exit, {5, 5});
}
void useCloseBox(forms::Form* window, QWidget*) {
    window->close();
}
void pressEscape(forms::Form* window, QWidget*) {
    // Sent to the widget that has the focus, as a real keyboard would, and to the window when none
    // has it. The key must therefore work from inside a text box too.
    testsupport::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
}

// Google Test finds this by the argument's type when it prints a parameter; otherwise it would
// fall back to dumping the bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

const CloseCase kCloseCases[] = {
    {"Exit", pressExit}, {"CloseBox", useCloseBox}, {"Escape", pressEscape}};

// The gateway holds the request; the user closes the window once it has arrived (first
// bringing the Exit button into view, where given). Long time-outs: only the close can end
// the wait here.
void closeOnArrival(
    smstest::SmsTestEnvironment& env, const CloseCase& c, forms::Form* window, QWidget* exit,
    std::function<void()> showExit = [] {}) {
    // 600 seconds is the upper limit that smsConfig lets through.
    env.setSetting("SMS/TimeoutSeconds", 600);
    // Everything is captured by value, since the handler runs during the later press, when this
    // function has long returned.
    env.server.setHandler([c, window, exit, showExit](const QByteArray&) {
        // Deferred to the event loop, so the handler first returns and the server is left holding
        // the request when the window closes. With the window as context, the call is dropped
        // should the window be destroyed before.
        QTimer::singleShot(0, window, [c, window, exit, showExit] {
            showExit();
            c.close(window, exit);
        });
        return FakeHttpServer::noAnswer();
    });
}

class SendClosed : public SmsWindows, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SendClosed, EndsTheRequestClosesTheWindowAndSaysWhetherItWentIsNotKnown) {
    ASSERT_TRUE(sms::saveSmsProfile("u", "p", "s"));
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    // Turns null when the window is destroyed, which the plain pointer cannot show; w must not be
    // used after the press.
    const QPointer<sms::frmSendSMS> guard(w);
    // Arranged before the press, because press comes back only when the request has ended.
    closeOnArrival(env, GetParam(), w, w->vbExit);
    w->txtTo->setText("234");
    w->txtMsg->setText("Hello");
    press(w->vbSendSMS);
    // Deletions posted with deleteLater are not carried out by a plain sendPostedEvents outside an
    // event loop, so they are asked for by type before the window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // The request did arrive, and that is why the box below may say neither "sent" nor "not sent".
    EXPECT_EQ(env.server.targets().size(), 1);
    ASSERT_EQ(prompts(), QStringList{"Whether the message was sent is not known: the window was "
                                     "closed while the SMS gateway had it.\r\nPlease ask its "
                                     "recipients before sending it again."});
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(Ways, SendClosed, ::testing::ValuesIn(kCloseCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Escape does nothing to a window that is not sending.
TEST_F(SmsWindows, EscapeWithoutASendLeavesTheWindowOpen) {
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    // Null will do for the button, which pressEscape does not use.
    pressEscape(w, nullptr);
    // Carries out any deletion the key might have caused, so that the check below cannot pass
    // merely because it came too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->isVisible());
}

// ---- frmSelectStaff

class StaffPicker : public SmsWindows {
  protected:
    StaffPicker() {
        // Three kinds of number: one in local form, one already international and one empty. The
        // rows go in before the picker opens, since it lists the staff it finds then.
        env.exec(
            "insert into tblStaff (Staff_Id, Title, Last_Name, First_Name, Mobile_Phone, "
            "User_Name) values ('S1', 'Mr', 'Ade', 'Bola', '08031111111', 'ade'), "
            "('S2', 'Mrs', 'Eze', 'Ngozi', '2348052222222', 'eze'), "
            "('S3', 'Dr', 'Obi', 'Kalu', '', 'obi')");
        sender = open<sms::frmSendSMS>("frmSendSMS");
        // A marker: tests can tell from it whether the recipients were replaced or left alone.
        sender->txtTo->setText("999");
        picker = open<sms::frmSelectStaff>("frmSelectStaff");
    }
    // Both pointers are borrowed and dangle once their window is unloaded; a test that reopens the
    // windows has to set them again.
    sms::frmSendSMS* sender;
    sms::frmSelectStaff* picker;
};

TEST_F(StaffPicker, ListsEveryStaffMemberButTheBuiltInOneWithCheckBoxes) {
    grid::LedgerGrid* grid = picker->LedgerGrid1;
    // Just the members inserted by the fixture; any further account in tblStaff would show up as
    // an extra row.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_TRUE(grid->RowCheckBoxes());
    // The list shows the number as it is stored. The country prefix is added only when the choice
    // is taken over.
    EXPECT_EQ(grid->model().CellText(0, 0), "08031111111");
    picker->grab().save(testsupport::outputPath("frmSelectStaff.png"));
    // Each number whole beside its check box: the text runs from the box's right to 3 pixels
    // short of the column's edge.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    // One pixel is enough, as nothing is drawn: the context is needed to measure text in the
    // grid's own font.
    gdi::DC dc(scratch);
    dc.SelectObject(grid->Font()->toGdiFont());
    const int room = grid->model().column(0).WidthPixels - grid->paintState().Metrics.TextLeft - 6;
    for (int row = 0; row < grid->Rows(); ++row)
        EXPECT_LE(gdi::GetTextExtentPoint32(dc, grid->model().CellText(row, 0)).cx, room)
            << grid->model().CellText(row, 0).toStdString();
}

TEST_F(StaffPicker, TickedNumbersReplaceTheRecipientsInInternationalForm) {
    EXPECT_TRUE(picker->LedgerGrid1->model().LetRowChecked(0, true).asItWas());
    EXPECT_TRUE(picker->LedgerGrid1->model().LetRowChecked(1, true).asItWas());
    press(picker->vbOk);
    // Row 0 has its leading zero replaced by 234 and row 1 is already international. They are
    // joined by a comma without a blank, and the earlier "999" is gone.
    EXPECT_EQ(sender->txtTo->Text(), "2348031111111,2348052222222");
    EXPECT_TRUE(env.boxes.shown().empty());
    // OK also closes the picker: the registry no longer has it loaded.
    EXPECT_EQ(forms::Forms::loaded("frmSelectStaff"), nullptr);
}

TEST_F(StaffPicker, CheckAllTicksEveryRowAndNumbersAreNeverCutOff) {
    env.exec(
        "insert into tblStaff (Staff_Id, Mobile_Phone, User_Name) values "
        "('S4', '08034444444', 'u4'), ('S5', '08035555555', 'u5')");
    // The picker was filled before the two new rows existed, so both windows are closed and opened
    // again; the fixture's pointers are invalid until the next two lines have run.
    forms::Forms::unloadAll();
    StaffPicker::sender = open<sms::frmSendSMS>("frmSendSMS");
    picker = open<sms::frmSelectStaff>("frmSelectStaff");
    press(picker->vbSelectAll);
    for (int row = 0; row < picker->LedgerGrid1->Rows(); ++row)
        EXPECT_TRUE(picker->LedgerGrid1->model().RowChecked(row));
    // Five rows are ticked but four numbers come out: the member without one is skipped and leaves
    // no empty entry between commas. With 4 numbers of 13 digits and 3 commas the text has 55
    // characters.
    press(picker->vbOk);
    // Four numbers of 13 digits are longer than the box takes by typing.
    EXPECT_EQ(sender->txtTo->Text(), "2348031111111,2348052222222,2348034444444,2348035555555");
}

TEST_F(StaffPicker, NothingTickedIsRefusedAndCancelKeepsTheRecipients) {
    // Ticking everything first gives the second button something to clear; otherwise the refusal
    // below would prove nothing about it.
    press(picker->vbSelectAll);
    press(picker->vbDeSelect);
    press(picker->vbOk);
    EXPECT_EQ(prompts(), QStringList{"Check at least a staff mobile number."});
    // The refusal leaves the picker open, so the user can still tick someone.
    ASSERT_NE(forms::Forms::loaded("frmSelectStaff"), nullptr);
    EXPECT_TRUE(picker->LedgerGrid1->model()
                    .LetRowChecked(2, true)
                    .asItWas());  // a member without a number
    press(picker->vbOk);
    // A tick on a member without a number counts as no choice, so the same refusal appears a
    // second time.
    EXPECT_EQ(prompts().size(), 2);
    press(picker->vbCancel);
    EXPECT_EQ(sender->txtTo->Text(), "999");
    EXPECT_EQ(forms::Forms::loaded("frmSelectStaff"), nullptr);
}

TEST_F(StaffPicker, SearchKeepsTheBuiltInAccountOutAndSearchesTheStaffQuery) {
    // The search window may open modally (over a modal picker): read and close it once shown.
    QString table, select, filter;
    // Lives on the stack, so it cannot fire after the local variables its lambda refers to are
    // gone.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<frmSearch*>(widget);
            if (!window || !window->isVisible()) continue;
            // Stopped before the window is touched, so that events handled during Unload cannot
            // start a second round.
            poll.stop();
            // The three values are copied out before Unload, after which the window must not be
            // used.
            table = window->strTable;
            select = window->strSelect;
            filter = window->listFilter.sql();
            window->Unload();
            // Leaves the loop at once: the list was taken before the window closed and may now
            // hold a pointer to a deleted widget.
            return;
        }
    });
    poll.start(0);
    testsupport::mousePress(picker->vbSearch, {5, 5});
    // Covers both ways of opening. After a modal search window the table is already filled;
    // otherwise this keeps events running until the timer has read and closed the window.
    QTRY_VERIFY(!table.isEmpty());
    EXPECT_EQ(filter, "([Staff_Id]<>'ROOTUSER')");
    EXPECT_EQ(table, "QryStaff");
    EXPECT_TRUE(select.startsWith("select Mobile_Phone, Title"));
}

TEST_F(SmsWindows, SelectOpensThePickerModallyOverTheSendWindow) {
    auto* w = open<sms::frmSendSMS>("frmSendSMS");
    // Modal: the press does not return before the picker has been shown and closed.
    bool shownDuringPress = false;
    // Has to be set up before the press, which blocks while the picker is open; nothing after the
    // press could close it. For the same reason the captured reference stays valid.
    smstest::whenShown("frmSelectStaff", [&](forms::Form* form) {
        shownDuringPress = true;
        form->Unload();
    });
    testsupport::mousePress(w->vbSelect, {5, 5});
    EXPECT_TRUE(shownDuringPress);
}

// ---- frmSMSSetting

class SettingsWindow : public SmsWindows {
  protected:
    sms::frmSMSSetting* openSettings() {
        auto* w = open<sms::frmSMSSetting>("frmSMSSetting");
        return w;
    }
    // Sets the boxes from code, which works while the profile is locked too; the balance tests
    // rely on that and fill the boxes without pressing Edit.
    void fillProfile(sms::frmSMSSetting* w, const QString& user, const QString& pass,
                     const QString& sender) {
        w->txtUser->setText(user);
        w->txtPass->setText(pass);
        w->txtSender->setText(sender);
    }
};

TEST_F(SettingsWindow, LoadsTheStoredProfileOnTheFirstTab) {
    // The blanks around the user name are stored, and the box must show the name without them.
    ASSERT_TRUE(sms::saveSmsProfile(" kestrova ", "s3cret", "Brantisol"));
    // Set with SQL because saveSmsProfile leaves the flag's column alone.
    env.exec("update tblSMSSetting set AlertUsers='1'");
    auto* w = openSettings();
    EXPECT_EQ(w->TabDeck1->TabCaption(0), "User Profile");
    EXPECT_EQ(w->TabDeck1->TabCaption(1), "Account Balance");
    EXPECT_EQ(w->TabDeck1->TabCaption(2), "Maintainance Alert");
    EXPECT_EQ(w->TabDeck1->ActiveTab(), 0);
    EXPECT_EQ(w->txtUser->Text(), "kestrova");
    EXPECT_EQ(w->txtPass->Text(), "s3cret");
    EXPECT_EQ(w->chkAlert->Value(), forms::vbChecked);
    // The window opens locked: the frame with the profile is disabled until Edit is pressed.
    EXPECT_FALSE(w->frmObject->isEnabled());
    EXPECT_EQ(w->vbEdit->Caption(), "Edit");
    w->grab().save(testsupport::outputPath("frmSMSSetting.png"));
}

TEST_F(SettingsWindow, FirstPressUnlocksSecondChecksTheLogInAndSaves) {
    // Capitals and white space show that the window uses the tolerant reading of loginAccepted.
    env.server.answer("  TRUE \r\n");
    auto* w = openSettings();
    press(w->vbEdit);
    EXPECT_EQ(w->vbEdit->Caption(), "Update");
    EXPECT_TRUE(w->frmObject->isEnabled());
    // The first press only unlocks the boxes; the provider is not asked until the second.
    EXPECT_TRUE(env.server.targets().isEmpty());
    fillProfile(w, "kes trova", "p&ss", "Brantisol");
    press(w->vbEdit);
    ASSERT_EQ(env.server.targets().size(), 1);
    // The raw address, so the blank and the "&" in the values must have been encoded.
    EXPECT_EQ(env.server.targets()[0], "/bulksms/login.php?username=kes%20trova&password=p%26ss");
    EXPECT_EQ(prompts(), QStringList{"The Profile was succesfully updated."});
    EXPECT_EQ(w->vbEdit->Caption(), "Edit");
    EXPECT_FALSE(w->frmObject->isEnabled());
    const auto profile = sms::readSmsProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->user, "kes trova");
    EXPECT_EQ(profile->password, "p&ss");
    // The column must not hold the password in clear, although readSmsProfile returns it so.
    EXPECT_NE(env.value("select password from tblSMSSetting").toString(), "p&ss");
}

struct ProfileCase {
    const char* name;
    // The reply is what the provider would say if it were asked, and the prompt is the one box
    // expected.
    QString user, pass, sender, reply, prompt;
};

class ProfileRefused : public SettingsWindow, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileRefused, NothingIsSavedAndTheWindowStaysInEditMode) {
    const ProfileCase& c = GetParam();
    env.server.answer(c.reply.toUtf8());
    auto* w = openSettings();
    press(w->vbEdit);
    fillProfile(w, c.user, c.pass, c.sender);
    press(w->vbEdit);
    EXPECT_EQ(prompts(), QStringList{c.prompt});
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbExclamation);
    // The caption "Update" shows that the boxes are still open for correction.
    EXPECT_EQ(w->vbEdit->Caption(), "Update");
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting").toInt(), 0);
}

const QString kNotValid =
    "The user name or password entered is not valid.\r\nPlease ensure you "
    "can login to the host service with this user profile.";

// With a field missing, the provider is set to answer "true", so a window that skipped its own
// check would save and fail the test. In the last two cases the fields are complete and the reply
// decides: anything other than "true", even an error page, counts as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRefused,
    ::testing::Values(
        ProfileCase{"NoUser", "", "p", "s", "true", "Plese enter the registered user name."},
        ProfileCase{"NoPassword", "u", "", "s", "true", "Please enter your password."},
        ProfileCase{"NoSender", "u", "p", "", "true", "Please enter the sender."},
        ProfileCase{"LogInRefused", "u", "p", "s", "false", kNotValid},
        ProfileCase{"ErrorPage", "u", "p", "s", "<html><body>Error 500</body></html>", kNotValid}),
    [](const auto& test) { return std::string(test.param.name); });

class ProviderAnswer : public SettingsWindow, public ::testing::WithParamInterface<PeerCase> {};

// Only a real refusal by the provider is a wrong user name or password; a provider that cannot
// be asked says so, and names its setting when it has no host.
TEST_P(ProviderAnswer, ALogInCheckThatGotNoAnswerSavesNothingAndSaysWhy) {
    const PeerCase& c = GetParam();
    const QString host = arrangePeer(env, c, "SMS/ProviderHost");
    auto* w = openSettings();
    press(w->vbEdit);
    fillProfile(w, "u", "p", "s");
    press(w->vbEdit);
    ASSERT_EQ(prompts().size(), 1) << prompts().join(" | ").toStdString();
    // Without a host the box has its own text, with no line about the profile in front. The other
    // cases all carry "%1", so arg can put the host in.
    if (c.kind == PeerCase::NotSet)
        EXPECT_TRUE(prompts()[0].startsWith(kProviderNotSet)) << prompts()[0].toStdString();
    else
        EXPECT_EQ(prompts()[0],
                  "The profile was not checked, so it was not saved.\r\n" + c.failure.arg(host));
    EXPECT_EQ(w->vbEdit->Caption(), "Update");
    // An unanswered check must not store the profile, since nobody has confirmed the log-in.
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting").toInt(), 0);
    EXPECT_LE(env.server.targets().size(), 1);
}

TEST_P(ProviderAnswer, ABalanceThatGotNoAnswerIsNotAvailableAndSaysWhy) {
    const PeerCase& c = GetParam();
    const QString host = arrangePeer(env, c, "SMS/ProviderHost");
    auto* w = openSettings();
    fillProfile(w, "u", "p", "s");
    w->TabDeck1->setActiveTab(1);
    press(w->vbCheckBalance);
    ASSERT_EQ(prompts().size(), 1) << prompts().join(" | ").toStdString();
    if (c.kind == PeerCase::NotSet)
        EXPECT_TRUE(prompts()[0].startsWith(kProviderNotSet)) << prompts()[0].toStdString();
    else
        EXPECT_EQ(prompts()[0], "The balance was not read.\r\n" + c.failure.arg(host));
    // Only the beginning is compared: the caption may end in a full stop or not, depending on
    // whether it is the initial one or was written after a check.
    EXPECT_TRUE(w->control<ax::Label>("lblObject", 5)
                    ->Caption()
                    .startsWith("Total Remaining Credit: Not Available"));
}

// Both tests above run with each of these cases. The two error statuses carry bodies that would
// pass if the status were ignored: "true" as a log-in and "99" as a credit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProviderAnswer,
    ::testing::Values(
        PeerCase{"ErrorStatusReadingTrue", 500, "true", PeerCase::Answers,
                 "The SMS provider at %1 answered with the HTTP status 500, not with an answer."},
        PeerCase{"ErrorStatusReadingANumber", 503, "99", PeerCase::Answers,
                 "The SMS provider at %1 answered with the HTTP status 503, not with an answer."},
        PeerCase{"ProviderDown", 0, "", PeerCase::Down,
                 "The SMS provider at %1 could not be reached.\r\nPlease confirm that you have "
                 "internet access."},
        PeerCase{"ProviderClosesBeforeItHasTheRequest", 0, "", PeerCase::ClosesUnread,
                 "The SMS provider at %1 ended the connection before it had the request."},
        PeerCase{"ProviderClosesWithoutAnAnswer", 0, "", PeerCase::ClosesUnanswered,
                 "The SMS provider at %1 ended the connection without an answer."},
        PeerCase{"ProviderTooSlow", 0, "", PeerCase::Slow,
                 "The SMS provider at %1 did not answer within 1 seconds."},
        PeerCase{"NoProviderSet", 0, "", PeerCase::NotSet, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsWindow, BalanceShowsTheCreditOrNotAvailable) {
    auto* w = openSettings();
    auto* credit = w->control<ax::Label>("lblObject", 5);
    // The caption before any request; it has no full stop, unlike the one written after an
    // unreadable reply further down.
    EXPECT_EQ(credit->Caption(), "Total Remaining Credit: Not Available");
    fillProfile(w, "u", "p", "s");
    w->TabDeck1->setActiveTab(1);
    env.server.answer("125.5");
    press(w->vbCheckBalance);
    EXPECT_EQ(credit->Caption(), "Total Remaining Credit: 125.5");
    EXPECT_TRUE(env.server.targets()[0].startsWith("/bulksms/acctbals.php?username=u&password=p"));
    EXPECT_TRUE(env.boxes.shown().empty());
    env.server.answer("1,000");  // the provider groups thousands
    press(w->vbCheckBalance);
    // Shown with its comma, as the provider wrote it, and not turned into 1000.
    EXPECT_EQ(credit->Caption(), "Total Remaining Credit: 1,000");
    EXPECT_TRUE(env.boxes.shown().empty());
    // An empty page is an answer, but not a credit. It therefore gives the short "Not Available"
    // box, and the credit shown before must be replaced rather than left standing.
    env.server.answer("");
    press(w->vbCheckBalance);
    EXPECT_EQ(credit->Caption(), "Total Remaining Credit: Not Available.");
    EXPECT_EQ(prompts(), QStringList{"Not Available"});
    EXPECT_EQ(env.boxes.shown()[0].style, forms::vbOKOnly);
}

class ProviderCheckClosed : public SettingsWindow,
                            public ::testing::WithParamInterface<CloseCase> {};

// Both requests to the provider: the log-in check of Update and the balance.
TEST_P(ProviderCheckClosed, EndsTheRequestAndClosesTheWindowSavingNothing) {
    // Each round opens a new window, as the one before has been closed and destroyed.
    for (const bool balance : {false, true}) {
        SCOPED_TRACE(balance ? "balance" : "log-in check");
        auto* w = openSettings();
        const QPointer<sms::frmSMSSetting> guard(w);
        // The balance is on the second tab, Exit on the first.
        closeOnArrival(env, GetParam(), w, w->vbExit, [w] { w->TabDeck1->setActiveTab(0); });
        // The server's list keeps growing over both rounds, so the number of requests is measured
        // from here.
        const qsizetype before = env.server.targets().size();
        if (balance) {
            fillProfile(w, "u", "p", "s");
            w->TabDeck1->setActiveTab(1);
            press(w->vbCheckBalance);
        } else {
            // Two presses are needed, as the first only unlocks the profile and the second starts
            // the check.
            press(w->vbEdit);
            fillProfile(w, "u", "p", "s");
            press(w->vbEdit);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        EXPECT_EQ(env.server.targets().size(), before + 1);
        // No box at all, in contrast to a send that is cut short: a log-in check or a balance
        // query leaves no message whose fate the user must know.
        EXPECT_TRUE(env.boxes.shown().empty()) << prompts().join(" | ").toStdString();
        EXPECT_EQ(env.value("select count(*) from tblSMSSetting").toInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ProviderCheckClosed, ::testing::ValuesIn(kCloseCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsWindow, UnloadStoresTheAlertFlagInEveryRow) {
    // The rows differ on purpose. The window shows the flag of the first, and on closing writes it
    // to both, so the second changes from 1 to 0.
    env.exec("insert into tblSMSSetting (username, AlertUsers) values ('a', NULL), ('b', '1')");
    auto* w = openSettings();
    EXPECT_EQ(w->chkAlert->Value(), forms::vbUnchecked);  // an empty flag reads as cleared
    press(w->vbExit);
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting where AlertUsers='0'").toInt(), 2);
    // Opened anew, because Exit has closed the first window and its pointer is no longer valid.
    w = openSettings();
    w->TabDeck1->setActiveTab(2);
    w->chkAlert->setValue(forms::vbChecked);
    // The flag is stored on this way out as well, without an Update press: it belongs to the
    // closing of the window, not to the profile.
    w->close();  // the title bar's close box
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting where AlertUsers='1'").toInt(), 2);
}

TEST_F(SettingsWindow, LabelsOpenTheProvidersWebSite) {
    env.setSetting("SMS/ProviderWebSite", "https://provider.example/");
    auto* w = openSettings();
    testsupport::mouseClick(w->control<ax::Label>("lblObject", 4), {5, 5});
    // Label 1 is among the profile's labels, which are disabled along with their frame until Edit
    // is pressed; label 4 above answers without that.
    press(w->vbEdit);  // the profile labels answer while the profile is open
    testsupport::mouseClick(w->control<ax::Label>("lblObject", 1), {5, 5});
    // One entry for each click, collected by the fixture's opener, so no browser is started.
    EXPECT_EQ(opened,
              QList<QUrl>({QUrl("https://provider.example/"), QUrl("https://provider.example/")}));
}

}  // namespace
