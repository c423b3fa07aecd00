/*
 * Translates Qt modifiers, buttons and key presses into the numbers that control events carry.
 * Both masks are built from independent bits, so keys or buttons held together add up. The
 * character code comes from the typed text first, and from the key itself only when that text is
 * empty.
 */
#include "activex/keys.h"

#include <QKeyEvent>

#include "runtime/ansi.h"
#include "window/keys.h"

namespace ax {

// Shift with Alt gives 1 | 4 = 5; other modifiers, such as Meta, add nothing.
int shiftMaskFromQt(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? vbShiftMask : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? vbCtrlMask : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? vbAltMask : 0);
}

int buttonMaskFromQt(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? vbLeftButton : 0) |
           (buttons.testFlag(Qt::RightButton) ? vbRightButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? vbMiddleButton : 0);
}

int keyAsciiFromQt(const QKeyEvent* event) {
    const QString text = wnd::typedCharacters(event->key(), event->modifiers(), event->text());
    if (text.isEmpty()) {
        // Control characters that some platforms leave out of the text.
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return VK_RETURN;
            case Qt::Key_Escape:
                return VK_ESCAPE;
            case Qt::Key_Backspace:
                return VK_BACK;
            default:
                return 0;
        }
    }
    // Only the first character counts, and for a tab the 0 keeps InputTranslator from raising
    // KeyPress.
    if (text.at(0) == QLatin1Char('\t')) return 0;
    return rt::toAnsiByte(text.at(0));
}

}  // namespace ax
