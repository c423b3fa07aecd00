#pragma once
// Coordinate scales of containers and drawing surfaces: twips (the default), points,
// pixels, characters, inches, millimetres, centimetres, or a user scale set by ScaleLeft,
// ScaleTop, ScaleWidth and ScaleHeight over the client area.

#include <QPointF>
#include <QSize>

namespace ax {

enum ScaleModeConstants : int {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbCharacters = 4,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

class Scale {
  public:
    int mode() const { return mode_; }
    // Error 380 for a mode outside 0..7. Choosing a standard mode resets the origin to 0, 0.
    void setMode(int mode);
    // A user scale over a client area of the given pixel size.
    void setUser(double left, double top, double width, double height);

    // Scale units per pixel along each axis for a client area of the given pixel size.
    double unitsPerPixelX(QSize client) const;
    double unitsPerPixelY(QSize client) const;

    double left() const { return left_; }
    double top() const { return top_; }
    double width(QSize client) const;
    double height(QSize client) const;

    // Client pixels to scale coordinates and back.
    QPointF fromPixels(QPointF pixels, QSize client) const;
    QPointF toPixels(QPointF units, QSize client) const;
    // Lengths (no origin).
    double xFromPixels(double pixels, QSize client) const;
    double yFromPixels(double pixels, QSize client) const;
    double xToPixels(double units, QSize client) const;
    double yToPixels(double units, QSize client) const;

  private:
    int mode_ = vbTwips;
    double left_ = 0;
    double top_ = 0;
    double userWidth_ = 0;  // user scale only
    double userHeight_ = 0;
};

// Twips per unit of a standard scale mode along each axis (characters are 120 twips wide
// and 240 high); pixels follow the runtime's twips per pixel.
double twipsPerUnitX(int mode);
double twipsPerUnitY(int mode);

}  // namespace ax
