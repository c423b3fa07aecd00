#include "forms/tab_walk.h"

#include <QWidget>

namespace forms {
namespace {

QWidget* deepestFocusProxy(QWidget* w) {
    QWidget* proxy = w->focusProxy();
    while (proxy && proxy->focusProxy())
        proxy = proxy->focusProxy();
    return proxy;
}

// As Qt judges a candidate: a control that stands for another (its focus proxy) is judged by
// that one's policy, and a compound control is entered once, from its outside.
bool takesTabFocus(QWidget* window, QWidget* from, QWidget* w, bool next) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) return false;
    QWidget* proxy = deepestFocusProxy(w);
    const QWidget* judged = proxy ? proxy : w;
    if (!judged->isEnabled() || !(judged->focusPolicy() & Qt::TabFocus)) return false;
    if (proxy && (proxy == from || (next ? proxy->isAncestorOf(w) : w->isAncestorOf(proxy))))
        return false;
    return !IsCovered(w);
}

}  // namespace

QWidget* NextTabStop(QWidget* window, bool next) {
    QWidget* from = window->focusWidget() ? window->focusWidget() : window;
    // Backwards is the last candidate before coming round to the start again.
    QWidget* found = nullptr;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (!takesTabFocus(window, from, w, next)) continue;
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
