// The scroll-bar model: ranges with the page, SetScrollBars, the room the grid offers and
// the auto-scroll of a drag selection.

#include <gtest/gtest.h>

#include "fake_view.h"
#include "grid/layout/scroll_bars.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/metrics.h"

namespace grid {
namespace {

using testing::GridFixture;

class ScrollBarsTest : public ::testing::Test {
  protected:
    testsupport::HostWindow host{QSize(400, 300)};
    QWidget* window = host.add<QWidget>(QRect(0, 0, 300, 200));
    GridFixture f;
    GridScrollBars bars{f.model};

    void SetUp() override { bars.Setup(window); }

    // Rows of 20 pixels under a header band of 30, in a 300 x 200 client area.
    ScrollLayout layout() const { return {300, 200, 30, 13}; }
    void rows(int n) {
        f.fill({{"a", lgString}, {"b", lgString}}, {});
        for (int i = 0; i < n; ++i)
            f.model.AddRow(RowSpec{QStringLiteral("x\ty")});
        f.sizeColumns(100);
        f.sizeRows(20);
    }
};

TEST_F(ScrollBarsTest, RangeIncludesThePage) {
    bars.SBSetMax(1, 10);
    EXPECT_EQ(bars.SBGetMax(1), 15);
    bars.setSBLargeChange(1, 7);
    EXPECT_EQ(bars.SBGetMax(1), 17);
    EXPECT_EQ(bars.SBLargeChange(1), 7);
}

TEST_F(ScrollBarsTest, EmptyGridHidesBothBars) {
    bars.SBSetVisible(0, true);
    bars.SBSetVisible(1, true);
    bars.SetScrollBars(layout());
    EXPECT_FALSE(bars.SBGetVisible(0));
    EXPECT_FALSE(bars.SBGetVisible(1));
}

TEST_F(ScrollBarsTest, RowsThatFitHideTheVerticalBarAndGoBackToTheTop) {
    rows(20);
    bars.SetScrollBars(layout());
    ASSERT_TRUE(bars.SBGetVisible(1));
    bars.SBSetValue(1, 3);
    EXPECT_EQ(bars.SBGetValue(1), 3);
    for (int i = 19; i >= 4; --i)
        EXPECT_TRUE(f.model.LetRowVisible(i, false).asItWas());
    bars.SetScrollBars(layout());
    EXPECT_FALSE(bars.SBGetVisible(1));
    bars.SBSetVisible(1, true);
    EXPECT_EQ(bars.SBGetValue(1), 0);
}

TEST_F(ScrollBarsTest, TotalsLineRaisesTheMaximumByTwo) {
    rows(20);
    bars.SetScrollBars(layout());
    const int32_t without = bars.SBGetMax(1);
    f.model.setSetting(&GridSettings::TotalsLineShow, true);
    bars.SetScrollBars(layout());
    EXPECT_EQ(bars.SBGetMax(1), without + 2);
    // 170 pixels of rows hold 8 rows of 20: k = 8, maximum 19 - 8 plus the page of 5.
    EXPECT_EQ(without, 19 - 8 + 5);
}

TEST_F(ScrollBarsTest, WideColumnsShowTheHorizontalBarUnlessNoBarsAreWanted) {
    rows(2);
    f.sizeColumns(200);
    bars.SetScrollBars(layout());
    EXPECT_TRUE(bars.SBGetVisible(0));
    EXPECT_FALSE(bars.SBGetVisible(1));
    bars.ScrollBars = Scroll_None;
    bars.SetScrollBars(layout());
    EXPECT_FALSE(bars.SBGetVisible(0));
}

// The horizontal position is the first column shown after the frozen ones: a value among
// the frozen columns is refused, one after them taken.
TEST_F(ScrollBarsTest, HorizontalPositionStaysOutOfTheFrozenColumns) {
    rows(2);
    for (int i = 0; i < 4; ++i)
        f.model.AddColumn({});
    f.sizeColumns(200);
    bars.SetScrollBars(layout());
    ASSERT_TRUE(bars.SBGetVisible(0));
    bars.SBSetValue(0, 3);
    ASSERT_EQ(bars.SBGetValue(0), 3);

    f.model.setSetting(&GridSettings::FreezeAtCol, 1);
    for (int32_t frozen : {1, 0}) {
        bars.SBSetValue(0, frozen);
        EXPECT_EQ(bars.SBGetValue(0), 3) << frozen;
    }
    bars.SBSetValue(0, 2);
    EXPECT_EQ(bars.SBGetValue(0), 2);

    f.model.setSetting(&GridSettings::FreezeAtCol, -1);  // nothing frozen: position 0 is allowed
    bars.SBSetValue(0, 0);
    EXPECT_EQ(bars.SBGetValue(0), 0);
}

TEST_F(ScrollBarsTest, VisibleWidthAndHeightInTwips) {
    wnd::ScopedMetrics metrics({{wnd::SM_CXBORDER, 1}, {wnd::SM_CXHTHUMB, 17}});
    bars.SBSetVisible(1, true);
    bars.SBSetVisible(0, false);
    // 300 pixels: 4500 - 255 - 60 = 4185, less one pixel.
    EXPECT_EQ(bars.VisibleWidth(300, true, 0), 4170);
    EXPECT_EQ(bars.VisibleWidth(300, false, 20), 4500 - 255 - 15 - 300);
    // As it would be without the vertical bar, and with it while it is hidden.
    EXPECT_EQ(bars.VisibleWidth(300, true, 0, false), 4170 + 255);
    bars.SBSetVisible(1, false);
    EXPECT_EQ(bars.VisibleWidth(300, true, 0, true), 4170);
    bars.SBSetVisible(1, true);
    bars.SBSetVisible(0, true);
    EXPECT_EQ(bars.VisibleHeight(200, true), 3000 - 255 - 60);
}

TEST_F(ScrollBarsTest, VisibleRowCountIsZeroWithoutARowHeight) {
    EXPECT_EQ(VisibleRowCount(200, 30, true, 0), 0);
    EXPECT_EQ(VisibleRowCount(200, 30, true, 20), 8);  // 166 / 20 = 8.3
}

TEST_F(ScrollBarsTest, AutoScrollStepsOnATimerAndEndsAtTheBottom) {
    testsupport::SteppedClock clock;
    rows(30);
    bars.visibleRowCount = [] { return 8; };
    bars.SetScrollBars(layout());
    EXPECT_TRUE(bars.AutoScroll(2).asItWas());
    EXPECT_EQ(bars.SBGetValue(1), 1);  // the first step at once
    clock.advance(25 * 5);
    EXPECT_EQ(bars.SBGetValue(1), 6);
    clock.advance(25 * 100);
    EXPECT_EQ(bars.AutoScrolled(), 0);  // ended at the bottom by itself
    const int32_t bottom = bars.SBGetValue(1);
    EXPECT_GT(bottom, 6);
    EXPECT_EQ(f.model.currentRow(), std::min(bottom + 8 - 1, f.model.lastRow()));
    EXPECT_TRUE(f.model.RowSelected(f.model.currentRow()));
    const int scrolls = f.events.count("Scroll");
    clock.advance(500);
    EXPECT_EQ(f.events.count("Scroll"), scrolls);
}

// With several rows selectable a step selects the rows it brings in and leaves the current row
// on the row shown first before the step.
TEST_F(ScrollBarsTest, MultiSelectAutoScrollLeavesTheCurrentRowWhereTheStepStarted) {
    struct Case {
        int32_t direction, top, wantTop;
        std::vector<int32_t> selected;
    };
    for (const Case& c : {Case{1, 5, 4, {4}}, Case{2, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        SCOPED_TRACE(c.direction);
        testsupport::SteppedClock clock;
        GridFixture grid;
        GridScrollBars scroll{grid.model};
        scroll.Setup(window);
        grid.fill({{"a", lgString}}, QStringList(30, QStringLiteral("x")));
        grid.sizeRows(20);
        grid.model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
        scroll.visibleRowCount = [] { return 8; };
        scroll.SetScrollBars(layout());
        scroll.SBSetValue(1, c.top);
        EXPECT_TRUE(grid.model.SetRowCol(20, -1, false, true).asItWas());
        EXPECT_TRUE(scroll.AutoScroll(c.direction).asItWas());  // the first step at once
        scroll.StopAutoScroll();
        EXPECT_EQ(scroll.SBGetValue(1), c.wantTop);
        EXPECT_EQ(grid.model.currentRow(), c.top);
        std::vector<int32_t> selected;
        for (int32_t r = 0; r < 30; ++r)
            if (grid.model.RowSelected(r)) selected.push_back(r);
        EXPECT_EQ(selected, c.selected);
    }
}

TEST_F(ScrollBarsTest, AutoScrollUpAtTheTopEndsAtOnce) {
    rows(30);
    bars.SetScrollBars(layout());
    f.events.raised.clear();
    EXPECT_TRUE(bars.AutoScroll(1).asItWas());
    EXPECT_EQ(bars.AutoScrolled(), 0);
    EXPECT_TRUE(f.events.raised.isEmpty());
}

}  // namespace
}  // namespace grid
