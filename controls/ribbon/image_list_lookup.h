#pragma once
// Pictures of the host's image list, reached late-bound as a client of the list's dispatch
// interface: ListImages, then Item(number), then Picture. Numbers start at 1.

#include <QObject>
#include <QPointer>

#include "gdi/picture.h"

namespace ribbon {

// Error 91 without a list; the list's own error for a number it does not hold.
gdi::Picture pictureOfImageList(QObject* imageList, int16_t number);

}  // namespace ribbon
