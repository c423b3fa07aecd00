// A sheet of every drawing primitive, written as a picture for people to look at, and probed
// where each primitive shows what it does.

#include <gtest/gtest.h>

#include <QSet>
#include <array>

#include "gdi/alpha.h"
#include "gdi/blit.h"
#include "gdi/frame_control.h"
#include "gdi/gradient.h"
#include "gdi/text.h"
#include "gdi/visual_styles.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"

using namespace gdi;
using testsupport::kWhite;

namespace {

// Draws a 560 × 480 sheet in horizontal bands, one helper to a band, then probes it at fixed
// coordinates. primitivesSheet runs the helpers in order on one DC, so the selected pen, brush,
// font, colours and modes carry over from one to the next; this caption leaves a transparent
// background, grey text and a 7 point font behind. The tests build a fresh sheet for themselves
// and read pixels where the helpers drew, so moving a figure means moving its probes too.
void caption(DC& dc, int x, int y, const QString& text) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(90, 90, 90));
    dc.SelectObject(CreateFont(QStringLiteral("Tahoma"), 7));
    TextOut(dc, x, y, text);
}

void figures(DC& dc) {
    caption(dc, 10, 4, QStringLiteral("Rectangle, dotted, 3 px, RoundRect, Ellipse, Polygon"));
    // This brush stays selected for the whole band; the probes inside the rectangle, the ellipse
    // and the star expect it as kFill.
    dc.SelectObject(CreateSolidBrush(RGB(255, 230, 160)));
    dc.SelectObject(CreatePen(PS_SOLID, 1, 0));
    dc.Rectangle(10, 20, 60, 60);
    dc.SelectObject(CreatePen(PS_DOT, 1, RGB(0, 0, 200)));
    // In opaque mode the gaps between the dots would be filled with the background colour;
    // transparent mode leaves them as they were.
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(70, 20, 120, 60);
    dc.SelectObject(CreatePen(PS_SOLID, 3, RGB(200, 0, 0)));
    // A 3-pixel pen is centred on the edge: the left side at 132 covers columns 131 to 133, which
    // the probes at 131, 133 and 136 rely on.
    dc.Rectangle(132, 22, 180, 58);
    dc.SelectObject(CreatePen(PS_SOLID, 1, RGB(0, 120, 0)));
    dc.RoundRect(190, 20, 250, 60, 16, 16);
    dc.Ellipse(260, 20, 320, 60);
    const std::array<POINT, 5> star = {{{360, 18}, {376, 60}, {334, 33}, {386, 33}, {344, 60}}};
    // The star's outline crosses itself and goes round its middle twice. Winding fills that
    // middle, whereas alternate filling would leave it empty.
    dc.SetPolyFillMode(WINDING);
    dc.Polygon(star);
}

void lines(DC& dc) {
    caption(dc, 10, 70, QStringLiteral("LineTo fans (end points excluded), Polyline, XOR pen"));
    dc.SelectObject(CreatePen(PS_SOLID, 1, 0));
    for (int i = 0; i <= 8; ++i) {
        dc.MoveToEx(10, 90);
        // The first line is vertical at x = 10, and the last one aims at (90, 130), a pixel that
        // must stay white because LineTo leaves out its end point.
        dc.LineTo(10 + i * 10, 130);
    }
    const std::array<POINT, 6> zigzag = {
        {{110, 130}, {130, 90}, {150, 130}, {170, 90}, {190, 130}, {210, 90}}};
    dc.SelectObject(CreatePen(PS_SOLID, 2, RGB(0, 0, 200)));
    dc.Polyline(zigzag);
    dc.SetROP2(R2_XORPEN);
    // XOR of cyan with white gives red: 255 ^ 0 = 255, and 255 ^ 255 = 0 for green and blue. Where
    // the two rectangles overlap, from (260, 100) to (300, 130), the second XOR brings white back.
    dc.SelectObject(CreateSolidBrush(RGB(0, 255, 255)));
    // Without a pen no outline is XORed over the fill.
    dc.SelectObject(NullPen());
    dc.Rectangle(220, 90, 300, 130);
    dc.Rectangle(260, 100, 340, 140);
    // The later bands share this DC and need plain drawing again.
    dc.SetROP2(R2_COPYPEN);
}

void text(DC& dc) {
    caption(dc, 10, 150,
            QStringLiteral(
                "DrawText: centre + vcentre, right + bottom, word ellipsis, word break, prefix"));
    // Has to follow caption, which leaves its own grey colour and small font selected.
    dc.SetTextColor(0);
    dc.SelectObject(CreateFont(QStringLiteral("Calibri"), 11));
    struct Box {
        RECT r;
        const char16_t* text;
        uint32_t format;
    };
    const Box boxes[] = {
        {{10, 166, 110, 206}, u"Centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {{120, 166, 220, 206}, u"Bottom right", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE},
        {{230, 166, 330, 206}, u"A caption far too long to fit", DT_WORD_ELLIPSIS | DT_SINGLELINE},
        {{340, 166, 440, 206}, u"Lines break at the spaces between words", DT_WORDBREAK},
        {{450, 166, 550, 206}, u"&File && Edit", DT_SINGLELINE | DT_VCENTER},
    };
    for (const Box& b : boxes) {
        dc.FrameRect(b.r, CreateSolidBrush(RGB(200, 200, 200)));
        // DrawText can write to its rectangle, as it does with DT_CALCRECT, so it gets a copy of
        // the constant table's entry.
        RECT r = b.r;
        DrawText(dc, b.text, r, b.format);
    }
}

void fills(DC& dc) {
    caption(dc, 10, 214,
            QStringLiteral("GradientFill H and V, AlphaBlend 25/50/75 %, TransparentBlt"));
    // One default mesh serves both gradients, since both arrays hold just two vertices, the top
    // left corner and then the bottom right.
    const GRADIENT_RECT g;
    const std::array<TRIVERTEX, 2> h = {vertex(10, 230, RGB(255, 255, 255)),
                                        vertex(110, 270, RGB(10, 36, 106))};
    GradientFill(dc, h, std::span(&g, 1), GRADIENT_FILL_RECT_H);
    const std::array<TRIVERTEX, 2> v = {vertex(120, 230, RGB(255, 200, 0)),
                                        vertex(220, 270, RGB(200, 0, 0))};
    GradientFill(dc, v, std::span(&g, 1), GRADIENT_FILL_RECT_V);
    QImage blue = testsupport::blankImage(30, 40, RGB(0, 0, 255));
    DC source(blue);
    for (int i = 0; i < 3; ++i) {
        BLENDFUNCTION blend;
        // Gives 64, 128 and 192 of 255, about 25, 50 and 75 %. A fourth step would be 256, which
        // wraps to 0 in a byte.
        blend.SourceConstantAlpha = uint8_t(64 * (i + 1));
        AlphaBlend(dc, 230 + i * 32, 230, 30, 40, source, 0, 0, 30, 40, blend);
    }
    // Magenta is the key colour of the TransparentBlt below: the ellipse's pixels are skipped and
    // the blue corners around it are copied.
    source.SelectObject(CreateSolidBrush(RGB(255, 0, 255)));
    source.SelectObject(NullPen());
    // The box is one pixel larger than the 30 × 40 source both ways, because GDI stops a figure
    // drawn without a pen short of its right and bottom edges.
    source.Ellipse(0, 0, 31, 41);
    TransparentBlt(dc, 340, 230, 30, 40, source, 0, 0, 30, 40, RGB(255, 0, 255));
}

void frames(DC& dc) {
    caption(dc, 10, 280,
            QStringLiteral(
                "DrawFrameControl push: normal, flat, hot, pushed; check boxes; focus rect"));
    const uint32_t pushes[] = {DFCS_BUTTONPUSH, DFCS_BUTTONPUSH | DFCS_FLAT,
                               DFCS_BUTTONPUSH | DFCS_FLAT | DFCS_HOT,
                               DFCS_BUTTONPUSH | DFCS_PUSHED};
    for (int i = 0; i < 4; ++i)
        DrawFrameControl(dc, RECT{10 + i * 60, 296, 60 + i * 60, 320}, DFC_BUTTON, pushes[i]);
    const uint32_t checks[] = {DFCS_BUTTONCHECK, DFCS_BUTTONCHECK | DFCS_CHECKED,
                               DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_CHECKED};
    // The boxes are 16 wide and 24 apart. The second, at 284 to 300, is the ticked one whose black
    // pixels the test counts.
    for (int i = 0; i < 3; ++i)
        DrawFrameControl(dc, RECT{260 + i * 24, 300, 276 + i * 24, 316}, DFC_BUTTON, checks[i]);
    DrawFocusRect(dc, RECT{340, 296, 420, 320});
}

void themed(DC& dc) {
    caption(dc, 10, 330,
            QStringLiteral(
                "Visual style switched on: button states, check boxes, header, explorer bar"));
    // Switched on before the theme data is opened, and in scope until the last part is drawn. The
    // plain frames of the band above are drawn before it.
    ScopedVisualStyle style(QStringLiteral("NormalColor"));
    const auto button = OpenThemeData(u"Button");
    // Buttons are 50 wide and 55 apart, so x = 35 + (s - 1) × 55 is the middle of state s, where
    // the test probes.
    for (int s = 1; s <= 5; ++s)
        DrawThemeBackground(*button, dc, 1, s,
                            RECT{10 + (s - 1) * 55, 346, 60 + (s - 1) * 55, 370});
    // States 1, 5 and 9 give left edges 294, 310 and 326, so the 16-pixel boxes sit edge to edge.
    for (int s : {1, 5, 9})
        DrawThemeBackground(*button, dc, 3, s, RECT{290 + s * 4, 350, 306 + s * 4, 366});
    const auto header = OpenThemeData(u"Header");
    for (int s = 1; s <= 3; ++s)
        DrawThemeBackground(*header, dc, 1, s,
                            RECT{360 + (s - 1) * 60, 346, 420 + (s - 1) * 60, 370});
    const auto bar = OpenThemeData(u"ExplorerBar");
    // This larger rectangle goes first, because the next three parts are painted on top of it.
    DrawThemeBackground(*bar, dc, 1, 1, RECT{10, 380, 250, 470});
    DrawThemeBackground(*bar, dc, 8, 1, RECT{20, 390, 240, 415});
    DrawThemeBackground(*bar, dc, 6, 1, RECT{212, 390, 236, 414});
    DrawThemeBackground(*bar, dc, 5, 1, RECT{20, 415, 240, 460});
    DrawThemeBackground(*bar, dc, 12, 1, RECT{270, 390, 490, 415});
    DrawThemeBackground(*bar, dc, 11, 2, RECT{462, 390, 486, 414});
    DrawThemeBackground(*bar, dc, 9, 1, RECT{270, 415, 490, 460});
}

QImage primitivesSheet() {
    QImage sheet = testsupport::blankImage(560, 480, RGB(255, 255, 255));
    DC dc(sheet);
    // The order matters, as the helpers inherit the DC's state from those before them.
    figures(dc);
    lines(dc);
    text(dc);
    fills(dc);
    frames(dc);
    themed(dc);
    return sheet;
}

// Has to equal the brush colour that figures selects.
constexpr COLORREF kFill = RGB(255, 230, 160);

TEST(PrimitivesSheet, WritesAPictureOfEveryPrimitive) {
    const QImage sheet = primitivesSheet();
    // Saved before the probes, so the picture is there to look at even when one of them fails.
    ASSERT_TRUE(sheet.save(testsupport::outputPath(QStringLiteral("gdi-primitives.png"))));

    struct Pixel {
        const char* what;
        int x, y;
        COLORREF colour;
    };
    const Pixel pixels[] = {
        {"rectangle's pen", 10, 40, RGB(0, 0, 0)},
        {"rectangle's brush", 35, 40, kFill},
        {"3-pixel pen, outer pixel", 131, 40, RGB(200, 0, 0)},
        {"3-pixel pen, inner pixel", 133, 40, RGB(200, 0, 0)},
        {"inside the 3-pixel pen", 136, 40, kFill},
        {"round rectangle's edge", 220, 20, RGB(0, 120, 0)},
        {"round rectangle's cut corner", 191, 21, kWhite},
        {"ellipse's middle", 290, 40, kFill},
        {"outside the ellipse", 262, 22, kWhite},
        {"star's middle, filled by winding", 360, 40, kFill},
        {"between the star's points", 334, 58, kWhite},
        {"a line of the fan", 10, 110, RGB(0, 0, 0)},
        {"the last line's end point, left out", 90, 130, kWhite},
        {"polyline", 120, 110, RGB(0, 0, 200)},
        {"XOR brush on white", 225, 95, RGB(255, 0, 0)},
        {"XOR twice", 280, 115, kWhite},
        {"second XOR rectangle alone", 335, 135, RGB(255, 0, 0)},
        {"horizontal gradient's first column", 10, 250, kWhite},
        {"vertical gradient's first row", 170, 230, RGB(255, 200, 0)},
        {"transparent blit: the source's key colour leaves the sheet", 355, 250, kWhite},
        {"transparent blit: the rest of the source", 341, 231, RGB(0, 0, 255)},
        {"push button face", 35, 308, GetSysColor(COLOR_BTNFACE)},
        {"unchecked box", 268, 308, GetSysColor(COLOR_WINDOW)},
    };
    for (const Pixel& p : pixels) {
        // Names the probe in a failure message, which would otherwise show just two colours.
        SCOPED_TRACE(p.what);
        EXPECT_EQ(testsupport::pixelAt(sheet, p.x, p.y), p.colour);
    }

    // The dotted pen leaves every other pixel of an edge unset.
    const int dots = testsupport::countPixels(sheet, QRect(71, 20, 48, 1), RGB(0, 0, 200));
    // The row counted is the top edge without its corners, 48 pixels. Every other one set makes
    // 24, and the bounds leave room for where the dots begin.
    EXPECT_GT(dots, 16);
    EXPECT_LT(dots, 32);
    // Each blend lets less of the sheet show through: red falls from 25 % to 75 %.
    int red = 256;
    for (int i = 0; i < 3; ++i) {
        // Samples the middle of each 30-pixel blend. Over white, red comes to about 191, 127 and
        // 63, while blue stays 255 because source and sheet both have it full.
        const COLORREF blended = testsupport::pixelAt(sheet, 245 + i * 32, 250);
        EXPECT_EQ(GetBValue(blended), 255) << i;
        EXPECT_LT(GetRValue(blended), red) << i;
        red = GetRValue(blended);
    }
    EXPECT_GT(testsupport::countPixels(sheet, QRect(286, 302, 12, 12), RGB(0, 0, 0)), 0)
        << "checked box has its tick";
}

// Where each DrawText box puts its ink (the box's frame left out).
TEST(PrimitivesSheet, EachTextBoxPlacesItsText) {
    const QImage sheet = primitivesSheet();
    auto ink = [&](int left) {
        // Drops the one-pixel grey frame, leaving 98 × 38 pixels. The bounds are relative to this
        // copy, so its middle is near (49, 19) and its last column is 97.
        const QImage box = sheet.copy(QRect(left + 1, 167, 98, 38));
        return testsupport::boundsOfOther(box, kWhite);
    };
    const QRect centred = ink(10);
    EXPECT_NEAR(centred.center().x(), 49, 2);
    EXPECT_NEAR(centred.center().y(), 19, 2);
    const QRect bottomRight = ink(120);
    EXPECT_GE(bottomRight.right(), 94);
    EXPECT_GE(bottomRight.bottom(), 33);
    EXPECT_GT(bottomRight.left(), 20);
    const QRect ellipsis = ink(230);
    EXPECT_LE(ellipsis.right(), 97);
    // 19 is half the inner height of 38: one line stays below it, while the broken text has to
    // reach it.
    EXPECT_LT(ellipsis.height(), 19) << "one line";
    const QRect broken = ink(340);
    EXPECT_GE(broken.height(), 19) << "more than one line";
    const QRect prefixed = ink(450);
    EXPECT_LT(prefixed.left(), 4);
}

// The visual style draws each state of a part differently.
TEST(PrimitivesSheet, EachThemedStateHasItsOwnLook) {
    const QImage sheet = primitivesSheet();
    // A button's state shows in the line inside its lower edge (a hot one's orange, a default
    // one's blue), its face and its border.
    QSet<COLORREF> edges;
    // Row 368 lies two above the button's exclusive bottom of 370. A set keeps equal colours once,
    // so a size of 5 means that no two states look alike there.
    for (int s = 1; s <= 5; ++s)
        edges.insert(testsupport::pixelAt(sheet, 35 + (s - 1) * 55, 368));
    EXPECT_EQ(edges.size(), 5);
    QSet<COLORREF> headers;
    for (int s = 1; s <= 3; ++s)
        headers.insert(testsupport::pixelAt(sheet, 390 + (s - 1) * 60, 358));
    EXPECT_EQ(headers.size(), 3);
    // The second bar has no large background part, so its rectangle spans just its header and
    // body, 390 to 460. Less than half of either area may be left white.
    for (const QRect& bar : {QRect(10, 380, 240, 90), QRect(270, 390, 220, 70)})
        EXPECT_LT(testsupport::countPixels(sheet, bar, kWhite), bar.width() * bar.height() / 2);
}

}  // namespace
