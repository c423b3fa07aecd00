/*
 * Reduces drawn text to black ink on white, cropped to its bounds, so that position and
 * surrounding space drop out of the comparison. The control's picture and a reference label both
 * go through inkOf, and inkDifference then compares sizes first and pixels second.
 */
#include "testsupport/text_ink.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace testsupport {

namespace {

// Points outside the image count as blank, so the neighbour search may step over the edges.
bool inked(const QImage& ink, int x, int y) {
    return ink.rect().contains(x, y) && qGray(ink.pixel(x, y)) < 128;
}

// The share of a's inked pixels with an inked pixel of b at most one pixel away.
double nearShare(const QImage& a, const QImage& b) {
    int all = 0, near = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inked(a, x, y)) continue;
            ++all;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = inked(b, x + dx, y + dy);
            near += found;
        }
    // With 95 of 100 inked pixels near ink in b this gives 0.95; an image without ink gives 0,
    // never a match.
    return all == 0 ? 0.0 : double(near) / all;
}

}  // namespace

QImage inkOf(const QImage& image, const QRect& deviceArea) {
    const QRect area = deviceArea & image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    // Without dark pixels the bounds stay empty and the result is a null image, which
    // inkDifference tests for.
    QImage ink(bounds.size(), QImage::Format_Grayscale8);
    ink.fill(Qt::white);
    for (int y = 0; y < bounds.height(); ++y)
        for (int x = 0; x < bounds.width(); ++x)
            if (qGray(image.pixel(bounds.left() + x, bounds.top() + y)) < 128)
                ink.setPixel(x, y, qRgb(0, 0, 0));
    return ink;
}

QImage labelInk(const QString& text, const QFont& font, qreal zoom) {
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
    label.setFont(font);
    label.setMargin(2);
    label.adjustSize();
    const qreal ratio = qApp->devicePixelRatio();
    // A label of 50 by 20 at zoom 1.5 and ratio 2 needs 150 by 60 device pixels, plus 4 spare each
    // way.
    QImage picture((QSizeF(label.size()) * zoom * ratio).toSize() + QSize(4, 4),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        // The block ends the painter before the picture is read.
        QPainter painter(&picture);
        painter.scale(zoom, zoom);
        // DrawChildren alone leaves out the window background, keeping the white ground that the
        // threshold relies on.
        label.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return inkOf(picture, picture.rect());
}

std::string inkDifference(const QImage& drawn, const QImage& label, int slack) {
    const auto size = [](const QImage& ink) {
        return std::to_string(ink.width()) + "x" + std::to_string(ink.height());
    };
    if (label.isNull()) return "the label shows no ink";
    if (std::abs(drawn.width() - label.width()) > slack ||
        std::abs(drawn.height() - label.height()) > slack)
        return "ink of " + size(drawn) + " where the label's is " + size(label);
    // Both directions are needed: a drawing that lacks half the glyphs may lie wholly on the
    // label's ink, yet much of the label's ink then has nothing near it.
    const double drawnNear = nearShare(drawn, label), labelNear = nearShare(label, drawn);
    if (std::min(drawnNear, labelNear) < 0.9)
        return "ink of " + size(drawn) + " lies on the label's (" + size(label) + ") only " +
               std::to_string(int(100 * drawnNear)) + " % and the label's on it " +
               std::to_string(int(100 * labelNear)) + " %";
    return {};
}

}  // namespace testsupport
