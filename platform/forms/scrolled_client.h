#pragma once
// A window larger than the screen it opens on: it opens at the size the screen's work area
// holds and scrolls its controls, so that every one of them stays within reach. Scroll bars
// along its right and bottom edges move the controls, the wheel turns the vertical bar, and a
// control that takes the focus from another of the window's controls (the Tab key, a mnemonic)
// is scrolled into view. It opens at its top-left corner whatever control has the focus then.

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace forms {

class ScrolledClient final : public QObject {
    Q_OBJECT

  public:
    // Fits a top-level window about to open within `room` (client pixels); a window that fits
    // is left as it is. A window fitted once keeps its full size as the extent it scrolls.
    static void fitWithin(QWidget* window, QSize room);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ScrolledClient(QWidget* window, QSize extent);
    // Shows the bars the window's size needs and places them along its edges.
    void layOut();
    // Moves the controls by the change of the bars' positions.
    void follow();
    void bringIntoView(QWidget* control);

    QWidget* window_;
    QSize extent_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    QPoint offset_;  // how far the controls are scrolled
};

}  // namespace forms
