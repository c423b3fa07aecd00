#pragma once
// Hover tracking behind TrackMouseEvent(TME_HOVER): one notice per request, once the pointer
// has rested over the window for the hover time. Moving out of the hover rectangle starts the
// wait again; leaving the window ends the request without a notice.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "window/app_object.h"
#include "window/handle.h"

namespace wnd::detail {

class HoverTracker final : public QObject {
  public:
    static HoverTracker& instance();

    void track(HWND hwnd, uint32_t hoverTimeMs);
    void cancel(HWND hwnd);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend HoverTracker& applicationObject<HoverTracker>();
    HoverTracker();

    struct Request {
        QPointer<QWidget> window;
        uint32_t hoverTime;
        QPoint anchor;  // screen position where the present wait began
    };
    void startWait(Request& request, QPoint screenPoint);
    void timeUp(HWND hwnd);
    Request* find(HWND hwnd);

    std::vector<Request> requests_;
};

}  // namespace wnd::detail
