#include "core/records/alert_picture.h"

#include <QImage>
#include <QPainter>

namespace modFunctioins {
namespace {

gdi::Picture drawAlertPicture() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 3, 2, 7));
    painter.drawRect(QRectF(7, 11.5, 2, 2));
    painter.end();
    return gdi::Picture::fromImage(image, gdi::PICTYPE_ICON);
}

}  // namespace

gdi::Picture AlertPicture() {
    // Drawn once: every record window shows it beside each of its fields, and a picture's
    // image is shared, never changed.
    static const gdi::Picture picture = drawAlertPicture();
    return picture;
}

}  // namespace modFunctioins
