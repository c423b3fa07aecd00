#pragma once
// Internal to the gdi module: walking the destination pixels of a stretched transfer with the
// source pixel each one takes.

#include <QImage>
#include <memory>

#include "gdi/dc.h"

namespace gdi::detail {

// Calls f(destX, destY, sourceX, sourceY) in device pixels for every paintable destination
// device pixel of the logical (x, y, width, height) whose nearest source pixel lies inside the
// source image; the source rectangle is in the source image's pixels.
template <class F>
void forEachStretched(DC& dest, int x, int y, int width, int height, const QImage& source,
                      int sourceX, int sourceY, int sourceWidth, int sourceHeight, F&& f) {
    const QRect box = dest.toDevice(QRect(x, y, width, height));
    const QRegion area = dest.toDevice(dest.paintable(QRect(x, y, width, height)));
    for (const QRect& r : area) {
        for (int dy = r.top(); dy <= r.bottom(); ++dy) {
            const int sy = sourceY + int(int64_t(dy - box.top()) * sourceHeight / box.height());
            if (sy < 0 || sy >= source.height()) continue;
            for (int dx = r.left(); dx <= r.right(); ++dx) {
                const int sx = sourceX + int(int64_t(dx - box.left()) * sourceWidth / box.width());
                if (sx < 0 || sx >= source.width()) continue;
                f(dx, dy, sx, sy);
            }
        }
    }
}

// A logical rectangle of a source device context in its image's pixels.
inline QRect sourcePixels(const DC& source, int x, int y, int width, int height) {
    return source.toDevice(QRect(x, y, width, height));
}

// The source to read from: the source itself, or a copy when it shares the destination's
// pixels (so that an overlapping transfer reads what was there before it started).
class SourceSnapshot {
  public:
    SourceSnapshot(const DC& dest, const DC& source) {
        if (dest.image().constBits() != source.image().constBits()) {
            dc_ = &source;
            return;
        }
        copy_ = source.image().copy();
        copy_.setDevicePixelRatio(source.scale());
        own_ = std::make_unique<DC>(copy_);
        own_->SetBkColor(source.GetBkColor());
        dc_ = own_.get();
    }
    const DC& dc() const { return *dc_; }

  private:
    QImage copy_;
    std::unique_ptr<DC> own_;
    const DC* dc_ = nullptr;
};

}  // namespace gdi::detail
