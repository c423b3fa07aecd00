#pragma once
// A window destroyed by a handler of its own input. Qt goes on delivering the rest of that
// input to the window it picked at the start (after a right press, the context-menu event),
// which would reach freed memory: the rest is dropped instead, until the event loop runs again.

class QObject;

namespace wnd {

// Marks receiver, destroyed while it handled an input event: the input and context-menu
// events Qt still sends to its address before the event loop runs again are dropped.
void dropRestOfInput(const QObject* receiver);

}  // namespace wnd
