#pragma once
// Window properties: named values kept on a window. Names compare without regard to case;
// the values go with the window when it is destroyed.

#include <QString>
#include <QVariant>

#include "window/handle.h"

namespace wnd {

// Stores a value under a name, replacing any value there; false for no window or no name.
bool SetProp(HWND hwnd, const QString& name, const QVariant& value);
// The value under a name; an invalid QVariant when there is none.
QVariant GetProp(HWND hwnd, const QString& name);
// Takes the value away and returns it; an invalid QVariant when there was none.
QVariant RemoveProp(HWND hwnd, const QString& name);

}  // namespace wnd
