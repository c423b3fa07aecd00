#pragma once
// What the X server shows: a rectangle of the screen as an image, for pictures and pixel
// probes.

#include <QImage>
#include <QRect>

typedef struct _XDisplay Display;  // NOLINT(bugprone-reserved-identifier): Xlib names it so

namespace e2e {

QImage grabScreen(Display* display, QRect area);

}  // namespace e2e
