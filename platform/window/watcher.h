#pragma once
// The program-wide watch behind the window module: it sees every event first and keeps what
// messages need of the whole program (where the pointer is, which window last lost the focus),
// ends mouse-leave tracking when the pointer leaves a tracked window, and cancels the mouse work
// of a window that a modal window blocks or that is disabled.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "window/app_object.h"
#include "window/handle.h"

namespace wnd::detail {

class Watcher final : public QObject {
  public:
    // The watch, installed on the application at first use.
    static Watcher& instance();

    // The pointer's screen position as the latest pointer event gave it, while the pointer
    // is over our windows; nullopt otherwise.
    std::optional<QPoint> lastPointer() const { return lastPointer_; }
    void setLastPointer(QPoint p) { lastPointer_ = p; }
    HWND lastFocusLost() const { return lastFocusLost_; }

    // Mouse-leave tracking: WM_MOUSELEAVE is posted once when the pointer leaves the window,
    // also into one of its child windows; never while the window holds the capture.
    void trackLeave(HWND hwnd);
    void cancelLeave(HWND hwnd);
    void checkLeaves(QPoint screenPoint);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend Watcher& applicationObject<Watcher>();
    Watcher();
    // The window the mouse belongs to now: the capture holder, else the window a press went to,
    // until its release.
    HWND mouseOwner() const;
    void cancelMouseWork(HWND owner);
    QPointer<QWidget> pressTarget_;
    std::optional<QPoint> lastPointer_;
    QPointer<QWidget> lastFocusLost_;
    std::vector<QPointer<QWidget>> leaveTracked_;
};

}  // namespace wnd::detail
