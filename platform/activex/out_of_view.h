#pragma once
// A container that keeps some of its controls out of view (a tab deck's pages not chosen, moved
// far to the left of it) takes them off the screen as well: a parked control is hidden from the
// window system, so showing its window does not show, size and draw it for nothing, while its own
// Visible stays as it was, is read and set as before, and is taken again when it comes back into
// view.

class QWidget;

namespace ax {

void parkOutOfView(QWidget* control);
void bringIntoView(QWidget* control);
bool isParkedOutOfView(const QWidget* control);

// A parked control's own Visible.
bool parkedVisible(const QWidget* control);
void setParkedVisible(QWidget* control, bool visible);

}  // namespace ax
