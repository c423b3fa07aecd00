// OLE colours and the system colour table; frame controls and the focus rectangle.

#include <gtest/gtest.h>

#include "gdi/color.h"
#include "gdi/frame_control.h"
#include "testsupport/image_probe.h"

using namespace gdi;
using testsupport::pixelAt;

namespace {

// The top byte selects the kind of colour: 0x80 looks up the system colour in the low bits, 0x00
// passes the value through, and 0x02 drops the top byte and keeps the rest. A palette index (0x01)
// and unknown values fail.
TEST(Color, OleTranslateColorOfSystemAndPlainColours) {
    struct Case {
        OLE_COLOR ole;
        bool ok;
        COLORREF rgb;
    };
    const Case cases[] = {
        {0x8000000F, true, RGB(212, 208, 200)},  // button face
        {0x80000005, true, RGB(255, 255, 255)},  // window
        {0x80000012, true, RGB(0, 0, 0)},        // button text
        {0x80000010, true, RGB(128, 128, 128)},  // button shadow
        {0x80000014, true, RGB(255, 255, 255)},  // 3D highlight
        {0x80000015, true, RGB(64, 64, 64)},     // 3D dark shadow
        {0x80000016, true, RGB(212, 208, 200)},  // 3D light
        {0x8000000D, true, RGB(10, 36, 106)},    // highlight
        {0x00A76D50, true, 0x00A76D50},          // plain
        {0x02123456, true, 0x00123456},          // palette-relative
        {0x8000001F, false, 0},                  // no such system colour
        {0x01000003, false, 0},                  // palette index: no palette
        {0xFFFFFFFF, false, 0},
    };
    for (const Case& c : cases) {
        // A marker that no case expects as a result, so the second check shows that a failed call
        // leaves out as it was. The zeros in the failing rows are not compared.
        COLORREF out = 0xDEAD;
        EXPECT_EQ(OleTranslateColor(c.ole, &out), c.ok) << std::hex << c.ole;
        EXPECT_EQ(out, c.ok ? c.rgb : 0xDEAD) << std::hex << c.ole;
    }
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(64, 64, 64));
    // An unknown index gives 0, which is also black, so GetSysColor alone cannot report the error.
    // OleTranslateColor does: 0x8000001F, the same index 31, returns false.
    EXPECT_EQ(GetSysColor(31), 0u);
    // Red is in the lowest byte, so the plain colour 0x00A76D50 above has red 0x50 and blue 0xA7.
    EXPECT_EQ(RGB(1, 2, 3), 0x00030201u);
    // The third argument weighs the first colour out of 255: red is 255 * 150 / 255 = 150, and
    // blue gets the remaining 105.
    EXPECT_EQ(blendOver(RGB(255, 0, 0), RGB(0, 0, 255), 150), RGB(150, 0, 105));
}

// Only the outermost corner pixels and one pixel inside the bevel are sampled. DFCS_HOT changes
// nothing on a raised button, but gives a flat one the dark lower edge of a raised one;
// DFCS_PUSHED puts the shadow at the top left and the highlight at the bottom right.
TEST(FrameControl, PushButtonBevels) {
    const COLORREF white = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW),
                   shadow = GetSysColor(COLOR_BTNSHADOW), face = GetSysColor(COLOR_BTNFACE);
    struct Case {
        uint32_t state;
        COLORREF topLeft, bottomRight, inside;  // (0,0), (9,9), (2,2)
    };
    const Case cases[] = {
        {DFCS_BUTTONPUSH, white, dark, face},
        {DFCS_BUTTONPUSH | DFCS_HOT, white, dark, face},
        {DFCS_BUTTONPUSH | DFCS_FLAT, white, shadow, face},
        {DFCS_BUTTONPUSH | DFCS_FLAT | DFCS_HOT, white, dark, face},
        {DFCS_BUTTONPUSH | DFCS_PUSHED, shadow, white, face},
    };
    for (const Case& c : cases) {
        // The fill colour matches none of the expected ones, so a pixel left unpainted fails the
        // test.
        QImage image = testsupport::blankImage(10, 10, RGB(1, 2, 3));
        DC dc(image);
        ASSERT_TRUE(DrawFrameControl(dc, RECT{0, 0, 10, 10}, DFC_BUTTON, c.state));
        EXPECT_EQ(pixelAt(image, 0, 0), c.topLeft) << std::hex << c.state;
        EXPECT_EQ(pixelAt(image, 9, 9), c.bottomRight) << std::hex << c.state;
        EXPECT_EQ(pixelAt(image, 2, 2), c.inside) << std::hex << c.state;
    }
}

TEST(FrameControl, CheckBoxShowsTheMarkOnlyWhenChecked) {
    for (const uint32_t state :
         {DFCS_BUTTONCHECK | DFCS_FLAT, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_CHECKED,
          DFCS_BUTTONCHECK | DFCS_CHECKED}) {
        QImage image = testsupport::blankImage(20, 14, RGB(1, 2, 3));
        DC dc(image);
        DrawFrameControl(dc, RECT{0, 0, 20, 14}, DFC_BUTTON, state);
        // A 14-pixel square centred: columns 3..16.
        EXPECT_EQ(pixelAt(image, 2, 7), RGB(1, 2, 3));
        EXPECT_EQ(pixelAt(image, 3, 7), GetSysColor(COLOR_BTNSHADOW));
        // Counting over the whole image also shows that the box's edges, flat or raised, add no
        // pixels of the mark's colour.
        const int marks =
            testsupport::countPixels(image, image.rect(), GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(marks, (state & DFCS_CHECKED) ? 21 : 0) << std::hex << state;
    }
    QImage image = testsupport::blankImage(4, 4, 0);
    DC dc(image);
    // 3 is not a kind of control that the function draws, so it reports failure.
    EXPECT_FALSE(DrawFrameControl(dc, RECT{0, 0, 4, 4}, 3, DFCS_BUTTONPUSH));
}

// On the border, the pixels with an even x + y are inverted: (5,1) is dark and (5,2) is not.
// Inverting the same pixels a second time brings back all 6 * 4 = 24 white ones.
TEST(FrameControl, FocusRectangleIsDottedAndUndoneByDrawingItAgain) {
    QImage image = testsupport::blankImage(6, 4, RGB(255, 255, 255));
    DC dc(image);
    DrawFocusRect(dc, RECT{0, 0, 6, 4});
    EXPECT_EQ(testsupport::pixelArt(image, image.rect(), {{0xFFFFFF, '.'}, {0, '#'}})
                  .join('\n')
                  .toStdString(),
              "#.#.#.\n"
              ".....#\n"
              "#.....\n"
              ".#.#.#");
    DrawFocusRect(dc, RECT{0, 0, 6, 4});
    EXPECT_EQ(testsupport::countPixels(image, image.rect(), 0xFFFFFF), 24);
}

}  // namespace
