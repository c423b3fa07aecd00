#pragma once
// Real input for a widget under test, delivered the way the window system delivers it:
// pointer moves go through the screen's pointer (so the widget under it gets enters, leaves
// and moves, and a window holding the capture gets them wherever the pointer is), presses and
// releases at the pointer, the wheel to the widget under the pointer, keys to the widget.
// Positions are the widget's client pixels. Events that the input queued run before each
// function returns. Time for window timers steps with a SteppedClock.

#include <QPoint>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>

#include "runtime/clock.h"

class QWidget;

namespace testsupport {

void mouseMove(QWidget* widget, QPoint pos);
// The pointer first moves to pos.
void mousePress(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void mouseRelease(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void mouseClick(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click on a control that may act on the press and close its window: the release then
// goes to whatever window is under the pointer, as the window system sends it, so no button is
// left held down for the input that follows.
void clickThatMayClose(QWidget* widget, QPoint pos);
// A quick click: the press and its release both wait in the window system's queue before the
// press runs (as when a busy program or tap-to-click delivers them together); they run at the
// next processPending.
void queueClick(QWidget* widget, QPoint pos);
// Press, release, press (a double click) and release.
void mouseDoubleClick(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Turns the wheel by notches (positive away from the user) with the pointer at pos.
void turnWheel(QWidget* widget, QPoint pos, int notches,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

void keyPress(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyRelease(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(QWidget* widget, const QString& text);

// Runs the events and messages queued so far.
void processPending();

// Runs events as they come, the window timers' too, for the given real time.
void runEventsFor(int64_t ms);

// A manual clock installed for as long as this lives: the tick count and window timers move
// only when the test advances it.
class SteppedClock {
  public:
    SteppedClock();
    ~SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    // Moves time on one millisecond at a time; after each, timers due then fire and what
    // they queued runs.
    void advance(uint32_t ms);
    rt::ManualClock& clock() { return *clock_; }

  private:
    std::unique_ptr<rt::ManualClock> clock_;
};

}  // namespace testsupport
