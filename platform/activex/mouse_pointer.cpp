#include "activex/mouse_pointer.h"

#include <QCursor>
#include <QPixmap>

#include "activex/errors.h"
#include "runtime/error.h"
#include "window/cursor.h"

namespace ax {
namespace {

bool show(QWidget* widget, int pointer, const gdi::Picture& icon) {
    std::optional<QCursor> cursor;
    if (!icon.isNull()) cursor = QCursor(QPixmap::fromImage(icon.image()));
    return wnd::SetWindowPointer(widget, pointer, cursor);
}
}  // namespace

void MousePointerSetting::setPointer(QWidget* widget, int pointer) {
    if (!show(widget, pointer, icon_)) rt::raise(rt::err::InvalidPropertyValue);
    pointer_ = pointer;
}

void MousePointerSetting::setIcon(QWidget* widget, const gdi::Picture& icon) {
    if (!icon.isNull() && !icon.isIcon()) err::raise(err::InvalidPicture);
    icon_ = icon;
    show(widget, pointer_, icon_);
}

void MousePointerSetting::apply(QWidget* widget) const {
    show(widget, pointer_, icon_);
}

}  // namespace ax
