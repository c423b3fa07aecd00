#pragma once
// A disabled window (or one inside a disabled window) takes no mouse, wheel or key input: the
// window system sends it no input messages, so neither its hooks nor its own handlers see any,
// and it raises no event for it. Qt leaves the check to the widget's own handling, after its
// event filters and overrides have run; these run the check first.

class QEvent;
class QWidget;

namespace wnd {

// Mouse, wheel, key and context-menu events: the user's input, which a disabled window does
// not get and a control gone in the middle of it gets no more of.
bool isUserInput(const QEvent& event);
// The event is input that the window, disabled itself or by a container, does not take.
bool refusesInput(const QWidget& window, const QEvent& event);

}  // namespace wnd
