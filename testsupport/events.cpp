/*
 * Feeds pointer, wheel and key input to widgets and runs what it sets off. Presses, releases and
 * clicks meet in buttonAction, which brings the pointer to the place, sends the action to the
 * top-level window and then drains the queues through processPending; queueClick leaves its two
 * events waiting instead. The wheel event is built here and handed to the application directly,
 * while keys go through QTest. SteppedClock stands apart: it replaces the runtime's clock and
 * moves it by hand.
 */
#include "testsupport/events.h"

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "window/cursor.h"

namespace testsupport {
namespace {

// A pointer already at pos is left alone, so a press and a release at one place send no move
// between them.
void pointerAt(QWidget* widget, QPoint pos) {
    const QPoint global = widget->mapToGlobal(pos);
    if (wnd::GetCursorPos() != global) mouseMove(widget, pos);
}

// A button action at pos, through the window system of the widget's top-level window.
void buttonAction(QTest::MouseAction action, QWidget* widget, QPoint pos, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers) {
    // The handle is null until the top-level window has a native window; the test then fails and
    // no input is sent.
    QWindow* window = widget->window()->windowHandle();
    if (!window) {
        ADD_FAILURE() << "mouse input for a widget that is not on the screen";
        return;
    }
    pointerAt(widget, pos);
    QTest::mouseEvent(action, window, button, modifiers,
                      window->mapFromGlobal(widget->mapToGlobal(pos)));
    processPending();
}

}  // namespace

void runEventsFor(int64_t ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    // The time is checked between passes, each given about 10 ms, so the total can run over; zero
    // or less runs nothing.
    while (elapsed.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void processPending() {
    // Events that the window system's events post (messages among them) run too.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void mouseMove(QWidget* widget, QPoint pos) {
    const QPoint global = widget->mapToGlobal(pos);
    wnd::SetCursorPos(global.x(), global.y());
    processPending();
}

void mousePress(QWidget* widget, QPoint pos, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers) {
    buttonAction(QTest::MousePress, widget, pos, button, modifiers);
}

void mouseRelease(QWidget* widget, QPoint pos, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers) {
    buttonAction(QTest::MouseRelease, widget, pos, button, modifiers);
}

void mouseClick(QWidget* widget, QPoint pos, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers) {
    buttonAction(QTest::MouseClick, widget, pos, button, modifiers);
}

void clickThatMayClose(QWidget* widget, QPoint pos) {
    // Taken before the press, since afterwards the widget may be gone and could not map its
    // position.
    const QPoint global = widget->mapToGlobal(pos);
    const QPointer<QWidget> alive(widget);
    mousePress(widget, pos);
    // A widget that still exists but whose window has no handle any more also takes the path
    // below.
    if (alive && alive->window()->windowHandle()) {
        mouseRelease(alive, pos);
        return;
    }
    QWindow* under = QGuiApplication::topLevelAt(global);
    const QPointF local = under ? under->mapFromGlobal(QPointF(global)) : QPointF(global);
    using Queue = QWindowSystemInterface;
    // Synchronous delivery handles the release before the call returns. The button state is the
    // one after the event, hence no button. With no window under the pointer, the local position
    // is simply the global one.
    Queue::handleMouseEvent<Queue::SynchronousDelivery>(under, local, QPointF(global), Qt::NoButton,
                                                        Qt::LeftButton, QEvent::MouseButtonRelease);
    processPending();
}

void queueClick(QWidget* widget, QPoint pos) {
    QWindow* window = widget->window()->windowHandle();
    if (!window) {
        ADD_FAILURE() << "mouse input for a widget that is not on the screen";
        return;
    }
    // The move runs pending events, so it has to come before the two button events are queued.
    pointerAt(widget, pos);
    const QPoint global = widget->mapToGlobal(pos);
    const QPointF local = window->mapFromGlobal(global);
    using Queue = QWindowSystemInterface;
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
        window, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
        window, local, QPointF(global), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void mouseDoubleClick(QWidget* widget, QPoint pos, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers) {
    buttonAction(QTest::MouseDClick, widget, pos, button, modifiers);
}

void turnWheel(QWidget* widget, QPoint pos, int notches, Qt::KeyboardModifiers modifiers) {
    pointerAt(widget, pos);
    const QPoint global = widget->mapToGlobal(pos);
    // The widget under the pointer can be a child of the given one; the given one is used when
    // there is none.
    QWidget* target = QApplication::widgetAt(global);
    if (!target) target = widget;
    // The angle delta is 120 for each notch: 2 notches give 240, and -1 gives -120.
    QWheelEvent wheel(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      QGuiApplication::mouseButtons(), modifiers, Qt::NoScrollPhase, false);
    // Makes spontaneous() report the event as one from the window system.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
    processPending();
}

void keyPress(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(widget, key, modifiers);
    processPending();
}

void keyRelease(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyRelease(widget, key, modifiers);
    processPending();
}

void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
    processPending();
}

void typeText(QWidget* widget, const QString& text) {
    // QTest types Latin-1 alone; any other character comes as the window system sends it, one
    // key carrying the whole character (both halves of one beyond the Basic Multilingual Plane).
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate takes the next unit with it, so U+1F600 goes as one key with two units;
        // one at the very end of the text goes alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (character.at(0).unicode() < 0x100)
            QTest::keyClick(widget, char(character.at(0).unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        i += length;
    }
    processPending();
}

SteppedClock::SteppedClock() : clock_(std::make_unique<rt::ManualClock>()) {
    rt::setClock(clock_.get());
}

SteppedClock::~SteppedClock() {
    // The runtime lets go of the clock here, before clock_ is destroyed with the members.
    rt::setClock(nullptr);
}

void SteppedClock::advance(uint32_t ms) {
    // Steps of 1 ms let what one step posts run before the next begins: advance(3) delivers posted
    // events three times, where a single jump of 3 would deliver them once, at the end.
    for (uint32_t i = 0; i < ms; ++i) {
        clock_->advance(1);
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace testsupport
