/*
 * Measures boxes in device pixels: a test paints a ground colour, lays boxes at known places,
 * takes the window's picture, finds each box by what differs from the ground, then counts faults
 * in its ring.
 */
#include "testsupport/shown_window.h"

#include <QBackingStore>

namespace testsupport {

QImage shownPicture(QWidget& window) {
    const QPaintDevice* shown = window.backingStore()->paintDevice();
    // The cast below holds only for a QImage, so the device type is checked first.
    if (shown->devType() != QInternal::Image) return {};
    return static_cast<const QImage*>(shown)->convertToFormat(QImage::Format_RGB32);
}

void paintGround(QWidget& window, QRgb ground) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(ground));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

std::vector<QRect> evenAndOddPlaces(int sets) {
    std::vector<QRect> places;
    for (int set = 0; set < sets; ++set)
        for (const int x : {10, 11})
            for (const int y : {0, 1})
                for (const int w : {60, 61})
                    for (const int h : {30, 31}) {
                        const int i = int(places.size());
                        // Place 5 has x 10, y 1, w 60, h 31 and lands in column 1, row 1: (110,
                        // 61, 60, 31).
                        places.emplace_back(x + (i % 4) * 100, 10 + (i / 4) * 50 + y, w, h);
                    }
    return places;
}

QRect deviceBoxAt(const QImage& screen, const QRect& place, QRgb ground) {
    const double scale = screen.devicePixelRatio();
    // At 150 % a place at 10, 60 wide, is searched from 13 to 107, around its own 15 to 104. The
    // ground must be opaque, as RGB32 pixels read back with full alpha.
    const QRect around(int(place.left() * scale) - 2, int(place.top() * scale) - 2,
                       int(place.width() * scale) + 5, int(place.height() * scale) + 5);
    QRect box;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (screen.pixel(x, y) != ground) box |= QRect(x, y, 1, 1);
    return box;
}

RingCount ringOf(const QImage& screen, const QRect& box, QRgb edge, QRgb ground) {
    RingCount count;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool ring =
                x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            // A ground pixel on the ring counts in both numbers unless ground and edge are one
            // colour.
            count.notEdge += ring && screen.pixel(x, y) != edge;
            count.groundInside += screen.pixel(x, y) == ground;
        }
    return count;
}

}  // namespace testsupport
