#include "activex/input_events.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "activex/keys.h"
#include "runtime/ansi.h"
#include "runtime/doevents.h"
#include "runtime/unhandled_error.h"
#include "window/disabled_input.h"
#include "window/gone_receiver.h"
#include "window/keys.h"

namespace ax {
namespace {

int buttonOf(Qt::MouseButton button) {
    return buttonMaskFromQt(Qt::MouseButtons(button));
}

bool isFocusTraversal(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

InputTranslator::InputTranslator(QWidget* target, InputSink* sink, bool passThrough)
    : QObject(target), target_(target), sink_(sink), passThrough_(passThrough) {}

bool InputTranslator::isInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::UngrabMouse:
            return true;
        default:
            return false;
    }
}

bool InputTranslator::handle(QObject* receiver, QEvent* event) {
    if (receiver != target_ || resending_) return false;
    if (wnd::refusesInput(*target_, *event)) {
        // A left press the element never saw ends in no Click, also when it is enabled before
        // the release.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressCancelled_ = true;
        return false;
    }
    // Every control's input handlers run from here: a runtime error escaping one ends here, and
    // pending input waits until this input is handled, whatever application object hosts us.
    const rt::InputEventScope input;
    return rt::callFromQt([&] {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                return mouse(static_cast<QMouseEvent*>(event));
            case QEvent::KeyPress:
                return keyDown(static_cast<QKeyEvent*>(event));
            case QEvent::KeyRelease:
                return keyUp(static_cast<QKeyEvent*>(event));
            case QEvent::UngrabMouse:
                pressCancelled_ = true;
                return false;
            default:
                return false;
        }
    });
}

void InputTranslator::raiseMouse(void (InputSink::*raise)(int, int, float, float), int button,
                                 QMouseEvent* event) {
    const QPointF at = sink_->toScale(event->position());
    (sink_->*raise)(button, shiftMaskFromQt(event->modifiers()), float(at.x()), float(at.y()));
}

bool InputTranslator::mouse(QMouseEvent* event) {
    // A handler may destroy the control, and with it this translator: after each event
    // raised, go on only while both live, and let Qt deliver no more of this input to it.
    const QPointer<InputTranslator> alive(this);
    const QWidget* const target = target_;
    const auto gone = [&] {
        if (alive) return false;
        wnd::dropRestOfInput(target);
        return true;
    };
    const int button = buttonOf(event->button());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            afterDoubleClick_ = false;
            if (button == vbLeftButton) pressCancelled_ = false;
            raiseMouse(&InputSink::MouseDown, button, event);
            break;
        case QEvent::MouseButtonDblClick:
            // The second press of a left double click raises DblClick in place of MouseDown;
            // other buttons press again.
            if (button == vbLeftButton) {
                afterDoubleClick_ = true;
                pressCancelled_ = false;
                sink_->DblClick();
            } else {
                raiseMouse(&InputSink::MouseDown, button, event);
            }
            break;
        case QEvent::MouseButtonRelease: {
            const bool cancelled = pressCancelled_;
            if (button == vbLeftButton) pressCancelled_ = false;
            raiseMouse(&InputSink::MouseUp, button, event);
            if (gone() || !target_) return true;
            const bool over = target_->rect().contains(event->position().toPoint());
            const bool click = button == vbLeftButton && !cancelled && over && !afterDoubleClick_;
            if (button == vbLeftButton) afterDoubleClick_ = false;
            if (click) sink_->Click();
            break;
        }
        default:
            raiseMouse(&InputSink::MouseMove, buttonMaskFromQt(event->buttons()), event);
            break;
    }
    if (gone()) return true;
    if (passThrough_) return false;
    event->accept();
    return true;
}

bool InputTranslator::keyDown(QKeyEvent* event) {
    if (isFocusTraversal(event)) return false;
    int keyCode = int(wnd::virtualKeyFromQt(event->key(), event->modifiers()));
    int shift = shiftMaskFromQt(event->modifiers());
    const int originalCode = keyCode;
    const QPointer<InputTranslator> alive(this);
    if (keyCode != 0) sink_->KeyDown(keyCode, shift);
    if (!alive) return true;

    // Alt with a key is a menu or access key, which types no character (AltGr, which is
    // Ctrl+Alt, does).
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool menuKey = mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier);
    const int originalAscii = menuKey ? 0 : keyAsciiFromQt(event);
    int keyAscii = originalAscii;
    if (keyAscii != 0) sink_->KeyPress(keyAscii);
    if (!alive) return true;

    if (!passThrough_) {
        event->accept();
        return true;
    }
    const bool keyConsumed = originalCode != 0 && keyCode == 0;
    if (!keyConsumed && keyAscii == originalAscii) return false;
    if (keyAscii != 0 && target_) {
        // The element receives the character the handler left, without the key itself.
        const QString text(rt::fromAnsiByte(static_cast<unsigned char>(keyAscii)));
        QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), text);
        resending_ = true;
        QCoreApplication::sendEvent(target_, &replacement);
        resending_ = false;
    }
    return true;
}

bool InputTranslator::keyUp(QKeyEvent* event) {
    if (isFocusTraversal(event)) return false;
    // A held key repeats its KeyDown and KeyPress only; KeyUp comes once, when released.
    if (event->isAutoRepeat()) return !passThrough_;
    int keyCode = int(wnd::virtualKeyFromQt(event->key(), event->modifiers()));
    int shift = shiftMaskFromQt(event->modifiers());
    const int originalCode = keyCode;
    const QPointer<InputTranslator> alive(this);
    if (keyCode != 0) sink_->KeyUp(keyCode, shift);
    if (!alive) return true;
    if (!passThrough_) {
        event->accept();
        return true;
    }
    return originalCode != 0 && keyCode == 0;
}

}  // namespace ax
