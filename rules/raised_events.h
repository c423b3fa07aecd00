#pragma once
// The rule of a control's events: each is raised through `ax::raiseEvent`
// (activex/raise_event.h), which answers whether the control outlived its handlers, and that
// answer is used; `ax::raiseLastEvent` is the raise that ends its caller. An `emit` would raise
// past the answer, and a dropped answer would let the caller go on touching a deleted control.

#include <QStringList>

#include "rules/source_text.h"

namespace rules {

// "path:line: what" for each raise of the file that goes past the rule.
QStringList unansweredRaises(const SourceFile& source);

}  // namespace rules
