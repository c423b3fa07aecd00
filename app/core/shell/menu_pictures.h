#pragma once
// The pictures of the main window's image list: 1 the ribbon's logo, 2 the background
// painted right of the explorer bar, 3 to 20 the menu items in menu order (items that
// are not separators). Drawn here, so the program carries no picture files.

#include <QString>

#include "gdi/picture.h"

namespace shell {

gdi::Picture LogoPicture();
gdi::Picture BackgroundPicture();
// The picture of a menu item: a badge of its own colour with the caption's initials.
gdi::Picture ItemPicture(const QString& caption, int number);

}  // namespace shell
