#pragma once
// The rule of handlers Qt calls: a runtime error must end where Qt called our code (see
// runtime/unhandled_error.h), so every handler handed to Qt goes through `rt::handlerForQt`:
// the handler of a connection to a signal Qt emits (a Qt class's own, or one our classes
// inherit from it), a timer's single shot, a call Qt makes later.

#include <QSet>
#include <QStringList>

#include "rules/source_text.h"

namespace rules {

// "path:line: what" for each handler of the file handed to Qt unwrapped. `ownSignals`: the
// signals our classes declare, which our code emits from handlers already wrapped; a signal
// handed over in a variable is taken as one of them.
QStringList unwrappedHandlers(const SourceFile& source, const QSet<QString>& ownSignals);

}  // namespace rules
