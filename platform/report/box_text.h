#pragma once
// The text of a report box that wraps: lines break at blanks, and a word wider than the box
// breaks between its characters, so that every character is printed inside the box (a long
// description or e-mail address would otherwise run past its column or off the page).
// Composing measures with the same lines that printing draws.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace report {

// The height the text's lines take at the width.
qreal boxTextHeight(const QFont& font, const QString& text, qreal width);

// Draws the text's lines in the rectangle (aligned by the Qt alignment flags; wrapped with
// Qt::TextWordWrap, else each line whole), clipped to it.
void drawBoxText(QPainter& painter, const QRectF& rect, int flags, const QFont& font,
                 const QString& text);

}  // namespace report
