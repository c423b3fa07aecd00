#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include "browser/request_url.h"
#include "browser/web_browser.h"
#include "runtime/doevents.h"
#include "testsupport/fake_http_server.h"

namespace {

using browser::WebBrowser;
using testsupport::FakeHttpServer;

// The page text a finished navigation left, or nullopt without a body.
std::optional<QString> fetch(WebBrowser& web, const QUrl& url) {
    web.Navigate(url);
    EXPECT_TRUE(browser::waitUntilComplete(&web));
    EXPECT_FALSE(web.Busy());
    EXPECT_EQ(web.ReadyState(), browser::READYSTATE_COMPLETE);
    return web.Document() ? web.Document()->bodyText : std::nullopt;
}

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
    EXPECT_EQ(completed[0][1].toUrl(), url);
    EXPECT_EQ(web.Document()->url, url);
}

TEST(WebBrowser, AnErrorStatusStillBringsItsPage) {
    FakeHttpServer server;
    server.setHandler([](const QByteArray&) {
        return FakeHttpServer::Response{500, "text/plain", "Server busy"};
    });
    WebBrowser web;
    EXPECT_EQ(fetch(web, QUrl("http://" + server.host() + "/x")), "Server busy");
}

QUrl unreachableAddress() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
}

struct FailureCase {
    const char* name;
    std::function<QUrl(FakeHttpServer&, WebBrowser&)> arrange;
};

class FailedNavigation : public ::testing::TestWithParam<FailureCase> {};

// A navigation that cannot bring a page ends all the same, with a document without a body.
TEST_P(FailedNavigation, EndsWithoutABody) {
    FakeHttpServer server;
    WebBrowser web;
    QSignalSpy completed(&web, &WebBrowser::DocumentComplete);
    const QUrl url = GetParam().arrange(server, web);
    web.Navigate(url);
    EXPECT_TRUE(web.Busy() || completed.isEmpty());
    ASSERT_TRUE(browser::waitUntilComplete(&web));
    ASSERT_TRUE(web.Document());
    EXPECT_FALSE(web.Document()->bodyText.has_value());
    EXPECT_EQ(completed.size(), 1);
    EXPECT_FALSE(web.Busy());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedNavigation,
    ::testing::Values(
        FailureCase{"HostUnreachable",
                    [](FakeHttpServer&, WebBrowser&) { return unreachableAddress(); }},
        FailureCase{"NoAnswerWithinTheTimeOut",
                    [](FakeHttpServer& server, WebBrowser& web) {
                        server.setHandler(
                            [](const QByteArray&) { return FakeHttpServer::noAnswer(); });
                        web.setTimeout(50);
                        return QUrl("http://" + server.host() + "/slow");
                    }},
        FailureCase{"LocalFileRefused",
                    [](FakeHttpServer&, WebBrowser&) { return QUrl("file:///etc/hostname"); }},
        FailureCase{"ReplyTooLarge",
                    [](FakeHttpServer& server, WebBrowser&) {
                        server.answer(QByteArray(WebBrowser::kMaxReplyBytes + 1, 'x'));
                        return QUrl("http://" + server.host() + "/big");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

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
    auto* web = new WebBrowser;
    server.setHandler([web](const QByteArray&) {
        web->deleteLater();  // a handler that unloads the window owning the browser
        return FakeHttpServer::noAnswer();
    });
    web->Navigate(QUrl("http://" + server.host() + "/x"));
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
    EXPECT_TRUE(browser::waitUntilComplete(windowsMember));
    EXPECT_EQ(web.Document()->bodyText, "done");
}

TEST(WebBrowser, WaitDoesNotRunEventsWhereTheyMayNot) {
    FakeHttpServer server;
    server.answer("late");
    WebBrowser web;
    web.Navigate(QUrl("http://" + server.host() + "/x"));
    {
        rt::DoEventsBlocker inPaint;
        EXPECT_FALSE(browser::waitUntilComplete(&web));
        EXPECT_TRUE(web.Busy());
    }
    EXPECT_TRUE(browser::waitUntilComplete(&web));
    EXPECT_EQ(web.Document()->bodyText, "late");
}

}  // namespace
