#pragma once
// The ink of a drawn text held against the ink of a QLabel showing the same text in the same
// face: whether a control or a page draws every script as Qt's own widgets do, with the glyphs
// of the face that has them (no missing-glyph boxes) and shaped (Arabic letters joined).

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

namespace testsupport {

// The dark pixels (grey below 128) of an area of an image in device pixels, cropped to the
// smallest rectangle holding them: white where there is none, black where there is ink.
QImage inkOf(const QImage& image, const QRect& deviceArea);

// The ink of a QLabel showing the text in the font on a white ground, at the screen's device
// pixel ratio, drawn through a painter scaled by `zoom` (a page's points on the screen).
QImage labelInk(const QString& text, const QFont& font, qreal zoom = 1.0);

// Why two inks differ, or nothing when they are alike: sizes within `slack` device pixels
// and nearly every inked pixel of each within one device pixel of an inked pixel of the other,
// laid on each other at their top-left corners.
std::string inkDifference(const QImage& drawn, const QImage& label, int slack);

}  // namespace testsupport
