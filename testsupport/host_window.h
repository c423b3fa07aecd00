#pragma once
// A top-level window that hosts the controls under test, shown on the (offscreen) screen at a
// known place from its creation on, so that pointer events, capture, focus and screen
// coordinates work as for a real window.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <utility>

namespace testsupport {

class HostWindow {
  public:
    explicit HostWindow(QSize clientSize = {400, 300}, QPoint screenPosition = {40, 40});
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    QWidget* widget() const { return window_.get(); }

    // Makes a child of type W from the arguments, places it at the rectangle (client pixels
    // of the host) and shows it.
    template <class W, class... Args>
    W* add(QRect geometry, Args&&... args) {
        auto* child = new W(std::forward<Args>(args)...);
        place(child, geometry);
        return child;
    }
    // Moves an existing widget into the host at the rectangle and shows it.
    void place(QWidget* child, QRect geometry);

  private:
    std::unique_ptr<QWidget> window_;
};

}  // namespace testsupport
