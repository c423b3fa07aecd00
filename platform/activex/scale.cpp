/*
 * Converts between client pixels and scale units, with twips as the common measure of the standard
 * modes. Both directions rest on units per pixel: twips per pixel over twips per unit, or for a
 * user scale its extent over the client's pixels. Points take the origin into account, lengths
 * leave it out. The client size comes in with the call, so a user scale follows a resized window
 * without being set again.
 */
#include "activex/scale.h"

#include "runtime/error.h"
#include "runtime/units.h"

namespace ax {
namespace {

double twipsPerUnit(int mode, int twipsPerPixel, double twipsPerCharacter) {
    switch (mode) {
        case vbPoints:
            return 20.0;
        case vbPixels:
            return twipsPerPixel;
        case vbCharacters:
            return twipsPerCharacter;
        case vbInches:
            return 1440.0;
        case vbMillimeters:
            return 1440.0 / 25.4;
        case vbCentimeters:
            return 1440.0 / 2.54;
        // vbUser lands here too, but the Scale methods branch off for it before they ask.
        default:
            return 1.0;  // twips
    }
}

// An empty client gives 0 instead of a division by zero; xToPixels and yToPixels test for that 0.
double userPerPixel(double extent, int pixels) {
    return pixels > 0 ? extent / pixels : 0.0;
}

}  // namespace

double twipsPerUnitX(int mode) {
    return twipsPerUnit(mode, rt::twipsPerPixelX(), 120.0);
}
double twipsPerUnitY(int mode) {
    return twipsPerUnit(mode, rt::twipsPerPixelY(), 240.0);
}

void Scale::setMode(int mode) {
    if (mode < vbUser || mode > vbCentimeters) rt::raise(rt::err::InvalidPropertyValue);
    mode_ = mode;
    // Entering vbUser keeps the origin and the last user extents, which are 0 until setUser has
    // run.
    if (mode != vbUser) left_ = top_ = 0;
}

void Scale::setUser(double left, double top, double width, double height) {
    mode_ = vbUser;
    left_ = left;
    top_ = top;
    userWidth_ = width;
    userHeight_ = height;
}

double Scale::unitsPerPixelX(QSize client) const {
    if (mode_ == vbUser) return userPerPixel(userWidth_, client.width());
    // At 15 twips per pixel, points give 15 / 20 = 0.75 units per pixel.
    return rt::twipsPerPixelX() / twipsPerUnitX(mode_);
}

double Scale::unitsPerPixelY(QSize client) const {
    if (mode_ == vbUser) return userPerPixel(userHeight_, client.height());
    return rt::twipsPerPixelY() / twipsPerUnitY(mode_);
}

double Scale::width(QSize client) const {
    return xFromPixels(client.width(), client);
}
double Scale::height(QSize client) const {
    return yFromPixels(client.height(), client);
}

double Scale::xFromPixels(double pixels, QSize client) const {
    return pixels * unitsPerPixelX(client);
}
double Scale::yFromPixels(double pixels, QSize client) const {
    return pixels * unitsPerPixelY(client);
}

double Scale::xToPixels(double units, QSize client) const {
    const double perPixel = unitsPerPixelX(client);
    return perPixel != 0 ? units / perPixel : 0.0;
}
double Scale::yToPixels(double units, QSize client) const {
    const double perPixel = unitsPerPixelY(client);
    return perPixel != 0 ? units / perPixel : 0.0;
}

QPointF Scale::fromPixels(QPointF pixels, QSize client) const {
    return {left_ + xFromPixels(pixels.x(), client), top_ + yFromPixels(pixels.y(), client)};
}

QPointF Scale::toPixels(QPointF units, QSize client) const {
    // The origin comes off before scaling, the reverse of fromPixels: with left 10 and 0.25 units
    // per pixel, unit 20 is pixel 40.
    return {xToPixels(units.x() - left_, client), yToPixels(units.y() - top_, client)};
}

}  // namespace ax
