#pragma once
// Where Tab and Shift+Tab move the focus in a window: along its focus chain, to the next
// control that takes the focus from the keys, as Qt chooses one, but never to a control the
// user cannot see because another control in front of it covers it whole (the boxes of a page
// that another page lies over, a box under a list shown in its place).

class QWidget;

namespace forms {

// The control Tab (`next`) or Shift+Tab gives the focus to in `window`, from the control that
// has it there; nullptr when there is no other.
QWidget* NextTabStop(QWidget* window, bool next);

// Whether a shown control in front of `control`, or in front of a container it lies in, covers
// it whole. A control the mouse passes through covers nothing.
bool IsCovered(const QWidget* control);

}  // namespace forms
