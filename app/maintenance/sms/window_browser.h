#pragma once
// A window's hidden browser object `WB1` with what its DocumentComplete handler keeps: the
// document and the body of the last page. Each SMS window makes one when it loads; it lives
// as long as the window (it is the window's child).
//
// A request runs: Navigate, wait until the page has come (or failed, or timed out), the
// handler, pending events once more, then the kept page's text or why there is none. Events
// run during the wait, so the window may be unloaded meanwhile: callers hold a QPointer to
// the window and stop when it is gone.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <optional>

#include "browser/html_document.h"
#include "browser/web_browser.h"
#include "maintenance/sms/peer_failure.h"

namespace sms {

// What a request to the gateway or the provider brought: the page's text with all white space
// around it trimmed, or, when no page with a success status came, what failed.
struct PeerReply {
    std::optional<QString> text;
    QString failure;
};

class WindowBrowser : public QObject {
    Q_OBJECT

  public:
    explicit WindowBrowser(QObject* window);

    browser::WebBrowser* WB1() const { return wb1_; }
    // Opens a page nobody reads (the provider's web site); nothing when no address is set.
    void open(const QString& address);

    // Keeps the browser's document; a missing one is passed over.
    void WB1_DocumentComplete(QObject* pDisp, const QUrl& URL);

    // What the request to `peer` brought; nullopt when the browser (or its window) was
    // destroyed during the wait.
    static std::optional<PeerReply> request(WindowBrowser* browser, const QUrl& url, SmsPeer peer);

  private:
    QPointer<browser::WebBrowser> wb1_;
    std::shared_ptr<const browser::HtmlDocument> document_;
};

}  // namespace sms
