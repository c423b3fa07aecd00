/*
 * Keeps pictures of one common size, numbered from 1 and optionally keyed, and draws them with a
 * transparent colour and highlight dithering. The size is set beforehand or taken from the first
 * picture added, and Add stretches later pictures to it. Index in each entry mirrors its position,
 * so removal renumbers the list. Draw looks the picture up by index, brings it to device
 * resolution if needed, and then writes device pixels one by one.
 */
#include "gdi/image_list.h"

#include "runtime/error.h"

namespace gdi {

void ImageList::setImageSize(int width, int height) {
    if (!images_.empty())
        rt::raise(imlerr::ImageSizeFixed,
                  QStringLiteral("Property is read-only if image list contains images"));
    // A zero in either dimension means unset: the next Add to the empty list then takes both from
    // its picture.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

int ImageList::Add(const Picture& picture, const QString& key) {
    if (picture.isNull()) rt::raise(rt::err::InvalidPropertyValue);
    if (!key.isEmpty()) {
        for (const ListImage& li : images_)
            if (li.Key.compare(key, Qt::CaseInsensitive) == 0)
                rt::raise(imlerr::KeyNotUnique, QStringLiteral("Key is not unique in collection"));
    }
    if (images_.empty() && (width_ == 0 || height_ == 0)) {
        width_ = picture.pixelWidth();
        height_ = picture.pixelHeight();
    }
    // Fast scaling copies existing pixels without blending, so areas in the mask colour keep it
    // exactly and Draw can still match it.
    const QImage scaled = picture.image().size() == QSize(width_, height_)
                              ? picture.image()
                              : picture.image().scaled(width_, height_, Qt::IgnoreAspectRatio,
                                                       Qt::FastTransformation);
    images_.push_back({Count() + 1, key, Picture::fromImage(scaled, picture.Type())});
    return Count();
}

void ImageList::Remove(int index) {
    // Called only for its range check, which raises before the erase can touch an invalid
    // position.
    item(index);
    images_.erase(images_.begin() + (index - 1));
    for (size_t i = 0; i < images_.size(); ++i)
        images_[i].Index = int(i) + 1;
}

const ImageList::ListImage& ImageList::item(int index) const {
    if (index < 1 || index > Count())
        rt::raise(imlerr::IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return images_[size_t(index - 1)];
}

const ImageList::ListImage& ImageList::item(const QString& key) const {
    // Images without a key are skipped, so looking up an empty string raises instead of finding
    // one of them.
    for (const ListImage& li : images_)
        if (!li.Key.isEmpty() && li.Key.compare(key, Qt::CaseInsensitive) == 0) return li;
    rt::raise(imlerr::ElementNotFound, QStringLiteral("Element not found"));
}

void ImageList::Draw(DC& dc, int index, int x, int y, int style) const {
    const Picture& picture = item(index).picture;
    const bool keyed = style != imlNormal && useMaskColor_ && !picture.isIcon();
    const bool scaled = dc.scale() != 1.0;
    // Alpha counts only for icons and for keyed pictures on a scaled surface, where the mask step
    // below creates it; otherwise pixels are taken as opaque.
    const bool alpha = picture.isIcon() || (keyed && scaled);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const QRect place(x, y, picture.image().width(), picture.image().height());
    const QRect box = dc.toDevice(place);
    QImage image = picture.image();
    if (scaled) {
        // Scaled smoothly once to the device pixels, the mask colour made transparent first so
        // that no blend of it fringes the picture.
        if (keyed) {
            image = image.convertToFormat(QImage::Format_ARGB32);
            for (int iy = 0; iy < image.height(); ++iy) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(iy));
                for (int ix = 0; ix < image.width(); ++ix)
                    if (fromQRgb(line[ix]) == maskColor_) line[ix] = 0;
            }
        }
        // The target is the box's size, not width times scale, because rounding depends on
        // position: at 1.5, a 15-pixel picture covers 23 device pixels from x = 0 but 22 from x =
        // 1.
        image = image.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    for (const QRect& r : dc.toDevice(dc.paintable(place))) {
        for (int dy = r.top(); dy <= r.bottom(); ++dy) {
            for (int dx = r.left(); dx <= r.right(); ++dx) {
                const QRgb s = image.pixel(dx - box.left(), dy - box.top());
                const int a = alpha ? qAlpha(s) : 255;
                COLORREF c = fromQRgb(s);
                if (a == 0 || (keyed && c == maskColor_)) continue;
                // Selected recolours every second device pixel along a row and focus every fourth.
                // Transparent pixels were skipped above, so the highlight follows the picture's
                // shape, and the pixel's alpha still applies to it.
                if ((style == imlSelected && (dx + dy) % 2 == 0) ||
                    (style == imlFocus && (dx + dy) % 4 == 0))
                    c = highlight;
                dc.putDevicePixel(dx, dy, blendOver(c, dc.devicePixel(dx, dy), a));
            }
        }
    }
}

}  // namespace gdi
