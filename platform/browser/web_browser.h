#pragma once
// The browser object the SMS windows use as an HTTP client: Navigate starts a GET of the
// address exactly as the caller built it, the reply's text becomes the document's body, and
// DocumentComplete announces it. Nothing is shown or rendered.
//
// Every navigation ends: with the reply, with a failure (then the document has no body),
// or when the time-out passes. A new Navigate stops the one in progress. Only http and
// https are fetched; any other scheme fails at once, so an address never reads local files.
// Each request goes out once (SingleGet); redirects are followed, never to a less safe scheme.

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "browser/html_document.h"
#include "browser/single_get.h"

namespace browser {

enum ReadyStateEnum : int {
    READYSTATE_UNINITIALIZED = 0,
    READYSTATE_LOADING = 1,
    READYSTATE_COMPLETE = 4,
};

class WebBrowser : public QObject {
    Q_OBJECT

  public:
    static constexpr int kDefaultTimeoutMs = 30000;
    // Replies longer than this are refused: a reply is a short answer, never a download.
    static constexpr qint64 kMaxReplyBytes = 1 << 20;
    static constexpr int kMaxRedirects = 5;

    explicit WebBrowser(QObject* parent = nullptr);
    ~WebBrowser() override;

    // How long a navigation may take in all, from Navigate to the last byte.
    int timeout() const { return timeoutMs_; }
    void setTimeout(int milliseconds);

    void Navigate(const QUrl& url);
    // Ends a navigation in progress as failed; nothing when none is.
    void Stop();

    bool Busy() const { return request_ != nullptr; }
    int ReadyState() const { return readyState_; }
    QUrl LocationURL() const { return location_; }
    // The document of the last navigation that ended; null before the first.
    std::shared_ptr<const HtmlDocument> Document() const { return document_; }

  signals:
    // The navigation to URL ended and Document() holds its page. `pDisp` is this object.
    void DocumentComplete(QObject* pDisp, const QUrl& URL);

  private:
    void start(const QUrl& url);
    void finish(SingleGet* request);
    // Ends the navigation in progress, if any, without a page.
    void end(NavigationFailure failure);
    void complete(const QUrl& url, std::optional<QString> bodyText, int status,
                  NavigationFailure failure, bool requestSent);

    std::unique_ptr<SingleGet> request_;
    int redirects_ = 0;
    QTimer deadline_;
    int timeoutMs_ = kDefaultTimeoutMs;
    int readyState_ = READYSTATE_UNINITIALIZED;
    QUrl location_;
    std::shared_ptr<const HtmlDocument> document_;
};

// Lets window events run until the browser's navigation has ended (at the latest when its
// time-out passes); user input waits as for DoEvents (runtime/doevents.h). False when the browser
// was destroyed meanwhile, or when events may not run here (inside a destructor or a paint event)
// and the navigation is still going. The browser is watched through a guard of the wait's own:
// the variable it came from may belong to a window that is deleted during the wait.
bool waitUntilComplete(WebBrowser* browser);

}  // namespace browser
