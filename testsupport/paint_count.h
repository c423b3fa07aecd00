#pragma once
// How many times a widget has been painted since the count began.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace testsupport {

class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace testsupport
