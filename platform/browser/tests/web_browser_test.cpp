/*
 * Drives WebBrowser against servers on the local machine and checks how navigations end: the page
 * text, the status, the kind of failure, and whether the request had gone out. Most tests go
 * through fetch, which navigates and waits in a nested event loop while the server answers from
 * its handler. FakeHttpServer gives well-formed answers or none, and RawServer sends bytes exactly
 * as written. The targets a server recorded are the proof that a request arrived once and was not
 * repeated. The last tests cover the wait itself: the browser destroyed, the caller's pointer
 * cleared, or events not allowed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include "browser/request_url.h"
#include "browser/web_browser.h"
#include "runtime/doevents.h"
#include "testsupport/fake_http_server.h"

namespace {

using browser::WebBrowser;
using testsupport::FakeHttpServer;

// The page text a finished navigation left, or nullopt without a body.
std::optional<QString> fetch(WebBrowser& web, const QUrl& url) {
    // The expectations here hold for failures too: a failed navigation also reaches
    // READYSTATE_COMPLETE and leaves the browser idle, so the absence of body text is what tells
    // the caller that no page came.
    web.Navigate(url);
    EXPECT_TRUE(browser::waitUntilComplete(&web));
    EXPECT_FALSE(web.Busy());
    EXPECT_EQ(web.ReadyState(), browser::READYSTATE_COMPLETE);
    return web.Document() ? web.Document()->bodyText : std::nullopt;
}

// The space, % and & in the message must reach the server still encoded, which shows that Navigate
// does not decode and rebuild the address on its way out.
TEST(WebBrowser, GetsTheAddressAsBuiltAndGivesThePageText) {
    FakeHttpServer server;
    server.answer("<html><body> 1801 </body></html>");
    WebBrowser web;
    QSignalSpy completed(&web, &WebBrowser::DocumentComplete);
    const QUrl url =
        browser::requestUrl(server.host(), "/API/index.php", {{"message", "50% off & more"}});
    EXPECT_EQ(fetch(web, url), "1801");
    ASSERT_EQ(server.targets().size(), 1);
    EXPECT_EQ(server.targets()[0], "/API/index.php?message=50%25%20off%20%26%20more");
    ASSERT_EQ(completed.size(), 1);
    // Index 1 is the signal's second argument, the address; index 0 is the browser object.
    EXPECT_EQ(completed[0][1].toUrl(), url);
    EXPECT_EQ(web.Document()->url, url);
}

// A 500 reply counts as a whole reply, so the failure stays None and just the status tells it from
// a good page.
TEST(WebBrowser, AnErrorStatusStillBringsItsPageAndSaysWhatItIs) {
    FakeHttpServer server;
    server.setHandler([](const QByteArray&) {
        return FakeHttpServer::Response{500, "text/plain", "Server busy"};
    });
    WebBrowser web;
    EXPECT_EQ(fetch(web, QUrl("http://" + server.host() + "/x")), "Server busy");
    EXPECT_EQ(web.Document()->status, 500);
    EXPECT_EQ(web.Document()->failure, browser::NavigationFailure::None);
}

// A request is sent at most once: a server that closes the connection without answering may
// have acted on it (sent a paid message), so it is never asked again.
struct DropCase {
    const char* name;
    QList<FakeHttpServer::Response> answers;  // one per request, in order
    QList<std::optional<QString>> pages;      // what each navigation brings
};

class RequestSentOnce : public ::testing::TestWithParam<DropCase> {};

TEST_P(RequestSentOnce, AConnectionClosedWithoutAnAnswerIsAFailureNeverARetry) {
    const DropCase& c = GetParam();
    FakeHttpServer server;
    // A copy, because the test parameter is const and the handler takes answers off the front of
    // the list.
    QList<FakeHttpServer::Response> answers = c.answers;
    server.setHandler([&answers](const QByteArray&) {
        // A repeated request would find the list used up and be dropped as well, but the server
        // would still record its target, so the count below would expose it.
        return answers.isEmpty() ? FakeHttpServer::dropped() : answers.takeFirst();
    });
    WebBrowser web;
    for (qsizetype i = 0; i < c.pages.size(); ++i) {
        const QUrl url("http://" + server.host() + "/send?n=" + QString::number(i));
        EXPECT_EQ(fetch(web, url), c.pages[i]) << i;
        // After navigation i the server must have seen exactly i + 1 requests: a silent resend of
        // the second one (i = 1) would make 3 instead of 2.
        EXPECT_EQ(server.targets().size(), i + 1) << "request " << i << " arrived again";
        if (!c.pages[i]) {
            EXPECT_EQ(web.Document()->failure, browser::NavigationFailure::Dropped);
        }
    }
}

// The drop comes on a first connection, after an answer that left its connection open, and after
// one that closed it. The last row also shows that a drop does not spoil the next navigation: its
// third request brings "1801" again.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestSentOnce,
    ::testing::Values(
        DropCase{"OnAFreshConnection", {FakeHttpServer::dropped()}, {std::nullopt}},
        DropCase{"AfterAnAnswerOnAConnectionKeptAlive",
                 {FakeHttpServer::Response{200, "text/plain", "1801", false, false, true},
                  FakeHttpServer::dropped()},
                 {"1801", std::nullopt}},
        DropCase{"AfterAnAnswerThatClosedItsConnection",
                 {FakeHttpServer::Response{200, "text/plain", "1801"}, FakeHttpServer::dropped(),
                  FakeHttpServer::Response{200, "text/plain", "1801"}},
                 {"1801", std::nullopt, "1801"}}),
    [](const auto& test) { return std::string(test.param.name); });

// A server that answers each request target with bytes written as they stand, then closes.
class RawServer {
  public:
    explicit RawServer(std::function<QByteArray(const QByteArray& target)> answer)
        : answer_(std::move(answer)) {
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // base() reads the number back.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // With the socket as context object, the handler goes away together with the
                // socket and cannot run on a deleted one.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in several pieces. What has come so far is kept on the
                    // socket as a property, and nothing is answered before the blank line that
                    // ends the head.
                    const QByteArray head =
                        socket->property("head").toByteArray() + socket->readAll();
                    socket->setProperty("head", head);
                    if (!head.contains("\r\n\r\n")) return;
                    // The target is the second word of the request line: "GET /x HTTP/1.1" gives
                    // "/x". A line without a space gives an empty target instead of failing.
                    targets << head.left(head.indexOf("\r\n")).split(' ').value(1);
                    socket->write(answer_(targets.last()));
                    // Qt closes the connection only after the bytes queued by write have gone out,
                    // so the reply is not cut off here.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // Public so that tests can compare the targets, kept in order of arrival, with what they
    // expect.
    QList<QByteArray> targets;

  private:
    QTcpServer server_;
    std::function<QByteArray(const QByteArray&)> answer_;
};

struct ReplyFormCase {
    const char* name;
    QByteArray reply;
    std::optional<QString> page;
    browser::NavigationFailure failure;
};

class ReplyForm : public ::testing::TestWithParam<ReplyFormCase> {};

// The reply bytes alone decide the outcome: either the whole body is known to have come, or there
// is no page at all and never a partial one. The single target shows that an unreadable reply is
// not asked for again.
TEST_P(ReplyForm, IsReadWholeOrIsAFailure) {
    const ReplyFormCase& c = GetParam();
    RawServer server([&c](const QByteArray&) { return c.reply; });
    WebBrowser web;
    EXPECT_EQ(fetch(web, QUrl(server.base() + "/x")), c.page);
    EXPECT_EQ(web.Document()->failure, c.failure);
    EXPECT_EQ(server.targets.size(), 1);
}

// In the chunked row the pieces "18" and "01" join to "1801"; the ";x=y" after the second size is
// an extension to be skipped, and the chunk of size 0 ends the body. "CutShort" promises 10 bytes
// and brings 4. "ChunksCutShort" has its 4 bytes but lacks the closing 0 chunk, so it cannot count
// as whole. Without a length or chunks, the close of the connection is itself the end of the body.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyForm,
    ::testing::Values(
        ReplyFormCase{"Chunked",
                      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "2\r\n18\r\n2;x=y\r\n01\r\n0\r\n\r\n",
                      "1801", browser::NavigationFailure::None},
        ReplyFormCase{"WithoutALengthEndsWithItsConnection", "HTTP/1.0 200 OK\r\n\r\n1801", "1801",
                      browser::NavigationFailure::None},
        ReplyFormCase{"CutShort", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1801", std::nullopt,
                      browser::NavigationFailure::Dropped},
        ReplyFormCase{"ChunksCutShort",
                      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n1801\r\n",
                      std::nullopt, browser::NavigationFailure::Dropped},
        ReplyFormCase{"NotHttp", "1801\r\n\r\n", std::nullopt,
                      browser::NavigationFailure::Dropped}),
    [](const auto& test) { return std::string(test.param.name); });

// The Location is relative, so it is resolved against the address that answered; the query "a=1"
// belongs to the old address and is not carried over.
TEST(WebBrowser, FollowsARedirectOnceToItsTarget) {
    RawServer server([](const QByteArray& target) -> QByteArray {
        if (target == "/old?a=1") return "HTTP/1.1 302 Found\r\nLocation: /new\r\n\r\n";
        return "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n1801";
    });
    WebBrowser web;
    const QUrl url(server.base() + "/old?a=1");
    EXPECT_EQ(fetch(web, url), "1801");
    EXPECT_EQ(server.targets, QList<QByteArray>({"/old?a=1", "/new"}));
    // The document keeps the address the caller asked for, although its text and status come from
    // the redirect's target.
    EXPECT_EQ(web.Document()->url, url);
    EXPECT_EQ(web.Document()->status, 200);
}

// Listening for a moment obtains a port number that was free; once the listener is closed nothing
// accepts connections there, so the attempt is refused quickly instead of running into the
// time-out.
QUrl unreachableAddress() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
}

struct FailureCase {
    const char* name;
    // Prepares the server or the browser and returns the address to open. It runs before Navigate,
    // which matters for the time-out, since Navigate reads it when it starts the timer.
    std::function<QUrl(FakeHttpServer&, WebBrowser&)> arrange;
    browser::NavigationFailure failure;
};

class FailedNavigation : public ::testing::TestWithParam<FailureCase> {};

// A navigation that cannot bring a page ends all the same, with a document without a body.
TEST_P(FailedNavigation, EndsWithoutABody) {
    FakeHttpServer server;
    WebBrowser web;
    // Set up before Navigate, so that a completion announced too early would be counted too.
    QSignalSpy completed(&web, &WebBrowser::DocumentComplete);
    const QUrl url = GetParam().arrange(server, web);
    web.Navigate(url);
    // Navigate must not announce the end before it returns. An unreachable host still has its
    // request, so the browser is busy; the refused file address never gets one, but its completion
    // is queued and the spy is still empty.
    EXPECT_TRUE(web.Busy() || completed.isEmpty());
    ASSERT_TRUE(browser::waitUntilComplete(&web));
    ASSERT_TRUE(web.Document());
    EXPECT_FALSE(web.Document()->bodyText.has_value());
    EXPECT_EQ(web.Document()->failure, GetParam().failure);
    // One navigation gives one announcement, however it failed.
    EXPECT_EQ(completed.size(), 1);
    EXPECT_FALSE(web.Busy());
}

// The oversized body is one byte over the limit, 1048577 against 1048576, which pins the boundary.
// The file address has no host and no web scheme, so it is refused without any connection.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedNavigation,
    ::testing::Values(FailureCase{"HostUnreachable",
                                  [](FakeHttpServer&, WebBrowser&) { return unreachableAddress(); },
                                  browser::NavigationFailure::Unreachable},
                      FailureCase{"NoAnswerWithinTheTimeOut",
                                  [](FakeHttpServer& server, WebBrowser& web) {
                                      server.setHandler([](const QByteArray&) {
                                          return FakeHttpServer::noAnswer();
                                      });
                                      web.setTimeout(50);
                                      return QUrl("http://" + server.host() + "/slow");
                                  },
                                  browser::NavigationFailure::TimedOut},
                      FailureCase{
                          "LocalFileRefused",
                          [](FakeHttpServer&, WebBrowser&) { return QUrl("file:///etc/hostname"); },
                          browser::NavigationFailure::Refused},
                      FailureCase{"ReplyTooLarge",
                                  [](FakeHttpServer& server, WebBrowser&) {
                                      server.answer(
                                          QByteArray(WebBrowser::kMaxReplyBytes + 1, 'x'));
                                      return QUrl("http://" + server.host() + "/big");
                                  },
                                  browser::NavigationFailure::TooLarge}),
    [](const auto& test) { return std::string(test.param.name); });

// A time-out says whether the request had gone out: a host that had it may have acted on
// it. One that never finished the TLS handshake never got it.
TEST(WebBrowser, ATimeOutSaysWhetherTheRequestHadGoneOut) {
    FakeHttpServer server;
    server.setHandler([](const QByteArray&) { return FakeHttpServer::noAnswer(); });
    WebBrowser web;
    // Long enough for the request to reach the local server before the deadline; a very short one
    // could pass first and make requestSent depend on timing.
    web.setTimeout(2000);
    fetch(web, QUrl("http://" + server.host() + "/send"));
    ASSERT_EQ(server.targets().size(), 1);
    EXPECT_EQ(web.Document()->failure, browser::NavigationFailure::TimedOut);
    EXPECT_TRUE(web.Document()->requestSent);

    // The skip comes after the plain http half, so that part is still checked on a machine without
    // TLS.
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS on this machine";
    web.setTimeout(300);
    // This server speaks plain http, so the handshake does not complete, the request is never
    // written and the count of targets stays at 1.
    fetch(web, QUrl("https://" + server.host() + "/send"));
    EXPECT_EQ(server.targets().size(), 1);
    EXPECT_EQ(web.Document()->failure, browser::NavigationFailure::TimedOut);
    EXPECT_FALSE(web.Document()->requestSent);
}

// Whether a navigation's request went out: only a request written whole to its connection
// may have reached the host, whatever became of the connection then.
struct WentOutCase {
    const char* name;
    std::function<QUrl(FakeHttpServer&)> arrange;
    browser::NavigationFailure failure;
    bool requestSent;
};

class RequestWentOut : public ::testing::TestWithParam<WentOutCase> {};

// Failure and requestSent are checked together because the failure alone does not settle it:
// Dropped appears in the table both with true and with false.
TEST_P(RequestWentOut, OnlyWhenWrittenWhole) {
    const WentOutCase& c = GetParam();
    FakeHttpServer server;
    WebBrowser web;
    fetch(web, c.arrange(server));
    ASSERT_TRUE(web.Document());
    EXPECT_EQ(web.Document()->failure, c.failure);
    EXPECT_EQ(web.Document()->requestSent, c.requestSent);
}

QUrl atServer(FakeHttpServer& server, const QString& pathAndQuery) {
    return QUrl("http://" + server.host() + pathAndQuery);
}

// A caller deciding whether a paid message may be sent again depends on these rows: a drop after
// the server read the request reports true, a drop before that reports false. Unreachable and
// Refused report false because no request was ever written.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestWentOut,
    ::testing::Values(WentOutCase{"Answered",
                                  [](FakeHttpServer& server) {
                                      server.answer("1801");
                                      return atServer(server, "/send");
                                  },
                                  browser::NavigationFailure::None, true},
                      WentOutCase{"ReadAndClosedWithoutAnAnswer",
                                  [](FakeHttpServer& server) {
                                      server.setHandler([](const QByteArray&) {
                                          return FakeHttpServer::dropped();
                                      });
                                      return atServer(server, "/send");
                                  },
                                  browser::NavigationFailure::Dropped, true},
                      WentOutCase{"ClosedBeforeItsRequestCame",
                                  [](FakeHttpServer& server) {
                                      server.closeBeforeReading();
                                      return atServer(server, "/send");
                                  },
                                  browser::NavigationFailure::Dropped, false},
                      // Far longer than the system's socket buffers hold: the connection ends while
                      // most of the request is still to be written.
                      WentOutCase{"ClosedWhileALongRequestWasWritten",
                                  [](FakeHttpServer& server) {
                                      server.closeBeforeReading(64 * 1024);
                                      // 8 << 20 makes a query of 8388608 characters.
                                      return atServer(server, "/send?m=" + QString(8 << 20, u'a'));
                                  },
                                  browser::NavigationFailure::Dropped, false},
                      WentOutCase{"HostUnreachable",
                                  [](FakeHttpServer&) { return unreachableAddress(); },
                                  browser::NavigationFailure::Unreachable, false},
                      WentOutCase{"LocalFileRefused",
                                  [](FakeHttpServer&) { return QUrl("file:///etc/hostname"); },
                                  browser::NavigationFailure::Refused, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Navigate stops the running request before it takes over the new address, so the first completion
// still carries "/slow" and the second belongs to "/fast".
TEST(WebBrowser, ANewNavigationStopsTheOneInProgress) {
    FakeHttpServer server;
    server.setHandler([](const QByteArray& target) {
        if (target.startsWith("/slow")) return FakeHttpServer::noAnswer();
        return FakeHttpServer::Response{200, "text/plain", "second"};
    });
    WebBrowser web;
    QSignalSpy completed(&web, &WebBrowser::DocumentComplete);
    web.Navigate(QUrl("http://" + server.host() + "/slow"));
    // Let the first request reach the server before it is replaced.
    while (server.targets().isEmpty())
        rt::DoEvents();
    EXPECT_EQ(fetch(web, QUrl("http://" + server.host() + "/fast")), "second");
    ASSERT_EQ(completed.size(), 2);  // the stopped one ends too, without a page
    EXPECT_TRUE(completed[0][1].toUrl().path() == "/slow");
}

TEST(WebBrowser, WaitEndsWhenTheBrowserIsDestroyedMeanwhile) {
    FakeHttpServer server;
    // On the heap and without a parent, because the handler has it deleted through deleteLater.
    auto* web = new WebBrowser;
    server.setHandler([web](const QByteArray&) {
        web->deleteLater();  // a handler that unloads the window owning the browser
        return FakeHttpServer::noAnswer();
    });
    web->Navigate(QUrl("http://" + server.host() + "/x"));
    // The guard turns null when the browser dies, so the last check reads no freed memory. No
    // DocumentComplete comes in this case; the wait is ended by the destroyed signal and must
    // return false.
    const QPointer<WebBrowser> guard(web);
    EXPECT_FALSE(browser::waitUntilComplete(guard));
    EXPECT_TRUE(guard.isNull());
}

// The wait watches the browser it was given, not the variable it came from: that variable may
// belong to a window deleted during the wait (read after it is gone, it is freed memory).
TEST(WebBrowser, WaitWatchesItsOwnGuardNotTheCallersVariable) {
    FakeHttpServer server;
    WebBrowser web;
    QPointer<WebBrowser> windowsMember(&web);
    server.setHandler([&windowsMember](const QByteArray&) {
        windowsMember = nullptr;  // what the window's deletion leaves in the member's place
        return FakeHttpServer::Response{200, "text/plain", "done"};
    });
    web.Navigate(QUrl("http://" + server.host() + "/x"));
    // The variable is null by the time the wait returns, yet the result is true, since the browser
    // itself lived on and finished its page.
    EXPECT_TRUE(browser::waitUntilComplete(windowsMember));
    EXPECT_EQ(web.Document()->bodyText, "done");
}

TEST(WebBrowser, WaitDoesNotRunEventsWhereTheyMayNot) {
    FakeHttpServer server;
    server.answer("late");
    WebBrowser web;
    web.Navigate(QUrl("http://" + server.host() + "/x"));
    {
        // While this object exists no events may run, so the wait gives up at once instead of
        // blocking, and the navigation is left going. After the scope closes, a second wait on the
        // same navigation brings the page.
        rt::DoEventsBlocker inPaint;
        EXPECT_FALSE(browser::waitUntilComplete(&web));
        EXPECT_TRUE(web.Busy());
    }
    EXPECT_TRUE(browser::waitUntilComplete(&web));
    EXPECT_EQ(web.Document()->bodyText, "late");
}

}  // namespace
