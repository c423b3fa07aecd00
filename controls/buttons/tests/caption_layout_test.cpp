/*
 * Checks the arithmetic of LayoutContent and FitPicture with plain numbers, without a window or a
 * font. The LayoutContent cases start from button(), change the fields they are about and compare
 * the returned boxes with sums worked out by hand. The caption's size comes from the
 * measureCaption callback, so results do not depend on installed fonts, and two cases use that
 * callback to record the box the layout offers it. A Box holds left, top, right and bottom edges,
 * not a width and a height.
 */
#include <gtest/gtest.h>

#include "buttons/button_enums.h"
#include "buttons/caption_layout.h"

using namespace buttons;

namespace {

// A caption that measures 40 x 13 whatever the box.
LayoutInput button(int W, int H) {
    LayoutInput in;
    in.width = W;
    in.height = H;
    in.contentRight = W;
    in.hasCaption = true;
    in.measureCaption = [](int, int) { return QSize(40, 13); };
    return in;
}

}  // namespace

TEST(LayoutContent, CentresACaptionWithoutPicture) {
    const LayoutResult r = LayoutContent(button(120, 36), false);
    EXPECT_EQ(r.caption, (Box{40, 11, 80, 24}));
    EXPECT_FALSE(r.rebuildPicture);
}

TEST(LayoutContent, LeftAlignedCaptionAfterALeftEdgePicture) {
    LayoutInput in = button(120, 36);
    in.captionAlign = AlignLeft;
    // The image is 32 pixels wide but is laid out 16 wide, because pictureSizePixels keeps its
    // default here.
    in.pictureWidth = in.pictureHeight = 32;
    in.pictureAlign = sb_LeftEdge;
    const LayoutResult r = LayoutContent(in, false);
    EXPECT_EQ(r.caption.left, 24);  // 4 + 16 + 4
    EXPECT_EQ(r.picture, (Box{4, 10, 20, 26}));
}

TEST(LayoutContent, RightAlignedCaptionBeforeARightEdgePicture) {
    LayoutInput in = button(120, 36);
    in.captionAlign = AlignRight;
    in.pictureWidth = in.pictureHeight = 16;
    in.pictureAlign = sb_RightEdge;
    in.pictureSizePixels = 24;
    const LayoutResult r = LayoutContent(in, false);
    EXPECT_EQ(r.caption.right, 120 - 24 - 4 - 4);
    EXPECT_EQ(r.picture, (Box{92, 6, 116, 30}));
}

TEST(LayoutContent, TopCentredPictureStacksOverTheCaption) {
    LayoutInput in = button(100, 60);
    in.pictureWidth = in.pictureHeight = 16;
    in.pictureAlign = sb_TopCenter;
    const LayoutResult r = LayoutContent(in, false);
    // picture top (60 - 29) \ 2 = 15, caption 2 pixels under it
    EXPECT_EQ(r.picture, (Box{42, 15, 58, 31}));
    // The 29 being centred is 16 + 13 only, so the gap of 2 pushes the caption down and does not
    // lift the picture.
    EXPECT_EQ(r.caption.top, 33);
    EXPECT_EQ(r.caption.left, 30);
}

TEST(LayoutContent, CaptionStaysInsideTheFace) {
    LayoutInput in = button(30, 12);
    in.measureCaption = [](int, int) { return QSize(80, 30); };
    in.captionStyle = sb_Raised;  // grows by 2
    const LayoutResult r = LayoutContent(in, false);
    // The caption wants 80 x 30 and is cut to the margins: left 4, right 30 - 4 = 26.
    EXPECT_EQ(r.caption, (Box{4, 4, 26, 7}));
}

TEST(LayoutContent, MeasuresInTheBoxLeftBesideThePicture) {
    LayoutInput in = button(120, 36);
    in.pictureWidth = in.pictureHeight = 16;
    in.pictureAlign = sb_LeftOfCaption;
    QSize box;
    in.measureCaption = [&box](int w, int h) {
        box = QSize(w, h);
        return QSize(40, 13);
    };
    const LayoutResult r = LayoutContent(in, false);
    // The box offered is 96 wide: margins and picture are taken off, the 4 pixel gap to the
    // picture is not.
    EXPECT_EQ(box, QSize(120 - 8 - 16, 36 - 8));
    // (120 - (40 + 16 + 4)) \ 2 + 0 + 4 + 16
    EXPECT_EQ(r.caption.left, 50);
    EXPECT_EQ(r.picture.left, 50 - 4 - 16);
}

TEST(LayoutContent, SlantsLeaveAThirdOfTheirRunToTheContent) {
    LayoutInput in = button(120, 24);
    in.shape = sb_FullDiagonal;
    // With a height of 24 a third is 8, which each slanted side gives back to the content.
    in.contentLeft = 25;
    in.contentRight = 95;
    QSize box;
    in.measureCaption = [&box](int w, int h) {
        box = QSize(w, h);
        return QSize(40, 13);
    };
    const LayoutResult r = LayoutContent(in, false);
    // XL = 25 - 8 + 3 = 20, W1 = 95 + 8 = 103, AW = 83
    EXPECT_EQ(box.width(), 83 - 8);
    EXPECT_EQ(r.caption.left, (83 - 40) / 2 + 20);
}

TEST(LayoutContent, StretchAndScaleSizesCoverTheFace) {
    LayoutInput in = button(120, 36);
    in.pictureWidth = 64;
    in.pictureHeight = 32;
    in.pictureSizePixels = 40;
    // A size of 40 ignores the picture's proportions and fills the face up to a margin of 3, or of
    // 1 on the round flat shape below.
    EXPECT_EQ(LayoutContent(in, false).picture, (Box{3, 3, 117, 33}));
    EXPECT_TRUE(LayoutContent(in, false).rebuildPicture);
    in.shape = sb_RoundFlat;
    EXPECT_EQ(LayoutContent(in, false).picture, (Box{1, 1, 119, 35}));

    in.shape = sb_Rectangular;
    in.pictureSizePixels = 48;
    // FitPicture into (108, 24): 48 x 24, centred
    const LayoutResult scaled = LayoutContent(in, false);
    EXPECT_EQ(scaled.picture, (Box{36, 6, 84, 30}));
    EXPECT_TRUE(scaled.rebuildPicture);
}

TEST(FitPicture, KeepsProportions) {
    EXPECT_EQ(FitPicture(100, 100, 64, 32), QSize(100, 50));
    EXPECT_EQ(FitPicture(100, 100, 32, 64), QSize(50, 100));
    // A picture without a size gives an empty size instead of a division by zero.
    EXPECT_EQ(FitPicture(10, 10, 0, 0), QSize(0, 0));
}
