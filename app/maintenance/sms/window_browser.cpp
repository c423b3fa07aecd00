#include "maintenance/sms/window_browser.h"

#include "maintenance/sms/sms_config.h"
#include "runtime/doevents.h"
#include "runtime/unhandled_error.h"

namespace sms {

WindowBrowser::WindowBrowser(QObject* window) : QObject(window) {
    wb1_ = new browser::WebBrowser(this);
    wb1_->setTimeout(smsConfig().timeoutMs);
}

void WindowBrowser::open(const QString& address) {
    if (!wb1_ || address.trimmed().isEmpty()) return;
    QUrl url = QUrl::fromUserInput(address.trimmed());
    wb1_->Navigate(url);
}

void WindowBrowser::stop() {
    if (wb1_) wb1_->Stop();
}

std::optional<PeerReply> WindowBrowser::request(WindowBrowser* browser, const QUrl& url,
                                                SmsPeer peer) {
    if (!browser || !browser->wb1_) return std::nullopt;
    browser::WebBrowser* wb1 = browser->wb1_;
    wb1->Navigate(url);
    // The page this navigation ends with, kept here: the wait may destroy the browser with its
    // window, as when the window is closed to end the request.
    std::shared_ptr<const browser::HtmlDocument> ended;
    const QMetaObject::Connection keep =
        QObject::connect(wb1, &browser::WebBrowser::DocumentComplete, wb1,
                         rt::handlerForQt([&ended, wb1] { ended = wb1->Document(); }));
    browser::waitUntilComplete(wb1);
    QObject::disconnect(keep);
    if (!ended) return std::nullopt;
    // A window closed during the wait goes in these events; what its request brought stands.
    rt::DoEvents();
    const QString failure = failureText(peer, *ended);
    const bool answered = ended->failure == browser::NavigationFailure::None ||
                          ended->failure == browser::NavigationFailure::TooLarge;
    if (!failure.isEmpty()) return PeerReply{std::nullopt, failure, unknownFate(*ended), answered};
    return PeerReply{ended->bodyText.value_or(QString()).trimmed(), {}, UnknownFate::None, true};
}

}  // namespace sms
