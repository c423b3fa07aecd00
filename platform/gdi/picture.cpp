/*
 * Turns images and image files into Picture values and paints them into a device context. Loading
 * ends in the same conversion that in-memory images go through, so the pixels are stored as ARGB32
 * whichever way they came in. Drawing relies on that and lets only icons use their alpha.
 */
#include "gdi/picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "gdi/stretch.h"
#include "runtime/error.h"

namespace gdi {

// At 96 pixels to the inch, 96 pixels give 2540 units and 48 give 1270.
int32_t pixelsToHimetric(int pixels) {
    return MulDiv(pixels, 2540, 96);
}
int himetricToPixels(int32_t himetric) {
    return MulDiv(himetric, 96, 2540);
}

Picture Picture::fromImage(QImage image, int type) {
    Picture p;
    if (image.isNull()) return p;
    p.type_ = type == PICTYPE_ICON ? PICTYPE_ICON : PICTYPE_BITMAP;
    // The detour through RGB32 drops a bitmap's alpha, so converting back leaves every pixel
    // opaque; an icon skips it to keep its transparency.
    p.image_ = p.type_ == PICTYPE_ICON ? std::move(image).convertToFormat(QImage::Format_ARGB32)
                                       : std::move(image)
                                             .convertToFormat(QImage::Format_RGB32)
                                             .convertToFormat(QImage::Format_ARGB32);
    return p;
}

Picture Picture::load(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    // Checked before reading, so that a missing file or a directory raises the file error and not
    // 481.
    if (!info.exists() || !info.isFile()) rt::raise(rt::err::FileNotFound, {}, path);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) rt::raise(481, QStringLiteral("Invalid picture"), path);
    const QString suffix = info.suffix().toLower();
    const bool icon = suffix == u"ico" || suffix == u"cur";
    return fromImage(image, icon ? PICTYPE_ICON : PICTYPE_BITMAP);
}

void DrawPicture(DC& dc, const Picture& picture, int x, int y, int width, int height) {
    if (picture.isNull() || width <= 0 || height <= 0) return;
    const bool icon = picture.isIcon();
    // On a scaled surface the picture is scaled smoothly to its device pixels once.
    const QImage image =
        dc.scale() == 1.0 ? picture.image()
                          : picture.image().scaled(dc.toDevice(QRect(x, y, width, height)).size(),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    detail::forEachStretched(dc, x, y, width, height, image, 0, 0, image.width(), image.height(),
                             [&](int dx, int dy, int sx, int sy) {
                                 const QRgb s = image.pixel(sx, sy);
                                 const int a = icon ? qAlpha(s) : 255;
                                 // A fully transparent icon pixel leaves the destination as it is;
                                 // a bitmap's alpha counts as 255, so it never stops here.
                                 if (a == 0) return;
                                 dc.putDevicePixel(
                                     dx, dy, blendOver(fromQRgb(s), dc.devicePixel(dx, dy), a));
                             });
}

}  // namespace gdi
