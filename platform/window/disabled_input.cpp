/*
 * Tells user input from other events by type alone, and refuses it for a window that is not
 * enabled; paint, timer and focus events are not refused.
 */
#include "window/disabled_input.h"

#include <QEvent>
#include <QWidget>

namespace wnd {

bool isUserInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

bool refusesInput(const QWidget& window, const QEvent& event) {
    return !window.isEnabled() && isUserInput(event);
}

}  // namespace wnd
