#pragma once
// A host's own top-level window, a plain QWidget shown at a known place on the (offscreen)
// screen, whose handlers of its own window events are the host's: the ribbon moves its host
// window and changes its state, and the host hears of that in these handlers.

#include <QWidget>
#include <functional>

namespace event_table {

class PlainHostWindow final : public QWidget {
  public:
    explicit PlainHostWindow(QSize clientSize);

    std::function<void()> onMove;
    std::function<void()> onStateChange;

  protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace event_table
