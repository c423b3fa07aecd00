#include "browser/web_browser.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "browser/page_text.h"
#include "browser/request_url.h"
#include "runtime/doevents.h"

namespace browser {
namespace {
Q_LOGGING_CATEGORY(lcBrowser, "brantisol.browser")

bool fetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
}  // namespace

WebBrowser::WebBrowser(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &WebBrowser::Stop);
}

WebBrowser::~WebBrowser() {
    // The reply belongs to the access manager, which goes with this object.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void WebBrowser::setTimeout(int milliseconds) {
    timeoutMs_ = std::max(1, milliseconds);
}

void WebBrowser::Navigate(const QUrl& url) {
    Stop();
    location_ = url;
    readyState_ = READYSTATE_LOADING;
    if (!fetchable(url)) {
        qCWarning(lcBrowser) << "refused address" << loggableUrl(url);
        // Announced after the caller returns, as a real navigation would be.
        QMetaObject::invokeMethod(
            this, [this, url] { fail(url); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = network_.get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxReplyBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    deadline_.start(timeoutMs_);
}

void WebBrowser::Stop() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply->abort();  // emits finished at once, which ends the navigation as failed
    if (reply_ == reply) finish(reply);
}

void WebBrowser::finish(QNetworkReply* reply) {
    if (reply != reply_) return;  // a stopped navigation reporting late
    reply_ = nullptr;
    deadline_.stop();
    reply->deleteLater();
    const QUrl url = reply->request().url();
    const bool transportFailed =
        reply->error() != QNetworkReply::NoError &&
        !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (transportFailed || reply->error() == QNetworkReply::OperationCanceledError) {
        qCWarning(lcBrowser) << "navigation failed:" << loggableUrl(url) << reply->error();
        fail(url);
        return;
    }
    // An HTTP error status still brings a page, which is what a browser shows.
    const QByteArray content = reply->read(kMaxReplyBytes + 1);
    if (content.size() > kMaxReplyBytes) {
        qCWarning(lcBrowser) << "reply too large:" << loggableUrl(url);
        fail(url);
        return;
    }
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    complete(url, pageText(content, type));
}

void WebBrowser::fail(const QUrl& url) {
    if (location_ != url || readyState_ != READYSTATE_LOADING) return;
    complete(url, std::nullopt);
}

void WebBrowser::complete(const QUrl& url, std::optional<QString> bodyText) {
    document_ = std::make_shared<const HtmlDocument>(HtmlDocument{url, std::move(bodyText)});
    readyState_ = READYSTATE_COMPLETE;
    emit DocumentComplete(this, url);
}

bool waitUntilComplete(QPointer<WebBrowser> browser) {
    if (!browser) return false;
    if (browser->ReadyState() != READYSTATE_LOADING) return true;
    if (!rt::doEventsAllowed()) return false;
    QEventLoop loop;
    QObject::connect(browser, &WebBrowser::DocumentComplete, &loop, &QEventLoop::quit);
    QObject::connect(browser, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(rt::pendingEventKinds());
    return browser != nullptr;
}

}  // namespace browser
