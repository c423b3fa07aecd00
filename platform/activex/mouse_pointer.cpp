/*
 * Keeps a pointer code and the cursor made from an icon, and hands both to the window whenever
 * either changes.
 */
#include "activex/mouse_pointer.h"

#include <QPixmap>

#include "activex/errors.h"
#include "runtime/error.h"
#include "window/cursor.h"

namespace ax {

void MousePointerSetting::setPointer(QWidget* widget, int pointer) {
    // The window is asked first, so a refused code leaves pointer_ as it was.
    if (!wnd::SetWindowPointer(widget, pointer, iconPointer_))
        rt::raise(rt::err::InvalidPropertyValue);
    pointer_ = pointer;
}

void MousePointerSetting::setIcon(QWidget* widget, const gdi::Picture& icon) {
    if (!icon.isNull() && !icon.isIcon()) err::raise(err::InvalidPicture);
    icon_ = icon;
    // A null icon thus drops the previous icon's cursor.
    iconPointer_.reset();
    if (!icon.isNull()) iconPointer_ = QCursor(QPixmap::fromImage(icon.image()));
    wnd::SetWindowPointer(widget, pointer_, iconPointer_);
}

void MousePointerSetting::apply(QWidget* widget) const {
    wnd::SetWindowPointer(widget, pointer_, iconPointer_);
}

}  // namespace ax
