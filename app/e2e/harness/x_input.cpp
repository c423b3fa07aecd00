#include "harness/x_input.h"

#include <QThread>
#include <cstdlib>
#include <stdexcept>

// X11 last: its macros (Bool, Status) would break the Qt headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace e2e {
namespace {

constexpr unsigned long kHoldMs = 120;      // a hand's click
constexpr unsigned long kStepMs = 15;       // between the moves of a drag
constexpr unsigned long kDoubleGapMs = 60;  // well inside the double-click time

}  // namespace

void XInput::hold(unsigned long ms) {
    XFlush(display_);
    QThread::msleep(ms);
}

void XInput::sync() {
    XSync(display_, False);
}

void XInput::deliver(Sent what, int count, const std::function<void()>& send) {
    const InputWitness::Reading before =
        witness_ ? witness_->reading(pointer_) : InputWitness::Reading{};
    send();
    XFlush(display_);
    bool reaches = before.keysReach;
    if (what == Sent::Press) reaches = pressReached_ = before.pressReaches;
    if (what == Sent::Release) reaches = pressReached_ && (before.held || before.pressReaches);
    if (witness_ && reaches) witness_->waitUntilRead(before.read + count);
}

void XInput::move(QPoint to) {
    pointer_ = to;
    XTestFakeMotionEvent(display_, -1, to.x(), to.y(), CurrentTime);
    XFlush(display_);
}

void XInput::press(int button) {
    deliver(Sent::Press, 1,
            [&] { XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime); });
}

void XInput::release(int button) {
    deliver(Sent::Release, 1,
            [&] { XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime); });
}

void XInput::quickClick(QPoint at, int button) {
    move(at);
    hold(kStepMs);  // the program sees the pointer arrive before the button
    deliver(Sent::Press, 2, [&] {
        XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
        XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
    });
}

void XInput::slowClick(QPoint at, int button) {
    move(at);
    hold(kStepMs);
    press(button);
    hold(kHoldMs);
    release(button);
}

// Both clicks go before the program is asked: a wait between them could part them by more
// than the double-click time on a busy machine.
void XInput::doubleClick(QPoint at) {
    move(at);
    hold(kStepMs);
    deliver(Sent::Press, 4, [&] {
        for (int click = 0; click < 2; ++click) {
            if (click) hold(kDoubleGapMs);
            XTestFakeButtonEvent(display_, 1, True, CurrentTime);
            hold(kStepMs);
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        }
    });
}

// The X server tells a wheel's click as a press and release of button 4 (away) or 5.
void XInput::wheel(int clicks) {
    const unsigned button = clicks < 0 ? 4 : 5;
    for (int click = 0; click < std::abs(clicks); ++click)
        deliver(Sent::Press, 2, [&] {
            XTestFakeButtonEvent(display_, button, True, CurrentTime);
            XTestFakeButtonEvent(display_, button, False, CurrentTime);
        });
}

void XInput::drag(QPoint from, QPoint to) {
    move(from);
    hold(kStepMs);
    press();
    hold(kHoldMs);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * i / steps);
        hold(kStepMs);
    }
    hold(kHoldMs);
    release();
}

unsigned XInput::keycodeOf(const QString& name, bool& needsShift) const {
    const KeySym sym = XStringToKeysym(name.toLatin1().constData());
    if (sym == NoSymbol) throw std::invalid_argument("no such key: " + name.toStdString());
    const KeyCode code = XKeysymToKeycode(display_, sym);
    if (!code) throw std::invalid_argument("key not on the keyboard: " + name.toStdString());
    needsShift = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
    return code;
}

// The key's press and release go together, as the program reads them, so that no wait
// between them lets the server repeat the key.
void XInput::key(const QString& name, bool shift, bool control) {
    bool needsShift = false;
    const unsigned code = keycodeOf(name, needsShift);
    const unsigned shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
    const unsigned controlCode = XKeysymToKeycode(display_, XK_Control_L);
    shift = shift || needsShift;
    deliver(Sent::Keys, 2 * (1 + int(shift) + int(control)), [&] {
        if (control) XTestFakeKeyEvent(display_, controlCode, True, CurrentTime);
        if (shift) XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        hold(kStepMs);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        if (shift) XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
        if (control) XTestFakeKeyEvent(display_, controlCode, False, CurrentTime);
    });
}

void XInput::keyThatCloses(const QString& name) {
    bool needsShift = false;
    const unsigned code = keycodeOf(name, needsShift);
    deliver(Sent::Keys, 1, [&] {
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        hold(kStepMs);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
    });
}

void XInput::type(const QString& text) {
    for (const QChar c : text) {
        // A printable ASCII character's key symbol is its code.
        const KeySym sym = c.unicode();
        if (sym < 0x20 || sym > 0x7e) throw std::invalid_argument("not printable ASCII");
        key(QString::fromLatin1(XKeysymToString(sym)));
    }
}

}  // namespace e2e
