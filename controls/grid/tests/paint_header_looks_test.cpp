// The header looks on a running grid, probed pixel by pixel: every ThemeStyle in its normal,
// hot (the pointer over the header) and pressed (a button held on it) states, against the
// colours each look is made of; and the sort arrows of the first and second sort columns.

#include <gtest/gtest.h>

#include "gdi/color.h"
#include "grid/paint/grid_colors.h"
#include "hook_running_grid.h"
#include "runtime/convert.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"

namespace grid {
namespace {

using testsupport::Colour;
using testsupport::kWhite;
using testsupport::pixelAt;

constexpr Colour kNone = testsupport::kNoPixel;  // not probed
// The classic system colours the frame-control looks are drawn in.
constexpr Colour kFace = gdi::RGB(212, 208, 200);
constexpr Colour kShadow = gdi::RGB(128, 128, 128);
constexpr Colour kDarkShadow = gdi::RGB(64, 64, 64);
// The theme colours the custom looks are drawn from.
constexpr Colour kLight = gdi::RGB(240, 200, 160);  // ThemeCustomColorFrom
constexpr Colour kDark = gdi::RGB(64, 96, 128);     // ThemeCustomColorTo

Colour shift(Colour c, int n) {
    return Colour(ShiftColor(c, n));
}
Colour blend(Colour a, Colour b) {
    return Colour(BlendColor(a, b, 128));
}

// Probe points of a header cell (L, T, R, B): top (middle, T), band (middle, the row where
// the look's second gradient starts, or the middle row), bottom (middle, B - 1), left (L, the
// middle row), right (R - 2, the middle row).
struct LookProbe {
    int32_t style;
    int state;  // 1 normal, 2 hot, 3 pressed
    Colour top, band, bottom, left, right;
};

const LookProbe kProbes[] = {
    // Windows 3D: a raised push button, hot the same, pressed sunken.
    {lgTSWindows3D, 1, kWhite, kFace, kDarkShadow, kWhite, kShadow},
    {lgTSWindows3D, 2, kWhite, kFace, kDarkShadow, kWhite, kShadow},
    {lgTSWindows3D, 3, kShadow, kFace, kWhite, kShadow, kFace},
    // Windows flat: a flat button, raised when hot, sunken when pressed.
    {lgTSWindowsFlat, 1, kWhite, kFace, kShadow, kWhite, kFace},
    {lgTSWindowsFlat, 2, kWhite, kFace, kDarkShadow, kWhite, kShadow},
    {lgTSWindowsFlat, 3, kShadow, kFace, kWhite, kShadow, kFace},
    // Windows theme without a visual style: the XP look.
    {lgTSWindowsTheme, 1, kFace, kFace, 0xB2C2C5, kWhite, 0x99A8AC},
    {lgTSWindowsTheme, 2, 0xF3F8FA, 0xF3F8FA, 0x19B1F9, kWhite, 0x99A8AC},
    {lgTSWindowsTheme, 3, kFace, kFace, 0x7DD2FA, 0xCCCCCC, 0x717C80},
    // Office XP: a gradient from Light to Dark; orange gradients framed in blue when hot or
    // pressed.
    {lgTSOfficeXP, 1, kLight, kNone, kLight, kWhite, kDark},
    {lgTSOfficeXP, 2, 0x9C613B, kNone, 0x9C613B, kWhite, kNone},
    {lgTSOfficeXP, 3, 0x9C613B, kNone, 0x9C613B, kWhite, kNone},
    // Windows XP.
    {lgTSWindowsXP, 1, kFace, kFace, 0xB2C2C5, kWhite, 0x99A8AC},
    {lgTSWindowsXP, 2, 0xF3F8FA, 0xF3F8FA, 0x19B1F9, kWhite, 0x99A8AC},
    {lgTSWindowsXP, 3, kFace, kFace, 0x7DD2FA, 0xCCCCCC, 0x717C80},
    // Custom: the XP look in the theme colours.
    {lgTSCustom, 1, blend(kLight, kDark), blend(kLight, kDark), kLight, blend(kLight, 0xE0E0E0),
     blend(kDark, 0x99A8AC)},
    {lgTSCustom, 2, blend(kLight, 0xF3F8FA), blend(kLight, 0xF3F8FA), kDark,
     blend(kLight, 0xE0E0E0), blend(kDark, 0x99A8AC)},
    {lgTSCustom, 3, kDark, kDark, 0x19B1F9, kDark, kDark},
    // Custom 3D (the program's look): three gradients of Dark; Light framed in Dark when hot
    // or pressed.
    {lgTSCustom3D, 1, shift(kDark, 30), kDark, kNone, kWhite, shift(kDark, -5)},
    {lgTSCustom3D, 2, kDark, kLight, kDark, kDark, kNone},
    {lgTSCustom3D, 3, kDark, kLight, kDark, kDark, kNone},
    // Vista: the same in greys of the button face, and in blues when hot or pressed.
    {lgTSVista, 1, shift(shift(kFace, -20), 30), shift(kFace, -20), 0xBFBFBF, kWhite,
     shift(kFace, -25)},
    {lgTSVista, 2, kDark, 0xFBEFCC, kDark, kDark, kNone},
    {lgTSVista, 3, kDark, 0xFBEFCC, kDark, kDark, kNone},
};

class HeaderLooks : public ::testing::Test, public testing::RunningGridHost {
  protected:
    HeaderLooks() {
        load({{"First", lgString, 100}, {"C1", lgString, 100}, {"Third", lgString, 100}});
        addRows({QStringLiteral("a\tb\tc"), QStringLiteral("d\te\tf")});
        grid->setBorderStyle(0);
        grid->look().ThemeColor = CustomTheme;
        grid->look().ThemeCustomColorFrom = kLight;
        grid->look().ThemeCustomColorTo = kDark;
        grid->look().AllowColumnSwap = true;  // headers take the hot and pressed states
        grid->setRedraw(true);
        testsupport::processPending();
    }

    // The cell of the header at column position 1 (from x 100 to 200).
    gdi::RECT cell() const {
        const int32_t b = grid->paintState().Metrics.HeaderBottom;
        return {99, 0, 200, b};
    }
    QPoint onHeader() const { return QPoint(150, cell().bottom / 2); }
    QPoint onRows() const { return QPoint(150, cell().bottom + 10); }

    // Shows the header at position 1 in the state; the pointer and button as a user leaves
    // them.
    const QImage& show(int state) {
        testsupport::mouseMove(grid, onRows());
        grid->Refresh();
        if (state >= 2) testsupport::mouseMove(grid, onHeader());
        if (state == 3) testsupport::mousePress(grid, onHeader());
        return grid->Image();
    }
};

TEST_F(HeaderLooks, EveryLookInEveryStateIsDrawnInItsColours) {
    for (const LookProbe& p : kProbes) {
        SCOPED_TRACE(::testing::Message() << "look " << p.style << ", state " << p.state);
        grid->look().ThemeStyle = p.style;
        const QImage& image = show(p.state);
        const gdi::RECT r = cell();
        const int mx = (r.left + r.right) / 2;
        const int my = (r.top + r.bottom) / 2;
        const double share =
            p.style == lgTSCustom3D || p.style == lgTSVista ? (p.state == 1 ? 0.12 : 0.28) : -1;
        const int band = share < 0 ? my : r.top + int(rt::roundHalfEven(share * r.bottom));
        const struct {
            const char* name;
            int x, y;
            Colour expected;
        } points[] = {{"top", mx, r.top, p.top},
                      {"band", mx, band, p.band},
                      {"bottom", mx, r.bottom - 1, p.bottom},
                      {"left", r.left, my, p.left},
                      {"right", r.right - 2, my, p.right}};
        for (const auto& point : points) {
            if (point.expected == kNone) continue;
            EXPECT_EQ(pixelAt(image, point.x, point.y), point.expected)
                << point.name << " (" << point.x << ", " << point.y << ")";
        }
        if (p.state == 3) testsupport::mouseRelease(grid, onHeader());
    }
}

// Sort arrows, in the dark-shadow colour: the first sort column's 9 pixels wide and 5 rows
// high, the second's 6 wide and 3 high; a descending sort points up, an ascending one down.
TEST_F(HeaderLooks, SortArrowsShowTheSortColumnsAndTheirDirection) {
    grid->look().ThemeStyle = lgTSCustom3D;
    grid->look().AllowColumnSwap = false;
    grid->look().AllowColumnSort = true;
    const int32_t b = grid->paintState().Metrics.HeaderBottom;
    // The arrow of the column at position p: x = its right edge - 12, y = 6.
    const auto arrow = [&](int p, int width, int rows) {
        return testsupport::pixelArt(grid->Image(), QRect(100 * p + 100 - 12, 6, width, rows),
                                     {{kDarkShadow, '#'}});
    };
    const auto clean = [](QStringList rows) {  // any other colour as '.'
        for (QString& row : rows)
            row.replace(QLatin1Char('?'), QLatin1Char('.'));
        return rows;
    };

    testsupport::mouseClick(grid, QPoint(150, b / 2));  // first click: descending
    EXPECT_EQ(clean(arrow(1, 9, 5)),
              (QStringList{"....#....", "...###...", "..#####..", ".#######.", "#########"}));
    testsupport::mouseClick(grid, QPoint(150, b / 2));  // ascending
    EXPECT_EQ(clean(arrow(1, 9, 5)),
              (QStringList{"#########", ".#######.", "..#####..", "...###...", "....#...."}));
    EXPECT_EQ(clean(arrow(2, 9, 5)), (QStringList(5, QStringLiteral("........."))));

    // Ctrl and a click on another header: the second sort column, in the first one's order.
    testsupport::mouseClick(grid, QPoint(250, b / 2), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(clean(arrow(2, 6, 3)), (QStringList{"######", ".####.", "..##.."}));
    EXPECT_EQ(clean(arrow(1, 9, 5))[0], QStringLiteral("#########"));
}

}  // namespace
}  // namespace grid
