/*
 * Checks the XP_ProgressBar control mostly by the pixels it leaves on its off-screen image. Tests
 * set the range, value and style on a bar of known size, then compare colours at chosen points or
 * the runs of bar colour that bodyColumns() reads from the middle row. Others cover the text and
 * its font, the growth of the surface, the cut window corners, the number of paints and access by
 * name. For a bar 200 pixels long, the value 37 recurs because its fill end, 74, is visibly
 * snapped to 70.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "button_host.h"
#include "buttons/progress_geometry.h"
#include "gdi/color.h"
#include "runtime/error.h"
#include "testsupport/image_probe.h"
#include "testsupport/paint_count.h"
#include "window/region.h"

using namespace buttons;
using buttons::testing::ButtonHost;
using testsupport::pixelAt;

namespace {

// The columns of the body's middle row that show the bar's colour.
QString bodyColumns(const XP_ProgressBar* bar) {
    // Walks the middle row and writes each run of bar colour as "first-last", both inclusive. An
    // empty bar gives an empty string.
    const QImage& image = bar->memoryImage();
    const int y = bar->height() / 2;
    QString columns;
    int start = -1;
    // Goes one step past the last column, where body is false without a pixel being read, so that
    // a run touching the right edge is closed and reported too.
    for (int x = 0; x <= bar->width(); ++x) {
        const bool body = x < bar->width() && pixelAt(image, x, y) == bar->Color();
        if (body && start < 0) start = x;
        if (!body && start >= 0) {
            columns += QStringLiteral("%1-%2 ").arg(start).arg(x - 1);
            start = -1;
        }
    }
    return columns.trimmed();
}

}  // namespace

TEST(XPProgressBar, StartsEmptyWithItsFrame) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->Color(), gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
    EXPECT_EQ(bodyColumns(bar), QString());
    // Column 0 belongs to the outer frame. The pixel at (1, 1) is one of the four inner corner
    // points that drawBorder() sets in the same grey.
    EXPECT_EQ(pixelAt(bar->memoryImage(), 0, 12), 0x686868u);
    EXPECT_EQ(pixelAt(bar->memoryImage(), 1, 1), 0x686868u);
}

TEST(XPProgressBar, ChunksSnapToTheTenPixelPitch) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    bar->setValue(37);
    // 37 percent of 200 is 74, which snaps to 70. The body starts at column 2 behind the frame,
    // and two white columns end each pitch of ten, so the first chunk is 2-9 and the last 62-69.
    EXPECT_EQ(bodyColumns(bar), QStringLiteral("2-9 12-19 22-29 32-39 42-49 52-59 62-69"));

    // A width that is no multiple of ten: the full bar stops at 200, not 205, and so the last
    // chunk ends at 199.
    XP_ProgressBar* wide = host.progressBar({10, 40, 205, 24});
    wide->setValue(100);
    EXPECT_TRUE(bodyColumns(wide).endsWith(QStringLiteral("182-189 192-199")));
    wide->setValue(250);  // above Max: full
    EXPECT_TRUE(bodyColumns(wide).endsWith(QStringLiteral("192-199")));
    wide->setValue(-5);  // below Min: empty
    EXPECT_EQ(bodyColumns(wide), QString());
}

TEST(XPProgressBar, SmoothBodyHasNoGaps) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    bar->setScrolling(ccScrollingSmooth);
    bar->setValue(37);
    // The end is the same 69 as with chunks, so smooth scrolling leaves out the gaps but still
    // snaps the fill.
    EXPECT_EQ(bodyColumns(bar), QStringLiteral("2-69"));
}

TEST(XPProgressBar, VerticalBarFillsFromTheBottom) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 24, 200});
    bar->setOrientation(ccOrientationVertical);
    bar->setValue(37);
    // The filled length of 70 is measured from the lower edge: 200 - 70 = 130.
    EXPECT_EQ(bar->barRect().top(), 130);
    const QImage& image = bar->memoryImage();
    EXPECT_EQ(pixelAt(image, 12, 190), bar->Color());  // chunk rows 190-197
    EXPECT_EQ(pixelAt(image, 12, 188), 0xFFFFFFu);     // gap
    EXPECT_EQ(pixelAt(image, 12, 131), bar->Color());
    EXPECT_EQ(pixelAt(image, 12, 120), 0xFFFFFFu);  // above the bar
}

TEST(XPProgressBar, SearchShowsThreeBlocksLightestFirst) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    bar->setColor(0x800000);
    bar->setScrolling(ccScrollingSearch);
    bar->setValue(37);
    const QImage& image = bar->memoryImage();
    // The blocks start where the fill ends, at 70, and follow at a pitch of 12. Sampling five
    // columns in reads 75, 87 and 99, and row 12 lies in the plain middle band, away from the
    // gradients at top and bottom. The blend falls from 200 to 160 to 120.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pixelAt(image, 70 + 12 * i + 5, 12), BlendTowardWhite(0x800000, 200 - 40 * i))
            << i;
    EXPECT_EQ(pixelAt(image, 30, 12), 0xFFFFFFu);  // the filled part is not drawn
}

TEST(XPProgressBar, MaxOfOneBecomesTwoAndAnEmptyRangeDrawsAnEmptyBar) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    bar->setMax(1);
    bar->setValue(1);
    // The change from 1 to 2 happens while drawing, which setValue() triggers. A value of 1 is
    // then half of the range, hence 100 of 200 pixels.
    EXPECT_EQ(bar->Max(), 2);
    EXPECT_EQ(bar->barRect().width(), 100);

    // With both limits at 5 the range has no length to divide by. The value is still stored, and
    // the bar counts as empty.
    bar->setMin(5);
    bar->setMax(5);
    EXPECT_NO_THROW(bar->setValue(5));
    EXPECT_EQ(bar->Value(), 5);
    EXPECT_EQ(bodyColumns(bar), QString());
}

TEST(XPProgressBar, TextShowsThePercentage) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    bar->setValue(37);
    // With the fill ending at 69, this area lies wholly on white background, so black pixels found
    // there later can come from the text alone.
    const int before = testsupport::countPixels(bar->memoryImage(), QRect(80, 4, 40, 16), 0x000000);
    bar->setShowText(true);
    EXPECT_EQ(before, 0);
    EXPECT_GT(testsupport::countPixels(bar->memoryImage(), QRect(70, 2, 60, 20), 0x000000), 10);
}

TEST(XPProgressBar, FontOfNothingIsRefusedAndTheTextStillDraws) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    const ax::FontRef font = bar->Font();
    // Both routes to the font are tried, the setter itself and the property table, since either
    // could let an empty reference through.
    for (const auto& assign : std::vector<std::function<void()>>{
             [bar] { bar->setFont(nullptr); },
             [bar] {
                 bar->setProperty(QStringLiteral("Font"), QVariant::fromValue(ax::FontRef()));
             }}) {
        try {
            assign();
            // Records the failure without leaving the test, so the check that the font is
            // unchanged still runs.
            ADD_FAILURE() << "Nothing was taken as the font";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::ObjectVariableNotSet);
        }
        EXPECT_EQ(bar->Font(), font);
    }
    // Drawing the text reads the font's name and size, so this shows that the kept font is still
    // usable after the refusals.
    bar->setValue(37);
    bar->setShowText(true);
    EXPECT_GT(testsupport::countPixels(bar->memoryImage(), QRect(70, 2, 60, 20), 0x000000), 10);
}

TEST(XPProgressBar, SurfaceGrowsButNeverShrinksAndCornersAreCut) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    const QSize first = bar->memorySize();
    EXPECT_GE(first.width(), 200);
    // Fifty more than the surface itself, not the bar, because a surface already wider than the
    // bar would not have to grow.
    bar->resize(first.width() + 50, 30);
    testsupport::processPending();
    EXPECT_EQ(bar->memorySize().width(), first.width() + 50);
    bar->resize(100, 20);
    testsupport::processPending();
    EXPECT_EQ(bar->memorySize().width(), first.width() + 50);

    bar->repaint();
    const auto shape = wnd::GetWindowRgn(bar);
    ASSERT_TRUE(shape.has_value());
    EXPECT_FALSE(shape->contains(QPoint(0, 0)));
    // After the last resize the bar is 100 by 20, so (99, 19) is its lower right pixel. The region
    // must match the new size, although the surface has kept the old one.
    EXPECT_FALSE(shape->contains(QPoint(99, 19)));
    EXPECT_TRUE(shape->contains(QPoint(1, 1)));
}

// A window showing a progress bar is drawn once: the bar's shape set while it paints had the
// window draw what lies under its cut corners once more.
TEST(XPProgressBar, AWindowShowingTheBarIsDrawnOnce) {
    QWidget window;
    window.resize(300, 80);
    auto* bar = new XP_ProgressBar(&window);
    bar->setGeometry(10, 10, 200, 24);
    // Installed before the window is shown, so the very first paint is counted.
    testsupport::PaintCount paints(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::processPending();
    // Without a shape on the bar, a count of one would say nothing about the extra paint this test
    // is meant to catch.
    ASSERT_TRUE(wnd::GetWindowRgn(bar).has_value());
    EXPECT_EQ(paints.count, 1);
}

TEST(XPProgressBar, ReachableByName) {
    ButtonHost host;
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    bar->setProperty(QStringLiteral("Value"), 50);
    EXPECT_EQ(bar->getProperty(QStringLiteral("value")).toInt(), 50);
    // The identifier 0x68030005 stands for Max in the property table, whose starting value is 100.
    EXPECT_EQ(bar->getProperty(0x68030005).toInt(), 100);
    // The colour arrives as a negative signed number, as a Long would. Its top bit has to survive
    // the conversion for setColor() to look up system colour 15.
    bar->setProperty(QStringLiteral("Color"), int32_t(0x8000000F));
    EXPECT_EQ(bar->Color(), gdi::GetSysColor(gdi::COLOR_BTNFACE));
}

// A bar given its value while its window is hidden (as a window's bar is while the window is
// built and loaded) shows that value once the window is shown, as a bar set while shown does.
TEST(XPProgressBar, SetWhileItsWindowIsHiddenShowsItsValueOnceShown) {
    const auto set = [](XP_ProgressBar* bar) {
        bar->setShowText(true);
        bar->setValue(37);
    };
    ButtonHost shown;
    XP_ProgressBar* reference = shown.progressBar({10, 10, 200, 24});
    set(reference);
    testsupport::processPending();

    ButtonHost host;
    // Hidden before the bar is created, so the value and the text setting arrive while drawing is
    // skipped, and the picture has to come from the first paint.
    host.window()->hide();
    XP_ProgressBar* bar = host.progressBar({10, 10, 200, 24});
    set(bar);
    host.window()->show();
    testsupport::processPending();
    EXPECT_EQ(bar->Image(), reference->Image());
    EXPECT_EQ(bodyColumns(bar), bodyColumns(reference));
}
