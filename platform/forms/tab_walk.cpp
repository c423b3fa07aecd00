#include "forms/tab_walk.h"

#include <QWidget>

namespace forms {
namespace {

// A control that hands its focus to another (its focus proxy, such as a text
// box's editor) is no stop of its own: the other is reached where it stands in the chain, so a
// tab order set between the controls that take the keys holds, and a compound control is
// entered once. Otherwise as Qt judges a candidate.
bool takesTabFocus(QWidget* window, QWidget* w) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) return false;
    return !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && !IsCovered(w);
}

}  // namespace

QWidget* NextTabStop(QWidget* window, bool next) {
    QWidget* from = window->focusWidget() ? window->focusWidget() : window;
    // Backwards is the last candidate before coming round to the start again.
    QWidget* found = nullptr;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (!takesTabFocus(window, w)) continue;
        found = w;
        if (next) break;
    }
    return found;
}

bool IsCovered(const QWidget* control) {
    for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        // Later siblings lie in front.
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size();
             ++i) {
            const auto* front = qobject_cast<const QWidget*>(siblings[i]);
            if (front && !front->isWindow() && !front->isHidden() &&
                !front->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                front->geometry().contains(w->geometry()))
                return true;
        }
    }
    return false;
}

}  // namespace forms
