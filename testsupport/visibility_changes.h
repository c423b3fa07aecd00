#pragma once
// Counts a widget's shows and hides while installed as its event filter: for tests that a
// change on screen happens once, or not at all, on the way to a final state.

#include <QEvent>
#include <QObject>

namespace testsupport {

class VisibilityChanges : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ++count;
        return false;
    }
};

}  // namespace testsupport
