/*
 * Copies a rectangle of the root window into a QImage, pixel by pixel; an empty area or a failed
 * grab gives a null image.
 */
#include "harness/screen_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {

QImage grabScreen(Display* display, QRect area) {
    if (area.isEmpty()) return {};
    XImage* x = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(),
                          unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    if (!x) return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int px = 0; px < area.width(); ++px) {
            const unsigned long p = XGetPixel(x, px, y);
            // The shifts fit masks of 0xFF0000, 0xFF00 and 0xFF: pixel 0x336699 gives red 0x33,
            // green 0x66 and blue 0x99.
            line[px] = qRgb(int((p & x->red_mask) >> 16), int((p & x->green_mask) >> 8),
                            int(p & x->blue_mask));
        }
    }
    XDestroyImage(x);
    return image;
}

}  // namespace e2e
