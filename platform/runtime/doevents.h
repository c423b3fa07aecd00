#pragma once
// Letting pending events run in the middle of work. Never from a destructor or a paint
// event: those hold a DoEventsBlocker, and DoEvents does nothing while one lives. A caller
// whose object a handler may destroy keeps a QPointer to it and checks it afterwards.
//
// User input keeps its order: while a user-input event is being handled (an InputEventScope
// lives), DoEvents leaves pending input queued until that event is handled. The event loop of
// a modal window opened meanwhile delivers input as usual, and so does DoEvents called from it.

#include <QEventLoop>

namespace rt {

void DoEvents();
// Lets windows repaint and pending work run, but input waits: for work that shows its steps
// and must take no input before it ends. Does nothing where DoEvents would not run.
void LetWindowsPaint();

class DoEventsBlocker {
  public:
    DoEventsBlocker();
    ~DoEventsBlocker();
    DoEventsBlocker(const DoEventsBlocker&) = delete;
    DoEventsBlocker& operator=(const DoEventsBlocker&) = delete;
};

// Whether DoEvents would run pending events now.
bool doEventsAllowed();

// Held while a user-input event is handled: where controls take their input (their input
// translation and window hooks), so that they keep input in order in any Qt application, and
// by the program's application object around every input event, Qt's own widgets' included.
class InputEventScope {
  public:
    InputEventScope();
    ~InputEventScope();
    InputEventScope(const InputEventScope&) = delete;
    InputEventScope& operator=(const InputEventScope&) = delete;
};

// The events that letting pending events run may deliver now: all, or all but user input while
// an input event is under way in the current event loop.
QEventLoop::ProcessEventsFlags pendingEventKinds();

}  // namespace rt
