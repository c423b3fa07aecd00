/*
 * Places caption and picture in one pass whose order matters. The picture's size is reserved
 * first, the caption is measured in what remains and placed horizontally, and the picture is then
 * set relative to it or to the face edge. Vertical placement and clipping follow, and the stretch
 * and fit sizes finally replace the picture box altogether. limitsOf supplies the horizontal
 * limits that all these steps use.
 */
#include "buttons/caption_layout.h"

#include <algorithm>
#include <cmath>

#include "buttons/button_enums.h"

namespace buttons {

namespace {

struct Limits {
    int left = 0;       // XL
    int available = 0;  // AW, measured from XL
    int right = 0;      // W1
};

// A third of each slant is usable by the content.
Limits limitsOf(const LayoutInput& in) {
    const int W = in.width;
    const int CL = in.contentLeft;
    const int CR = in.contentRight;
    switch (in.shape) {
        case sb_LeftDiagonal: {
            // A slant ending at 24 gives 24 - 8 + 3 = 19, so content may start 5 pixels before the
            // slant ends.
            const int xl = CL - CL / 3 + 3;
            return {xl, W - xl, W};
        }
        case sb_RightDiagonal: {
            // With CR = 36 and W = 60 the limit is 36 + 8 = 44.
            const int w1 = CR + (W - CR) / 3;
            return {0, w1, w1};
        }
        case sb_FullDiagonal: {
            const int xl = CL - CL / 3 + 3;
            const int w1 = CR + (W - CR) / 3;
            return {xl, w1 - xl, w1};
        }
        case sb_CustomFlat:
        case sb_Custom3DBorder:
            return {3, CR - 3, CR - 3};
        default:
            return {0, CR, W};
    }
}

// Clips each side on its own, so an oversized box shrinks instead of moving.
void keepInsideFace(Box& box, const Limits& lim, int H) {
    box.top = std::max(box.top, 4);
    box.left = std::max(box.left, lim.left + 4);
    box.right = std::min(box.right, lim.right - 4);
    box.bottom = std::min(box.bottom, H - 5);
}

}  // namespace

QSize FitPicture(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
    // Also keeps the divisions below from dividing by zero.
    if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0};
    const double rx = double(boxWidth) / pictureWidth;
    const double ry = double(boxHeight) / pictureHeight;
    // The smaller ratio satisfies both directions: 64 x 32 in a box of 88 x 28 gives 0.875 and a
    // size of 56 x 28.
    const double r = ry < rx ? ry : rx;
    return {int(std::nearbyint(pictureWidth * r)), int(std::nearbyint(pictureHeight * r))};
}

LayoutResult LayoutContent(const LayoutInput& in, bool rebuildPicture) {
    const int W = in.width;
    const int H = in.height;
    const Limits lim = limitsOf(in);
    const int XL = lim.left, AW = lim.available, W1 = lim.right;
    const bool hasPicture = in.pictureWidth + in.pictureHeight > 0;
    const int P = in.pictureSizePixels;

    int pL = 0, pR = 0, pT = 0, pB = 0;
    // Only the square sizes take room from the caption; with 40 and 48 the reserves stay 0 and the
    // caption is laid out over the whole face.
    if (hasPicture && P <= 32) {
        switch (in.pictureAlign) {
            case sb_LeftEdge:
            case sb_LeftOfCaption:
                pL = P;
                break;
            case sb_RightEdge:
            case sb_RightOfCaption:
                pR = P;
                break;
            case sb_TopCenter:
                pT = P;
                break;
            case sb_BottomCenter:
                pB = P;
                break;
            default:
                break;
        }
    }

    int tw = 0, th = 0;
    if (in.hasCaption && in.measureCaption) {
        // The 8 is a margin of 4 pixels on either side, matching keepInsideFace.
        const QSize measured = in.measureCaption(AW - 8 - (pL + pR), H - 8 - (pT + pB));
        tw = measured.width();
        th = measured.height();
        if (in.captionStyle != sb_Default) {
            tw += 2;
            th += 2;
        }
    }

    LayoutResult out;
    Box& cap = out.caption;
    cap = {0, 0, tw, th};
    int dx = 0;
    switch (in.captionAlign) {
        // Beside the caption, picture, gap of 4 and text are centred as one group: AW = 100, a 16
        // pixel picture on the left and a text of 40 put the caption at 40 and the picture at 20.
        // A picture at the edge only narrows the space the text is centred in.
        case AlignCenter:
            if (pL > 0 && in.pictureAlign == sb_LeftOfCaption)
                dx = (AW - (tw + pL + 4)) / 2 + XL + 4 + pL;
            else if (pR > 0 && in.pictureAlign == sb_RightOfCaption)
                dx = (AW - (tw + pR + 4)) / 2 + XL;
            else
                dx = (AW - (pR + pL) - tw) / 2 + XL + pL;
            break;
        case AlignRight:
            dx = W1 - pR - 4 - tw - (pR > 0 ? 4 : 0);
            break;
        default:
            dx = XL + 4 + pL + (pL > 0 ? 4 : 0);
            break;
    }
    cap.offset(dx, 0);

    Box& pic = out.picture;
    if (hasPicture) {
        // The caption must already have its horizontal place, since two cases read cap.left or
        // cap.right.
        switch (in.pictureAlign) {
            case sb_LeftEdge:
                pic.left = XL + 4;
                break;
            case sb_LeftOfCaption:
                pic.left = in.hasCaption ? cap.left - 4 - pL : XL + 4;
                break;
            case sb_RightEdge:
                pic.left = W1 - 4 - pR;
                break;
            case sb_RightOfCaption:
                pic.left = in.hasCaption ? cap.right + 4 : W1 - 4 - pR;
                break;
            case sb_TopCenter:
                pic.top = (H - (th + pT)) / 2;
                // Subtracting cap.top makes this an absolute placement: H = 60, th = 14 and pT =
                // 16 give picture top 15 and caption top 33.
                cap.offset(0, pic.top + pT + 2 - cap.top);
                break;
            case sb_BottomCenter:
                pic.top = (H - (th + pB)) / 2 + th + 4;
                cap.offset(0, pic.top - 2 - th - cap.top);
                break;
            default:
                break;
        }
        if (in.pictureAlign == sb_TopCenter || in.pictureAlign == sb_BottomCenter) {
            pic.left = (AW - P) / 2 + XL;
        } else {
            cap.offset(0, (H - th) / 2);
            pic.top = (H - P) / 2;
        }
        pic.right = pic.left + P;
        pic.bottom = pic.top + P;
    } else {
        cap.offset(0, (H - th) / 2);
    }

    // Clipped only after the picture was placed from it, so clipping the caption does not shift
    // the picture.
    keepInsideFace(cap, lim, H);

    out.rebuildPicture = rebuildPicture;
    if (P == 40) {
        pic = in.shape == sb_RoundFlat ? Box{1, 1, W - 1, H - 1} : Box{3, 3, W - 3, H - 3};
        out.rebuildPicture = true;
    } else if (P == 48) {
        if (in.shape == sb_CustomFlat || in.shape == sb_Custom3DBorder) {
            // The picture covers the whole face here, and the caller's rebuild flag is kept.
            pic = {0, 0, W, H};
        } else {
            if (hasPicture) {
                // The 12 leaves a border of 6 pixels on each side before centring.
                const QSize fit = FitPicture(AW - 12, H - 12, in.pictureWidth, in.pictureHeight);
                const int left = (AW - fit.width()) / 2 + XL;
                const int top = (H - fit.height()) / 2;
                pic = {left, top, left + fit.width(), top + fit.height()};
            }
            out.rebuildPicture = true;
        }
    } else {
        keepInsideFace(pic, lim, H);
    }
    return out;
}

}  // namespace buttons
