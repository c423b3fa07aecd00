#pragma once
// The rule of a control's events: each is raised through `ax::raiseEvent`
// (activex/raise_event.h), which answers what its handlers left of the control (gone, changed
// or as it was), and that answer is used; `ax::raiseLastEvent` is the raise that ends its caller.
// An `emit`, or a signal called as the function it is, would raise past the answer, and a dropped
// answer would let the caller go on touching a deleted control.

#include <QHash>
#include <QSet>
#include <QStringList>

#include "rules/source_text.h"

namespace rules {

// "path:line: what" for each raise of the file that goes past the rule. `controlSignals`: the
// signals the controls declare, with the numbers of their arguments (ownSignals).
QStringList unansweredRaises(const SourceFile& source,
                             const QHash<QString, QSet<int>>& controlSignals);

}  // namespace rules
