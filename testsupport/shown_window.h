#pragma once
// Probes for how a shown window's boxes reach the screen: the picture the window system is
// handed, places that put edges on and between device pixels, and the ring of a box drawn there.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

namespace testsupport {

// The picture a shown window hands the window system (its backing store), as RGB32 at the
// window's device pixel ratio; a null image when the platform keeps no such picture.
QImage shownPicture(QWidget& window);

// Fills the window with one colour, the ground the boxes are told apart from.
void paintGround(QWidget& window, QRgb ground);

// Places in rows of four, 100 by 50 logical pixels apart, at every mix of even and odd x, y,
// width and height (near 10, 0, 60 and 30), so that at 150 % each edge falls once on a device
// pixel and once between two; `sets` times sixteen places, the later sets below the earlier.
std::vector<QRect> evenAndOddPlaces(int sets = 1);

// The device pixels of a box shown at a logical place: all that is not the window's ground
// in and just around it.
QRect deviceBoxAt(const QImage& screen, const QRect& place, QRgb ground);

struct RingCount {
    int notEdge = 0;       // pixels of the box's outer ring that are not the edge colour
    int groundInside = 0;  // pixels inside the box of the window's ground
};
RingCount ringOf(const QImage& screen, const QRect& box, QRgb edge, QRgb ground);

}  // namespace testsupport
