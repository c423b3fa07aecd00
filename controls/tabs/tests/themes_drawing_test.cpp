/*
 * Checks how the themes lay out and paint the tabs, by reading tab rectangles from GetTabInfo()
 * and single pixels from the control's Image(). A test places a control of known size, sets theme,
 * style, heights or colours, and compares the result with the control's own colour properties or
 * system colours. Theme objects are fetched only after the theme is set, since each theme has its
 * own class. The last test also paints eight theme and style combinations into one picture and
 * saves it.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "gdi/color.h"
#include "tab_host.h"
#include "tabs/themes/theme_rtabs.h"
#include "tabs/themes/theme_winxp.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"
#include "window/cursor.h"

using namespace tabs;
using tabs::testing::TabHost;
using testsupport::pixelAt;

namespace {

gdi::COLORREF sys(int index) {
    return gdi::GetSysColor(index);
}

struct Rect {
    int32_t left, top, right, bottom;
};

Rect rectOf(TabDeck* d, int16_t i) {
    const TabInfo t = d->GetTabInfo(i);
    return {t.Left, t.Top, t.Right, t.Bottom};
}

}  // namespace

TEST(TabThemes, TabbedDialogSplitsTheWidthAndStandsTabsOnTheStrip) {
    struct Case {
        int width;
        int16_t activeHeight, inactiveHeight;
        Rect first, second, last;
    };
    // Each tab gets a third of the width, rounded down, and the last one ends on the final pixel
    // column: 100 / 3 gives 33, 66 and 99. The strip is as high as the taller kind of tab, and the
    // shorter kind starts lower to stand on its bottom: 20 - 18 = 2 for inactive tabs, 24 - 18 = 6
    // for the active one.
    const Case cases[] = {
        {300, 20, 18, {0, 0, 100, 20}, {100, 2, 200, 20}, {200, 2, 299, 20}},
        {100, 20, 18, {0, 0, 33, 20}, {33, 2, 66, 20}, {66, 2, 99, 20}},
        {300, 18, 24, {0, 6, 100, 24}, {100, 0, 200, 24}, {200, 0, 299, 24}},
    };
    for (const Case& c : cases) {
        TabHost host;
        TabDeck* d = host.deck({10, 10, c.width, 120});
        d->setActiveTabHeight(c.activeHeight);
        d->setInActiveTabHeight(c.inactiveHeight);
        const Rect got[] = {rectOf(d, 0), rectOf(d, 1), rectOf(d, 2)};
        const Rect want[] = {c.first, c.second, c.last};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i].left, want[i].left) << c.width << " tab " << i;
            EXPECT_EQ(got[i].top, want[i].top) << c.width << " tab " << i;
            EXPECT_EQ(got[i].right, want[i].right) << c.width << " tab " << i;
            EXPECT_EQ(got[i].bottom, want[i].bottom) << c.width << " tab " << i;
        }
    }
}

TEST(TabThemes, Win9xDrawsOuterBordersStripAndPage) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 120});
    const QImage& img = d->Image();
    EXPECT_EQ(pixelAt(img, 0, 119), sys(gdi::COLOR_3DDKSHADOW));   // page frame, outside
    EXPECT_EQ(pixelAt(img, 1, 60), sys(gdi::COLOR_BTNHIGHLIGHT));  // inner top-left
    EXPECT_EQ(pixelAt(img, 297, 60), sys(gdi::COLOR_BTNSHADOW));   // inner bottom-right
    EXPECT_EQ(pixelAt(img, 150, 60), sys(gdi::COLOR_BTNFACE));     // page
    EXPECT_EQ(pixelAt(img, 150, 2), sys(gdi::COLOR_3DDKSHADOW));   // top of tab 1
    EXPECT_EQ(pixelAt(img, 150, 3), sys(gdi::COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(pixelAt(img, 150, 0), gdi::GetSysColor(gdi::COLOR_BTNFACE));  // strip above it
}

TEST(TabThemes, DisabledActiveTabTakesTheDisabledColoursForTabAndPage) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 120});
    // Colours keep red in the low byte, so this is pure red, easily told from the system greys.
    d->setDisabledTabBackColor(0x0000FF);
    // Tab 0 is the active one, so disabling it has to recolour the page as well as the tab.
    d->setTabEnabled(0, false);
    const QImage& img = d->Image();
    EXPECT_EQ(pixelAt(img, 150, 60), 0x0000FFu);
    EXPECT_EQ(pixelAt(img, 8, 12), 0x0000FFu);
}

TEST(TabThemes, PropertyPagesSizeTabsByTheirCaptions) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 120});
    d->setTabStyle(xStylePropertyPages);
    // GetTextWidth() takes no font and measures with the one selected on the surface, so the font
    // is selected just before. The 14 is what a tab adds to the width of its caption.
    d->SetSurfaceFont(d->ActiveTabFont());
    const int w0 = d->GetTextWidth(QStringLiteral("Tab 0")) + 14;
    const Rect t0 = rectOf(d, 0), t1 = rectOf(d, 1);
    EXPECT_EQ(t0.left, 0);
    EXPECT_EQ(t0.right, w0);
    EXPECT_EQ(t1.left, t0.right);
    // "A&&B" is measured as "A&" and drawn as "A&B".
    d->setTabCaption(1, QStringLiteral("A&&B"));
    d->SetSurfaceFont(d->ActiveTabFont());
    const int expected = d->GetTextWidth(QStringLiteral("A&")) + 14;
    const Rect r = rectOf(d, 1);
    EXPECT_EQ(r.right - r.left, expected);
}

TEST(TabThemes, VS2003LooksTheSameInBothStyles) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 120});
    d->setTabTheme(xThemeVS2003);
    // The comma sets the style before the picture is taken. The copy keeps these pixels when the
    // next style change redraws the control.
    const QImage propertyPages = (d->setTabStyle(xStylePropertyPages), d->Image().copy());
    d->setTabStyle(xStyleTabbedDialog);
    EXPECT_EQ(d->Image(), propertyPages);
}

TEST(TabThemes, RoundTabsShowRoundedTopsAndThePageBoxOverTheirFeet) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 120});
    d->setTabTheme(xThemeRTabs);
    auto* theme = dynamic_cast<ThemeRTabs*>(d->theme());
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->backgroundReady());
    const QImage& img = d->Image();
    const Rect t1 = rectOf(d, 1);
    EXPECT_EQ(t1.bottom, 22);  // two pixels lower than the classic tabs
    // The rounding leaves the corner pixel of the tab's rectangle in the strip's colour, while the
    // middle of the same row already carries the outline.
    EXPECT_EQ(pixelAt(img, t1.left, t1.top), gdi::GetSysColor(gdi::COLOR_BTNFACE));  // corner cut
    EXPECT_EQ(pixelAt(img, (t1.left + t1.right) / 2, t1.top), 0x909090u);            // outline
    EXPECT_EQ(pixelAt(img, 150, 80), 0xF8F8F8u);  // page in the active tab's colour
}

TEST(TabThemes, OwnerDrawnRaisesEventsAtRunTimeAndShowsANoticeInTheDesigner) {
    TabHost run;
    TabDeck* d = run.deck({10, 10, 300, 120});
    const uint32_t before = d->ActiveTabBackStartColor();
    QStringList events;
    // Both handlers are connected before the theme is set, because setting it repaints and that
    // paint is the one checked.
    QObject::connect(d, &TabDeck::DrawBackground, d, [&](QWidget* w, gdi::DC* dc) {
        events << QStringLiteral("Background");
        EXPECT_EQ(w, d);
        // Fills the whole control, so green in the page area proves that the handler's drawing
        // reaches the image.
        dc->FillRect(gdi::RECT{0, 0, 300, 120}, gdi::CreateSolidBrush(0x00FF00));
    });
    QObject::connect(d, &TabDeck::DrawTabs, d, [&](QWidget*, gdi::DC*) { events << "Tabs"; });
    d->setTabTheme(xThemeOD);
    EXPECT_EQ(d->ActiveTabBackStartColor(), before);  // colours unchanged
    // One paint raises one pair, background first, so the tabs are drawn over it.
    EXPECT_EQ(events, (QStringList{"Background", "Tabs"}));
    EXPECT_EQ(pixelAt(d->Image(), 150, 60), 0x00FF00u);
    // In the other themes x 250 would fall on the third tab. Here the switch has to come from the
    // program that draws the tabs.
    testsupport::mouseClick(d, {250, 10});
    EXPECT_EQ(d->ActiveTab(), 0);  // no hit test of its own

    TabHost design(true);
    TabDeck* shown = design.deck({10, 10, 300, 120});
    shown->setTabTheme(xThemeOD);
    const QImage& img = shown->Image();
    EXPECT_EQ(pixelAt(img, 0, 0), gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
    EXPECT_EQ(pixelAt(img, 299, 119), gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
    // Counts black pixels inside the frame. A minimum is used because the exact number depends on
    // the font.
    EXPECT_GT(testsupport::countPixels(img, QRect(1, 1, 298, 118), 0), 20);  // the notice text
}

TEST(TabThemes, XPHoverBandAppearsOnAnInactiveTabAndGoesWithinOneTick) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 120});
    d->setTabTheme(xThemeWinXP);
    // Time moves on only when the test advances it, so the band cannot vanish between the mouse
    // move and the checks.
    testsupport::SteppedClock clock;
    auto* theme = dynamic_cast<ThemeWinXP*>(d->theme());
    ASSERT_NE(theme, nullptr);
    // A copy, since the hover band is drawn into the control's own image.
    const QImage before = d->Image().copy();
    const Rect t1 = rectOf(d, 1);
    const int midX = (t1.left + t1.right) / 2;
    testsupport::mouseMove(d, {midX, 10});
    ASSERT_TRUE(theme->hovering());
    const gdi::COLORREF tabTop = pixelAt(before, midX, t1.top + 1);
    // The band is the old pixel XORed with a fixed value. XOR with the same value twice gives the
    // old pixel back, which is why the picture can later be compared with the one taken before.
    EXPECT_EQ(pixelAt(d->Image(), midX, t1.top + 1), tabTop ^ 0xC43800u);
    // Three rows further down nothing has changed: the band covers only the top of the tab.
    EXPECT_EQ(pixelAt(d->Image(), midX, t1.top + 4), pixelAt(before, midX, t1.top + 4));
    // Moves onto the active tab or below the strip start nothing while the band is shown.
    testsupport::mouseMove(d, {midX, 80});
    clock.advance(10);
    EXPECT_FALSE(theme->hovering());
    EXPECT_EQ(d->Image(), before);
    testsupport::mouseMove(d, {50, 10});  // the active tab: no band
    EXPECT_FALSE(theme->hovering());
}

// How each theme and style shows the active tab opening into the page: the row just under
// the strip (the strip's height H, or H + 1) takes the page colour under the active tab and a
// border line under the others.
struct SheetLook {
    int32_t theme;
    int32_t style;
    int seamBelowStrip;        // the seam row is H + this
    bool seamInTopLeftColour;  // the inactive tab's line there: TL, else the outer border
    bool pageInStartColour;    // the page: the active tab's start colour, else its end colour
};

TEST(TabThemes, SheetOfEveryThemeAndStyle) {
    const SheetLook looks[] = {
        {xThemeWin9x, xStyleTabbedDialog, 1, false, false},
        {xThemeWin9x, xStylePropertyPages, 0, true, false},
        {xThemeWinXP, xStyleTabbedDialog, 1, false, false},
        {xThemeWinXP, xStylePropertyPages, 0, false, false},
        {xThemeVS2003, xStyleTabbedDialog, 1, false, false},
        {xThemeVS2003, xStylePropertyPages, 1, false, false},
        {xThemeRTabs, xStyleTabbedDialog, 1, false, true},
        {xThemeRTabs, xStylePropertyPages, 1, false, true},
    };
    // A colour property may hold a system colour's number instead of a colour, so it is translated
    // before it is compared with a pixel.
    const auto rgb = [](uint32_t ole) {
        gdi::COLORREF c = 0;
        gdi::OleTranslateColor(ole, &c);
        return c;
    };
    TabHost host;
    // Two styles across and five themes down. A cell of 310 by 130 leaves 10 pixels between
    // pictures of 300 by 120.
    QImage sheet(2 * 310, 5 * 130, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (const SheetLook& look : looks) {
        SCOPED_TRACE(::testing::Message() << "theme " << look.theme << " style " << look.style);
        TabDeck* d = host.deck({10, 10, 300, 120});
        d->setTabTheme(look.theme);
        d->setTabStyle(look.style);
        d->setTabCaption(0, QStringLiteral("&General"));
        d->setTabCaption(1, QStringLiteral("Rules && Rows"));
        d->setTabCaption(2, QStringLiteral("Log"));
        // Shows three states in one picture: tab 0 inactive, tab 1 active, tab 2 disabled.
        d->setActiveTab(1);
        d->setTabEnabled(2, false);
        const QImage& img = d->Image();

        const gdi::COLORREF page =
            rgb(look.pageInStartColour ? d->ActiveTabBackStartColor() : d->ActiveTabBackEndColor());
        EXPECT_EQ(pixelAt(img, 150, 80), page);
        const int strip = std::max(d->ActiveTabHeight(), d->InActiveTabHeight());
        // With tabs 20 and 18 high the strip is 20, and an offset of 1 puts the seam on row 21.
        const int seam = strip + look.seamBelowStrip;
        const Rect general = rectOf(d, 0), rules = rectOf(d, 1), log = rectOf(d, 2);
        EXPECT_EQ(pixelAt(img, (rules.left + rules.right) / 2, seam), page)
            << "the active tab opens into the page";
        EXPECT_EQ(
            pixelAt(img, (general.left + general.right) / 2, seam),
            rgb(look.seamInTopLeftColour ? d->TopLeftInnerBorderColor() : d->OuterBorderColor()));
        // Each caption in its colours, inside its tab's borders and above the page's.
        const auto inside = [strip](const Rect& r) {
            return QRect(QPoint(r.left + 5, r.top + 5), QPoint(r.right - 5, strip - 1));
        };
        EXPECT_GT(testsupport::countPixels(img, inside(rules), rgb(d->ActiveTabForeColor())), 10);
        EXPECT_GT(testsupport::countPixels(img, inside(general), rgb(d->InActiveTabForeColor())),
                  10);
        EXPECT_GT(testsupport::countPixels(img, inside(log), rgb(d->DisabledTabForeColor())), 5);
        // Not one pixel in the inactive colour: the disabled caption must not be drawn in both
        // colours.
        EXPECT_EQ(testsupport::countPixels(img, inside(log), rgb(d->InActiveTabForeColor())), 0)
            << "the disabled tab's caption";

        // The style and theme numbers serve as column and row. The picture belongs to the control,
        // so it is copied to the sheet before the control is deleted.
        painter.drawImage(look.style * 310, look.theme * 130, img);
        // All looks share one host and one position, so the old control goes before the next is
        // placed.
        delete d;
    }
    // The painter has to let go of the sheet before it is saved.
    painter.end();
    EXPECT_TRUE(sheet.save(testsupport::outputPath(QStringLiteral("tabs-sheet.png"))));
}
