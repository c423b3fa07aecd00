#pragma once
// MousePointer and MouseIcon of controls and their elements: the pointer code shown over
// the window (window/cursor.h) and the icon that the custom pointer (99) shows.

#include <QCursor>
#include <optional>

#include "gdi/picture.h"

class QWidget;

namespace ax {

class MousePointerSetting {
  public:
    int pointer() const { return pointer_; }
    const gdi::Picture& icon() const { return icon_; }
    // Error 380 for a code that is no mouse pointer; nothing changes then.
    void setPointer(QWidget* widget, int pointer);
    // Icons and cursors only: error 481 for a bitmap.
    void setIcon(QWidget* widget, const gdi::Picture& icon);
    // Shows the setting over another window (a copy of an element).
    void apply(QWidget* widget) const;

  private:
    int pointer_ = 0;
    gdi::Picture icon_;
    // The icon's pointer, made once: each pointer made anew is a new cursor for the window
    // system to make, a round trip to the display each time the pointer is set.
    std::optional<QCursor> iconPointer_;
};

}  // namespace ax
