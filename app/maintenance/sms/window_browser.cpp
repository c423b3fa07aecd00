#include "maintenance/sms/window_browser.h"

#include "maintenance/sms/sms_config.h"
#include "runtime/doevents.h"

namespace sms {

WindowBrowser::WindowBrowser(QObject* window) : QObject(window) {
    wb1_ = new browser::WebBrowser(this);
    wb1_->setTimeout(smsConfig().timeoutMs);
    connect(wb1_, &browser::WebBrowser::DocumentComplete, this,
            &WindowBrowser::WB1_DocumentComplete);
}

void WindowBrowser::open(const QString& address) {
    if (!wb1_ || address.trimmed().isEmpty()) return;
    QUrl url = QUrl::fromUserInput(address.trimmed());
    wb1_->Navigate(url);
}

void WindowBrowser::WB1_DocumentComplete(QObject*, const QUrl&) {
    if (!wb1_) return;
    document_ = wb1_->Document();
}

std::optional<PeerReply> WindowBrowser::request(WindowBrowser* browser, const QUrl& url,
                                                SmsPeer peer) {
    // Watches the browser through the waits below, which may destroy it with its window.
    const QPointer<WindowBrowser> self(browser);
    if (!self || !self->wb1_) return std::nullopt;
    self->wb1_->Navigate(url);
    if (!browser::waitUntilComplete(self->wb1_) || !self) return std::nullopt;
    self->WB1_DocumentComplete(nullptr, {});
    rt::DoEvents();
    if (!self) return std::nullopt;
    const browser::HtmlDocument document =
        self->document_
            ? *self->document_
            : browser::HtmlDocument{url, std::nullopt, 0, browser::NavigationFailure::Dropped};
    const QString failure = failureText(peer, document);
    if (!failure.isEmpty()) return PeerReply{std::nullopt, failure};
    return PeerReply{document.bodyText.value_or(QString()).trimmed(), {}};
}

}  // namespace sms
