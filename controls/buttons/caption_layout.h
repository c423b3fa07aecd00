#pragma once
// Where a button's caption and picture go on its face: the rectangles follow from the usable
// width the shape leaves, the alignments, the picture size code and the measured caption.

#include <QRect>
#include <QSize>
#include <functional>

namespace buttons {

struct LayoutInput {
    int shape = 0;
    int width = 0;   // W
    int height = 0;  // H
    int contentLeft = 0;
    int contentRight = 0;
    int pictureWidth = 0;  // 0 x 0 without a picture
    int pictureHeight = 0;
    int pictureSizePixels = 16;  // 16, 24, 32 square; 40 stretch; 48 scale to fit
    int pictureAlign = 0;
    int captionAlign = 2;
    int captionStyle = 0;
    bool hasCaption = false;
    // Measures the caption word-wrapped in a box of the given size.
    std::function<QSize(int boxWidth, int boxHeight)> measureCaption;
};

// Rectangles as left, top, right, bottom with right and bottom exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    void offset(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const Box&) const = default;
};

struct LayoutResult {
    Box caption;
    Box picture;
    bool rebuildPicture = false;  // the picture is drawn at a new size
};

LayoutResult LayoutContent(const LayoutInput& in, bool rebuildPicture);

// The largest size of a picture that fits the box with its proportions kept.
QSize FitPicture(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);

}  // namespace buttons
