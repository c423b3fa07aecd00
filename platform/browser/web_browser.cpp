/*
 * Runs one navigation at a time as a chain of single requests under one deadline. Navigate starts
 * a request, finish either follows a redirect with another request or ends the navigation, and end
 * stops it early for a time-out or a new Navigate. All of these paths lead to complete, which
 * stores the document and then announces it. request_ is the mark of a fetch in progress, so it is
 * cleared before complete runs.
 */
#include "browser/web_browser.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>

#include "browser/page_text.h"
#include "browser/request_url.h"
#include "runtime/doevents.h"
#include "runtime/unhandled_error.h"

namespace browser {
namespace {
Q_LOGGING_CATEGORY(lcBrowser, "brantisol.browser")

NavigationFailure failureOf(SingleGet::Outcome outcome) {
    switch (outcome) {
        case SingleGet::Outcome::Unreachable:
            return NavigationFailure::Unreachable;
        case SingleGet::Outcome::TooLarge:
            return NavigationFailure::TooLarge;
        // finish handles a whole reply before it asks here, so what remains is a connection that
        // ended early.
        default:
            return NavigationFailure::Dropped;
    }
}

bool fetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
}  // namespace

WebBrowser::WebBrowser(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this,
            rt::handlerForQt([this] { end(NavigationFailure::TimedOut); }));
}

WebBrowser::~WebBrowser() = default;

void WebBrowser::setTimeout(int milliseconds) {
    // At least 1 ms: setTimeout(0) and negative values give 1.
    timeoutMs_ = std::max(1, milliseconds);
}

void WebBrowser::Navigate(const QUrl& url) {
    // Must come before location_ changes, because the stopped navigation is announced with its own
    // address.
    Stop();
    location_ = url;
    readyState_ = READYSTATE_LOADING;
    redirects_ = 0;
    if (!fetchable(url)) {
        qCWarning(lcBrowser) << "refused address" << loggableUrl(url);
        // Announced after the caller returns, as a real navigation would be.
        QMetaObject::invokeMethod(this, rt::handlerForQt([this, url] {
                                      // Another Navigate may have run before this queued call;
                                      // then the address differs and nothing is announced for the
                                      // old one.
                                      if (location_ == url && readyState_ == READYSTATE_LOADING)
                                          complete(url, std::nullopt, 0, NavigationFailure::Refused,
                                                   false);
                                  }),
                                  Qt::QueuedConnection);
        return;
    }
    start(url);
    // Started once per navigation and not again for redirects, so the time-out covers the whole
    // chain.
    deadline_.start(timeoutMs_);
}

void WebBrowser::start(const QUrl& url) {
    request_ = std::make_unique<SingleGet>(url, kMaxReplyBytes);
    SingleGet* request = request_.get();
    connect(request, &SingleGet::finished, this,
            rt::handlerForQt([this, request] { finish(request); }));
}

void WebBrowser::Stop() {
    end(NavigationFailure::Stopped);
}

void WebBrowser::end(NavigationFailure failure) {
    if (!request_) return;
    // Read before the reset, which deletes the request.
    const bool sent = request_->sent();
    request_.reset();
    deadline_.stop();
    qCWarning(lcBrowser) << "navigation ended:" << loggableUrl(location_) << int(failure);
    complete(location_, std::nullopt, 0, failure, sent);
}

void WebBrowser::finish(SingleGet* request) {
    if (request != request_.get()) return;  // a stopped navigation reporting late
    // Deleted once its signal has returned.
    request_.release()->deleteLater();
    const QUrl url = request->url();
    const int status = request->status();
    if (request->outcome() != SingleGet::Outcome::Reply) {
        deadline_.stop();
        qCWarning(lcBrowser) << "no reply:" << loggableUrl(url) << int(request->outcome());
        complete(location_, std::nullopt, status, failureOf(request->outcome()), request->sent());
        return;
    }
    const bool redirect =
        status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    // A relative Location is completed from the address that answered; an absolute one stays as it
    // is.
    const QUrl next = url.resolved(QUrl::fromEncoded(request->header("location")));
    const bool lessSafe = url.scheme().toLower() == u"https" && next.scheme().toLower() != u"https";
    // When a condition fails, the redirect reply's own page is shown instead. With a limit of 5, a
    // sixth redirect in a row ends that way.
    if (redirect && !request->header("location").isEmpty() && fetchable(next) && !lessSafe &&
        redirects_ < kMaxRedirects) {
        ++redirects_;
        start(next);
        return;
    }
    deadline_.stop();
    // An HTTP error status still brings a page, which is what a browser shows; the status
    // tells its reader what kind of page it is.
    const QString type = QString::fromLatin1(request->header("content-type"));
    complete(location_, pageText(request->body(), type), status, NavigationFailure::None, true);
}

void WebBrowser::complete(const QUrl& url, std::optional<QString> bodyText, int status,
                          NavigationFailure failure, bool requestSent) {
    // Document and state are set before the signal, so its receivers already see the new page.
    document_ = std::make_shared<const HtmlDocument>(
        HtmlDocument{url, std::move(bodyText), status, failure, requestSent});
    readyState_ = READYSTATE_COMPLETE;
    emit DocumentComplete(this, url);
}

bool waitUntilComplete(WebBrowser* browser) {
    if (!browser) return false;
    // Nothing is loading, so no signal would come to end the loop; this also covers a browser that
    // never navigated.
    if (browser->ReadyState() != READYSTATE_LOADING) return true;
    if (!rt::doEventsAllowed()) return false;
    const QPointer<WebBrowser> guard(browser);
    QEventLoop loop;
    QObject::connect(browser, &WebBrowser::DocumentComplete, &loop, &QEventLoop::quit);
    QObject::connect(browser, &QObject::destroyed, &loop,
                     rt::handlerForQt(&loop, &QEventLoop::quit));
    loop.exec(rt::pendingEventKinds());
    // The loop ends on completion or on destruction, and the guard tells which.
    return guard != nullptr;
}

}  // namespace browser
