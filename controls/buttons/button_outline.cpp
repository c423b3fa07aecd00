/*
 * Builds window outlines by starting from a full shape and subtracting what lies outside it.
 * Rectangles and the straight side of slanted buttons lose small corner pieces chosen by
 * cornerKind, while round buttons are nested ellipses. A picture is scanned row by row into a
 * CellMask, whose grown copies carve out the two inner regions. WidenedForSlant and SlantedOutline
 * share SlantRun, so a width widened first leaves at least 5 pixels beside one slant.
 */
#include "buttons/button_outline.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "buttons/button_enums.h"

namespace buttons {

namespace {

QRegion triangle(QPoint a, QPoint b, QPoint c) {
    return QRegion(QPolygon({a, b, c}), Qt::WindingFill);
}

QRegion pixel(int x, int y) {
    return QRegion(x, y, 1, 1);
}

// With java only the bottom-left pixel goes, and rightCut then takes only the top-right one, so
// the other two corners stay square.
QRegion leftCut(int H, bool java) {
    return java ? pixel(0, H - 1) : pixel(0, 0) + pixel(0, H - 1);
}
QRegion rightCut(int W, int H, bool java) {
    return java ? pixel(W - 1, 0) : pixel(W - 1, H - 1) + pixel(W - 1, 0);
}
// The top corners are cut with legs of 2 pixels, the bottom ones with legs of 3.
QRegion leftBevel(int H) {
    // The lower corner point is at H, not H - 1, because the outlines this is subtracted from are
    // H + 1 pixels high.
    return triangle({0, 0}, {2, 0}, {0, 2}) + triangle({0, H}, {3, H}, {0, H - 3});
}
QRegion rightBevel(int W, int H) {
    return triangle({W, 0}, {W - 2, 0}, {W, 2}) + triangle({W, H}, {W - 3, H}, {W, H - 3});
}

enum class CornerKind { None, Cut, Bevel };

// Both sides ask this one function, so the left and right corners of a button are of the same
// kind. Looks not listed keep square corners.
CornerKind cornerKind(int buttonStyle, bool enabled) {
    switch (buttonStyle) {
        case sb_w31:
            return CornerKind::Cut;
        case sb_Java:
            return enabled ? CornerKind::Cut : CornerKind::None;
        case sb_XP:
        case sb_Macintosh:
            return CornerKind::Bevel;
        default:
            return CornerKind::None;
    }
}

QRegion leftCorners(int H, int buttonStyle, bool enabled) {
    switch (cornerKind(buttonStyle, enabled)) {
        case CornerKind::Cut:
            return leftCut(H, buttonStyle == sb_Java);
        case CornerKind::Bevel:
            return leftBevel(H);
        default:
            // Subtracting an empty region leaves the outline unchanged, so callers need no test.
            return {};
    }
}

QRegion rightCorners(int W, int H, int buttonStyle, bool enabled) {
    switch (cornerKind(buttonStyle, enabled)) {
        case CornerKind::Cut:
            return rightCut(W, H, buttonStyle == sb_Java);
        case CornerKind::Bevel:
            return rightBevel(W, H);
        default:
            return {};
    }
}

// A grid of pixel cells from -margin to size + margin in each direction.
class CellMask {
  public:
    // The margin holds cells that growth pushes past the nominal size, and lets callers use
    // negative coordinates down to -margin.
    CellMask(int width, int height, int margin)
        : width_(width),
          height_(height),
          margin_(margin),
          stride_(width + 2 * margin),
          cells_(size_t(stride_) * size_t(height + 2 * margin), 0) {}

    // Neither set nor at checks its range: x must lie in -margin to width + margin - 1, and y
    // likewise for the height.
    void set(int x, int y) { cells_[index(x, y)] = 1; }
    bool at(int x, int y) const { return cells_[index(x, y)] != 0; }

    // Every cell within `by` cells (horizontally and vertically) of a set cell.
    CellMask grown(int by) const {
        // Results go into a fresh mask. Growing in place would take newly set cells for sources
        // and spread them further.
        CellMask out(width_, height_, margin_);
        for (int y = -margin_; y < height_ + margin_; ++y)
            for (int x = -margin_; x < width_ + margin_; ++x) {
                if (!at(x, y)) continue;
                for (int gy = std::max(y - by, -margin_);
                     gy <= std::min(y + by, height_ + margin_ - 1); ++gy)
                    for (int gx = std::max(x - by, -margin_);
                         gx <= std::min(x + by, width_ + margin_ - 1); ++gx)
                        out.set(gx, gy);
            }
        return out;
    }

    // The set cells as a region, built from the runs of each row.
    QRegion region() const {
        QRegion result;
        for (int y = -margin_; y < height_ + margin_; ++y) {
            for (int x = -margin_; x < width_ + margin_;) {
                if (!at(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width_ + margin_ && at(x, y))
                    ++x;
                // x already stands one past the run, so x - start is its length: cells 3 to 5 give
                // start 3, x 6 and width 3.
                result += QRect(start, y, x - start, 1);
            }
        }
        return result;
    }

  private:
    size_t index(int x, int y) const {
        // Shifts both coordinates by the margin: with margin 2 and stride 14, cell (-2, -2) is
        // index 0 and cell (0, 0) is index 30.
        return size_t(y + margin_) * size_t(stride_) + size_t(x + margin_);
    }

    int width_, height_, margin_, stride_;
    std::vector<uint8_t> cells_;
};

}  // namespace

QRegion RectangleOutline(int W, int H, int buttonStyle, bool enabled) {
    return QRegion(0, 0, W + 1, H + 1) - leftCorners(H, buttonStyle, enabled) -
           rightCorners(W, H, buttonStyle, enabled);
}

int SlantRun(int H) {
    const float q = float(H + 1) / 4.0f;
    // This comes to H + 1 for ordinary heights, as dividing by 4 and multiplying back is exact in
    // binary. The slant thus runs at 45 degrees; H = 23 gives 24.
    return int(std::nearbyint(4.0f * q));
}

int WidenedForSlant(int W, int H) {
    const int d = SlantRun(H);
    int w = W;
    // For W = 20 and H = 21 the slant is 22; widths 20 and 25 leave -2 and 3, so the result is 30.
    // A wide enough button is returned unchanged.
    while (w - d < 5)
        w += 5;
    return w;
}

Outline SlantedOutline(int W, int H, int shape, int buttonStyle, bool enabled) {
    const int d = SlantRun(H);
    const int dr = W - d;
    Outline out;
    out.contentRight = W;
    // The order is top left, bottom left, bottom right, top right; the slants below move points 1
    // and 3 by index.
    QPolygon polygon({{0, 0}, {0, H + 1}, {W + 1, H + 1}, {W + 1, 0}});
    const bool leftSlant = shape == sb_LeftDiagonal || shape == sb_FullDiagonal;
    const bool rightSlant = shape == sb_RightDiagonal || shape == sb_FullDiagonal;
    if (leftSlant) {
        // The left slant moves the bottom corner inward and the right slant the top one, so the
        // full diagonal is a parallelogram. W = 60 and H = 23 give content limits 24 and 36.
        polygon[1] = QPoint(d, H + 1);
        out.contentLeft = d;
    }
    if (rightSlant) {
        polygon[3] = QPoint(dr + 1, 0);
        out.contentRight = dr;
    }
    out.window = QRegion(polygon, Qt::WindingFill);
    // Corners are cut only on the straight side.
    if (shape == sb_RightDiagonal) out.window -= leftCorners(H, buttonStyle, enabled);
    if (shape == sb_LeftDiagonal) out.window -= rightCorners(W, H, buttonStyle, enabled);
    return out;
}

Outline RoundOutline(int W, int H) {
    Outline out;
    out.window = QRegion(0, 0, W, H, QRegion::Ellipse);
    // Each pixel of inset takes 2 off the size, which keeps the ellipses concentric.
    out.inner1 = QRegion(1, 1, W - 2, H - 2, QRegion::Ellipse);
    out.inner2 = QRegion(2, 2, W - 4, H - 4, QRegion::Ellipse);
    out.contentRight = W;
    return out;
}

uint32_t PixelOrInvalid(const QImage& image, int x, int y) {
    if (!image.valid(x, y)) return 0xFFFFFFFF;
    const QRgb p = image.pixel(x, y);
    // Packs red into the low byte, the reverse of QRgb, and drops alpha.
    return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16;
}

Outline TracePictureOutline(QImage& picture, int W, int H) {
    Outline out;
    out.contentRight = W;
    const int w = picture.width();
    const int h = picture.height();
    // Read before the loop rewrites pixels. An empty picture answers 0xFFFFFFFF here, which makes
    // the key white.
    const uint32_t key = PixelOrInvalid(picture, 0, 0);
    const int keyR = key & 0xFF, keyG = (key / 256) & 0xFF, keyB = (key / 65536) & 0xFF;
    const QRgb keyPixel = qRgb(keyR, keyG, keyB);
    auto matches = [&](uint32_t c) {
        return std::abs(int(c & 0xFF) - keyR) <= 3 && std::abs(int((c >> 8) & 0xFF) - keyG) <= 3 &&
               std::abs(int((c >> 16) & 0xFF) - keyB) <= 3;
    };

    // Key-coloured cells, then the same grown by 1 and by 2 pixels on every side.
    CellMask runs(std::max(w, W) + 1, std::max(h, H) + 1, 2);
    // Both loops go one step past the picture. Column w closes a run that reaches the right side,
    // whether it matches or not, and is not set itself. Row h lies wholly outside, so it matches
    // only a nearly white key; its cells then grow upward into the inner regions.
    for (int y = 0; y <= h; ++y) {
        int runStart = -1;
        for (int x = 0; x <= w; ++x) {
            int runEnd = -1;
            if (matches(PixelOrInvalid(picture, x, y))) {
                // Positions outside the picture can match a nearly white key too, and they must
                // not be written.
                if (picture.valid(x, y)) picture.setPixel(x, y, keyPixel);
                if (runStart < 0) runStart = x;
                if (x == w) runEnd = x;
            } else if (runStart >= 0) {
                runEnd = x;
            }
            if (runEnd < 0) continue;
            for (int i = runStart; i < runEnd; ++i)
                runs.set(i, y);
            runStart = -1;
        }
    }
    const QRegion face(0, 0, W, H);
    out.window = face - runs.region();
    out.inner1 = face - runs.grown(1).region();
    out.inner2 = face - runs.grown(2).region();

    const QRect bo = out.window.boundingRect();
    const QRect b1 = out.inner1.boundingRect();
    const QRect b2 = out.inner2.boundingRect();
    // Growth removes nothing along a side that has no key pixels, so the inner region may start
    // level with the outline there. The shift puts its left and top exactly 1 pixel inside: bounds
    // starting at 0 and 0 move it by 1.
    out.inner1.translate(bo.left() - b1.left() + 1, bo.top() - b1.top() + 1);
    out.inner2.translate(bo.left() - b2.left() + 2, bo.top() - b2.top() + 2);
    return out;
}

}  // namespace buttons
