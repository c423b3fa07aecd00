#pragma once
// A window's hidden browser object `WB1`. Each SMS window makes one when it loads; it lives as
// long as the window (it is the window's child).
//
// A request runs: Navigate, wait until the page has come (or failed, or timed out, or was
// stopped), pending events once more, then the page's text or why there is none. Events run
// during the wait, so the window may be unloaded meanwhile: callers hold a QPointer to the
// window and stop when it is gone.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <optional>

#include "browser/web_browser.h"
#include "maintenance/sms/peer_failure.h"

namespace sms {

// What a request to the gateway or the provider brought: the page's text with all white space
// around it trimmed, or, when no page with a success status came, what failed.
struct PeerReply {
    std::optional<QString> text;
    QString failure;
    UnknownFate unknownFate = UnknownFate::None;
    // The peer answered, if only with an HTTP error status or an answer too large to read.
    bool answered = false;
};

class WindowBrowser : public QObject {
    Q_OBJECT

  public:
    explicit WindowBrowser(QObject* window);

    browser::WebBrowser* WB1() const { return wb1_; }
    // Opens a page nobody reads (the provider's web site); nothing when no address is set.
    void open(const QString& address);

    // Ends the request under way at once; its caller gets a reply marked stopped.
    void stop();

    // What the request to `peer` brought; nullopt when the browser (or its window) was
    // destroyed before the request ended.
    static std::optional<PeerReply> request(WindowBrowser* browser, const QUrl& url, SmsPeer peer);

  private:
    QPointer<browser::WebBrowser> wb1_;
};

}  // namespace sms
