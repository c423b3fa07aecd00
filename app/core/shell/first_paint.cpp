#include "core/shell/first_paint.h"

#include <QEvent>
#include <QExposeEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "runtime/unhandled_error.h"

namespace shell {
namespace {

// Watches the window's widget until it is shown (its native window then exists), then that
// native window until it is exposed: the widgets are painted into it as the expose is handled,
// so the call is queued behind it.
class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(QWidget* window, std::function<void()> painted)
        : QObject(window), window_(window), painted_(std::move(painted)) {
        if (QWindow* native = window->windowHandle(); native && window->isVisible())
            native->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            if (QWindow* native = window_->windowHandle()) {
                window_->removeEventFilter(this);
                native->installEventFilter(this);
            }
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, rt::handlerForQt([this] { done(); }),
                                      Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void done() {
        const std::function<void()> painted = std::move(painted_);
        deleteLater();
        painted();
    }

    QWidget* window_;
    std::function<void()> painted_;
};

}  // namespace

void WhenFirstPainted(QWidget* window, std::function<void()> painted) {
    new FirstPaintWatch(window, std::move(painted));
}

}  // namespace shell
