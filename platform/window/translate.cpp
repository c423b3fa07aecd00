/*
 * Turns one Qt event into the window messages it stands for, without sending them.
 * messagesForEvent picks a case by the event's type, casts the event to the matching class and
 * appends to a list whose order is the order of sending; the helpers before it supply button
 * codes, packed points and key flags. Nothing is kept here between calls, so the other window of a
 * focus change has to be passed in.
 */
#include "window/translate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "window/keys.h"

namespace wnd {
namespace {

// Down, up and double-click messages of a button; 0 for buttons the window system lacks.
uint32_t buttonMessage(QEvent::Type type, Qt::MouseButton button) {
    uint32_t down = 0;
    switch (button) {
        case Qt::LeftButton:
            down = WM_LBUTTONDOWN;
            break;
        case Qt::RightButton:
            down = WM_RBUTTONDOWN;
            break;
        case Qt::MiddleButton:
            down = WM_MBUTTONDOWN;
            break;
        default:
            return 0;
    }
    // Each button's codes follow one another as down, up, double-click: for the left one 0x0201,
    // 0x0202 and 0x0203. The offsets depend on that order.
    if (type == QEvent::MouseButtonRelease) return down + 1;
    if (type == QEvent::MouseButtonDblClick) return down + 2;
    return down;
}

// Rounds down instead of cutting off the fraction, so that a point just outside the left or top
// edge stays outside: -0.5 gives -1, where a plain cast would give 0, a pixel inside the window.
int64_t clientPoint(const QPointF& p) {
    return MAKELPARAM(static_cast<int32_t>(std::floor(p.x())),
                      static_cast<int32_t>(std::floor(p.y())));
}

}  // namespace

uint32_t keyStateFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    uint32_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

uint64_t handleParam(HWND hwnd) {
    return reinterpret_cast<uintptr_t>(hwnd);
}

std::vector<Message> messagesForEvent(HWND hwnd, const QEvent& event, HWND focusPartner) {
    std::vector<Message> out;
    auto add = [&](uint32_t msg, uint64_t wParam, int64_t lParam) {
        out.push_back(Message{hwnd, msg, wParam, lParam});
    };
    switch (event.type()) {
        case QEvent::MouseMove: {
            const auto& e = static_cast<const QMouseEvent&>(event);
            add(WM_MOUSEMOVE, keyStateFlags(e.buttons(), e.modifiers()), clientPoint(e.position()));
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto& e = static_cast<const QMouseEvent&>(event);
            // Qt leaves the released button out of buttons() on a release and includes the pressed
            // one on a press, so the flags describe the state after the change.
            if (uint32_t msg = buttonMessage(e.type(), e.button()))
                add(msg, keyStateFlags(e.buttons(), e.modifiers()), clientPoint(e.position()));
            break;
        }
        case QEvent::Wheel: {
            const auto& e = static_cast<const QWheelEvent&>(event);
            // The vertical turn alone is translated; a purely horizontal one has a delta of 0 here
            // and gives no message.
            const int delta = e.angleDelta().y();
            // The wheel message carries screen coordinates.
            if (delta != 0)
                add(WM_MOUSEWHEEL,
                    MAKEWPARAM(keyStateFlags(e.buttons(), e.modifiers()),
                               static_cast<uint16_t>(delta)),
                    clientPoint(e.globalPosition()));
            break;
        }
        case QEvent::FocusIn:
            add(WM_SETFOCUS, handleParam(focusPartner), 0);
            break;
        case QEvent::FocusOut:
            add(WM_KILLFOCUS, handleParam(focusPartner), 0);
            break;
        case QEvent::KeyPress: {
            const auto& e = static_cast<const QKeyEvent&>(event);
            const uint32_t vk = virtualKeyFromQt(e.key(), e.modifiers());
            // Worked out before vk is tested because the WM_CHAR messages below carry the same
            // value as the key-down.
            const int64_t lParam = keyDownLParam(vk, e.isAutoRepeat());
            // A key without a virtual key code gives no WM_KEYDOWN, yet the characters it types
            // are still added.
            if (vk) add(WM_KEYDOWN, vk, lParam);
            for (QChar c : typedCharacters(e.key(), e.modifiers(), e.text()))
                add(WM_CHAR, c.unicode(), lParam);
            break;
        }
        case QEvent::KeyRelease: {
            const auto& e = static_cast<const QKeyEvent&>(event);
            // The window system sends no key-up between the repeats of a held key.
            const uint32_t vk = virtualKeyFromQt(e.key(), e.modifiers());
            if (vk && !e.isAutoRepeat()) add(WM_KEYUP, vk, keyUpLParam(vk));
            break;
        }
        case QEvent::ThemeChange:
            add(WM_THEMECHANGED, 0, 0);
            break;
        default:
            break;
    }
    return out;
}

}  // namespace wnd
