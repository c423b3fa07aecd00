#pragma once
// The alert icon every record window shows beside an entry box that still needs a value.

#include "gdi/picture.h"

namespace modFunctioins {

// A red disc with a white exclamation mark, 16 by 16 pixels.
gdi::Picture AlertPicture();

}  // namespace modFunctioins
