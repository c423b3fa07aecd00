/*
 * Draws the backgrounds of the caption bar, header cells and totals line, plus sort arrows and
 * push buttons. DrawLook picks the drawing routine from the theme style: a frame control, a system
 * theme part, or one of three hand-drawn looks. Those lay down fills or gradients first and then
 * edge lines over them, so the order of calls within each matters. The two routines that try a
 * theme part fall back to a hand-drawn look when it reports failure. No state is kept between
 * calls; everything comes from the rectangle, state and colours passed in.
 */
#include "grid/paint/header_looks.h"

#include <initializer_list>

#include "gdi/frame_control.h"
#include "grid/paint/grid_colors.h"
#include "grid/paint/primitives.h"
#include "grid/paint/theme_colors.h"
#include "runtime/convert.h"

namespace grid {

namespace {

// Both this and kLight3D are system colours, marked by the high bit, and need rgb() before they
// are drawn with.
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kLight3D = 0x80000016;
constexpr int32_t kWhite = 0xFFFFFF;

int32_t rgb(int64_t ole) {
    return GridTranslateColor(ole);
}

// 128 is the middle of a 0 to 255 scale, so both colours count about equally.
int32_t blend(int64_t a, int64_t b) {
    return BlendColor(a, b, 128);
}

int32_t shift(int64_t c, int n) {
    return ShiftColor(c, n);
}

// A 1-pixel line between two points of the rectangle's frame.
struct Line {
    int x1, y1, x2, y2;
    int32_t colour;
};

// Each colour is translated here, so callers may pass theme colours as they come. Lines are drawn
// in list order, and a later one wins where two cross.
void drawLines(gdi::DC& dc, std::initializer_list<Line> lines) {
    for (const Line& l : lines)
        GridDrawLine(dc, l.x1, l.y1, l.x2, l.y2, rgb(l.colour), 1);
}

void gradient(gdi::DC& dc, int l, int t, int r, int b, int64_t from, int64_t to) {
    GradientRect(dc, {l, t, r, b}, rgb(from), rgb(to), true);
}

int roundInt(double v) {
    return int(rt::roundHalfEven(v));
}

bool frameButton(gdi::DC& dc, const gdi::RECT& r, uint32_t state) {
    return gdi::DrawFrameControl(dc, r, gdi::DFC_BUTTON, state);
}

}  // namespace

// The Vista form takes its normal colours from the system button face and its hot and pressed ones
// from fixed values. The other form derives them from Dark for normal and Light for hot and
// pressed.
void DrawHeaderBack(gdi::DC& dc, const gdi::RECT& r, int state, bool caption, bool vista,
                    const LookColors& colors) {
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int32_t face = int32_t(gdi::GetSysColor(gdi::COLOR_BTNFACE));
    // Any state other than 2 and 3 is drawn as normal.
    if (state != 2 && state != 3) {
        const int32_t c1 = vista ? shift(face, -20) : int32_t(colors.Dark);
        const int32_t c2 = vista ? shift(face, -25) : shift(colors.Dark, -5);
        if (caption) {
            gradient(dc, L, T, R, B, shift(c1, 40), c1);
            drawLines(dc, {{L + 2, B - 1, R - 2, B - 1, c1}});
            return;
        }
        // Three bands: a short one at the top, the body, and a short one at the bottom. With T 0
        // and B 25, g is 3 and the bands run 0 to 3, 3 to 22 and 22 to 25. Note that g follows the
        // bottom coordinate, not the height.
        const int g = roundInt(0.12 * B);
        gradient(dc, L, T, R, T + g, shift(c1, 30), c1);
        gradient(dc, L, T + g, R, B - g, c1, shift(c2, 30));
        gradient(dc, L, B - g, R, B, shift(c2, 30), c2);
        if (vista) drawLines(dc, {{L + 2, B - 1, R - 2, B - 1, 0xBFBFBF}});
        drawLines(dc, {{R - 2, T + 2, R - 2, B - 4, c2}, {L, T + 3, L, B - 3, kWhite}});
        return;
    }
    const int32_t c1 = vista ? 0xFBEFCC : int32_t(colors.Light);
    const int32_t c2 = vista ? 0xE6C97C : shift(colors.Light, -5);
    const int R1 = R - 1;
    // The two gradients overlap and the second covers the first. With T 0 and B 25, g is 7: the
    // first fills 0 to 18, the second 7 to 25, so only the top 7 rows of the first remain.
    // Swapping the calls would change the look.
    const int g = roundInt(0.28 * B);
    if (state == 2) {
        gradient(dc, L, T, R1, B - g, shift(c1, 15), shift(c1, 5));
        gradient(dc, L, T + g, R1, B, c1, shift(c2, 30));
    } else {
        gradient(dc, L, T, R1, B - g, c1, shift(c1, -10));
        // Stops 5 pixels short of the bottom, where the next gradient continues from the same
        // colour.
        gradient(dc, L, T + g, R1, B - 5, c1, shift(c2, 10));
        gradient(dc, L, B - 5, R1, B, shift(c2, 10), c2);
    }
    // Drawn last and over the full rectangle, so the frame also covers the right-hand column that
    // the gradients leave out.
    DrawRect(dc, r, rgb(colors.Dark), false);
}

// One layout with two palettes: fixed colours, or, with custom set, the theme's Light and Dark,
// partly blended half and half with the fixed ones.
void DrawHeaderStyle(gdi::DC& dc, const gdi::RECT& r, int state, bool caption, bool custom,
                     const LookColors& colors) {
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int64_t light = colors.Light, dark = colors.Dark;
    const int32_t sideRight = custom ? blend(dark, 0x99A8AC) : 0x99A8AC;
    const int32_t sideLeft = custom ? blend(light, 0xE0E0E0) : kWhite;
    if (state == 2) {
        DrawRect(dc, r, rgb(custom ? blend(light, 0xF3F8FA) : 0xF3F8FA), true);
        // Colour values are in COLORREF order, blue first: 0x19B1F9 is red F9, green B1, blue 19,
        // an orange.
        const int32_t a = custom ? int32_t(dark) : 0x19B1F9;
        const int32_t b = custom ? int32_t(dark) : 0x47C2FC;
        const int32_t c = custom ? int32_t(dark) : 0x00A9F8;
        // The three bottom lines get shorter downwards, which makes the corners look rounded. With
        // L 0 and R 100 they span 0 to 100, then 1 to 99, then 2 to 98 at the very bottom.
        drawLines(dc, {{L + 2, B - 1, R - 2, B - 1, a},
                       {L + 1, B - 2, R - 1, B - 2, b},
                       {L, B - 3, R, B - 3, c},
                       {R - 2, T + 2, R - 2, B - 4, sideRight},
                       {L, T + 2, L, B - 4, sideLeft}});
        return;
    }
    if (state == 3) {
        // The custom pressed cell is filled with Dark, so its underline uses the fixed oranges;
        // the hot cell's Dark lines would vanish on it. It has no side lines.
        if (custom) {
            DrawRect(dc, r, rgb(dark), true);
            drawLines(dc, {{L + 2, B - 1, R - 2, B - 1, 0x19B1F9},
                           {L + 1, B - 2, R - 1, B - 2, 0x47C2FC},
                           {L, B - 3, R, B - 3, 0x00A9F8}});
        } else {
            DrawRect(dc, r, rgb(kLight3D), true);
            drawLines(dc, {{L + 2, B - 1, R - 2, B - 1, 0x7DD2FA},
                           {L + 1, B - 2, R - 1, B - 2, 0xB1E4FC},
                           {L, B - 3, R, B - 3, 0x63C8F7},
                           {R - 2, T + 2, R - 2, B - 4, 0x717C80},
                           {L, T + 2, L, B - 4, 0xCCCCCC}});
        }
        return;
    }
    DrawRect(dc, r, rgb(custom ? blend(light, dark) : int64_t(kButtonFace)), true);
    // A caption is one wide bar, so it gets two full-width lines at the bottom and no side lines
    // that would suggest separate cells.
    if (caption) {
        drawLines(dc, {{L, B - 2, R, B - 2, sideRight}, {L, B - 1, R, B - 1, sideLeft}});
        return;
    }
    const int32_t b1 = custom ? int32_t(light) : 0xB2C2C5;
    const int32_t b2 = custom ? int32_t(light) : 0xBECFD2;
    const int32_t b3 = custom ? int32_t(light) : 0xC8D8DC;
    drawLines(dc, {{L, B - 1, R, B - 1, b1},
                   {L, B - 2, R, B - 2, b2},
                   {L, B - 3, R, B - 3, b3},
                   {R - 2, T + 2, R - 2, B - 4, sideRight},
                   {L, T + 2, L, B - 4, sideLeft}});
}

// The custom colours affect only the normal state; hot and pressed use fixed gradients and frame
// lines. These two also stop one pixel short of the right edge.
void DrawHeaderBorder(gdi::DC& dc, const gdi::RECT& r, int state, const LookColors& colors) {
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    if (state == 2 || state == 3) {
        const int R1 = R - 1;
        if (state == 2)
            gradient(dc, L, T, R1, B, 0xDCFFFF, 0x5BC0F7);
        else
            gradient(dc, L, T, R1, B, 0x087FE8, 0x7CDAF7);
        drawLines(dc, {{L, T, R1, T, 0x9C613B},
                       {L, B - 1, R1, B - 1, 0x9C613B},
                       {L, T + 3, L, B - 3, kWhite}});
        return;
    }
    const int32_t light = int32_t(colors.Light), dark = int32_t(colors.Dark);
    gradient(dc, L, T, R, B, light, dark);
    drawLines(dc, {{L, T, R, T, light},
                   {L, B - 1, R, B - 1, light},
                   {R - 2, T + 2, R - 2, B - 4, dark},
                   {L, T + 3, L, B - 3, kWhite}});
}

void DrawHeaderArrow(gdi::DC& dc, int x, int y, int width, int rows, int direction) {
    if (direction != 1 && direction != 2) return;
    const int32_t colour = int32_t(gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
    for (int k = 0; k < rows; ++k) {
        // The widest line is at the top for direction 1 and at the bottom for 2. Width 9 with 5
        // rows gives spans of 9, 7, 5, 3 and 1; width 6 with 3 rows gives 6, 4 and 2.
        const int row = direction == 1 ? y + k : y + rows - 1 - k;
        // Stops the inset from both sides crossing over when there are more rows than the width
        // allows.
        if (x + k < x + width - k) GridDrawLine(dc, x + k, row, x + width - k, row, colour, 1);
    }
}

// The rectangle is changed for the caller too, so passing the same one twice grows it twice.
void DrawThemedButton(gdi::DC& dc, gdi::RECT& rect, int state, const LookColors& colors) {
    rect.bottom += 1;
    rect.right += 1;
    if (!DrawThemePart(dc, u"Button", 1, state, rect)) DrawHeaderBorder(dc, rect, state, colors);
}

void DrawLook(gdi::DC& dc, const gdi::RECT& rect, int32_t themeStyle, int state, LookForm form,
              const LookColors& colors) {
    const bool header = form == LookForm::Header;
    // Only header cells react to the mouse; captions and totals are drawn as normal whatever state
    // is passed.
    if (!header) state = 1;
    switch (themeStyle) {
        case lgTSWindows3D:
        case lgTSWindowsFlat: {
            // The 3D and flat styles differ only in the normal state; hot and pressed use the same
            // flags for both.
            const uint32_t normal = themeStyle == lgTSWindows3D ? 0x10 : 0x4010;
            const uint32_t flags = state == 2 ? 0x1010 : state == 3 ? 0x210 : normal;
            frameButton(dc, rect, flags);
            break;
        }
        // The fallback uses the header-cell form and the fixed palette, also for captions and
        // totals.
        case lgTSWindowsTheme:
            if (!DrawThemePart(dc, u"Header", 1, state, rect))
                DrawHeaderStyle(dc, rect, state, false, false, colors);
            break;
        case lgTSOfficeXP:
            DrawHeaderBorder(dc, rect, state, colors);
            break;
        // Here the totals line is drawn like a header cell, while the custom and Vista looks below
        // draw it like a caption.
        case lgTSWindowsXP:
            DrawHeaderStyle(dc, rect, state, form == LookForm::Caption, false, colors);
            break;
        case lgTSCustom:
            DrawHeaderStyle(dc, rect, state, !header, true, colors);
            break;
        case lgTSCustom3D:
        case lgTSVista:
            DrawHeaderBack(dc, rect, state, !header, themeStyle == lgTSVista, colors);
            break;
        // An unknown style draws nothing and leaves the background as it was.
        default:
            break;
    }
}

}  // namespace grid
