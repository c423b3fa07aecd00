/*
 * Checks how a window's scroll bar state is set, limited and read back, and how its QScrollBar
 * follows that state. The table cases write a state through SetScrollInfo and read it back with
 * GetScrollInfo. The fixture tests click, drag and turn the wheel over the real bar, then look at
 * the messages the window logged. User actions on the bar only ask: the position changes when the
 * window's side answers with SetScrollInfo, so without such an answer it stays at 0.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <climits>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/placement.h"
#include "window/scrollbar.h"

using namespace wnd;

namespace {

struct Bar {
    int32_t min, max;
    uint32_t page;
    int32_t pos;
    bool shown;
};

// One row: the bar starts as `before`, a single SetScrollInfo call passes `mask` with the four
// values, and `after` is what must be read back. Values whose bit is not in the mask are 0 in the
// table and must have no effect.
struct InfoCase {
    const char* name;
    Bar before;
    uint32_t mask;
    int32_t nMin, nMax;
    uint32_t nPage;
    int32_t nPos;
    Bar after;
};

// With a page, the highest position is max - page + 1: 100 - 10 + 1 = 91, so 95 becomes 91, and a
// page of 20 lowers the limit to 81. Without a page the maximum itself can be reached. A page is
// cut to the size of the range: 0..5 holds 6 positions, so 10 becomes 6, only position 0 is left
// and the bar is hidden. A range that is reversed or too wide becomes 0..0, which in turn cuts the
// page to 1.
const InfoCase kInfoCases[] = {
    {"position stops where the last page begins",
     {0, 0, 0, 0, false},
     SIF_ALL,
     0,
     100,
     10,
     95,
     {0, 100, 10, 91, true}},
    {"position below the minimum",
     {0, 0, 0, 0, false},
     SIF_ALL,
     10,
     20,
     0,
     5,
     {10, 20, 0, 10, true}},
    {"no page: the maximum is reachable",
     {0, 0, 0, 0, false},
     SIF_ALL,
     10,
     20,
     0,
     25,
     {10, 20, 0, 20, true}},
    {"page larger than the range", {0, 0, 0, 0, false}, SIF_ALL, 0, 5, 10, 3, {0, 5, 6, 0, false}},
    {"minimum above maximum", {0, 100, 10, 50, true}, SIF_RANGE, 10, 5, 0, 0, {0, 0, 1, 0, false}},
    {"range of 2^31 or more",
     {0, 100, 10, 50, true},
     SIF_RANGE,
     -1,
     INT_MAX,
     0,
     0,
     {0, 0, 1, 0, false}},
    {"position alone keeps range and page",
     {0, 100, 10, 50, true},
     SIF_POS,
     0,
     0,
     0,
     70,
     {0, 100, 10, 70, true}},
    {"a new page moves the position into range",
     {0, 100, 10, 91, true},
     SIF_PAGE,
     0,
     0,
     20,
     0,
     {0, 100, 20, 81, true}},
    {"a page alone does not show a hidden bar",
     {0, 100, 10, 0, false},
     SIF_PAGE,
     0,
     0,
     20,
     0,
     {0, 100, 20, 0, false}},
    {"a range alone shows it",
     {0, 100, 10, 0, false},
     SIF_RANGE,
     0,
     50,
     0,
     0,
     {0, 50, 10, 0, true}},
};

void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollInfoRules : public ::testing::TestWithParam<InfoCase> {};

}  // namespace

TEST_P(ScrollInfoRules, SetAndReadBack) {
    const InfoCase& c = GetParam();
    QWidget window;
    SCROLLINFO start;
    start.fMask = SIF_ALL;
    start.nMin = c.before.min;
    start.nMax = c.before.max;
    start.nPage = c.before.page;
    start.nPos = c.before.pos;
    SetScrollInfo(&window, SB_VERT, start);
    // Setting a range may itself show or hide the bar, so the starting visibility is forced
    // afterwards. The case of a hidden bar with range 0..100 depends on this order.
    ShowScrollBar(&window, SB_VERT, c.before.shown);

    SCROLLINFO set;
    set.fMask = c.mask;
    set.nMin = c.nMin;
    set.nMax = c.nMax;
    set.nPage = c.nPage;
    set.nPos = c.nPos;
    // The returned value is the position after limiting, not the one asked for.
    EXPECT_EQ(SetScrollInfo(&window, SB_VERT, set), c.after.pos);

    SCROLLINFO got;
    got.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(&window, SB_VERT, got));
    EXPECT_EQ(got.nMin, c.after.min);
    EXPECT_EQ(got.nMax, c.after.max);
    EXPECT_EQ(got.nPage, c.after.page);
    EXPECT_EQ(got.nPos, c.after.pos);
    // No drag is under way, so the tracking position equals the position.
    EXPECT_EQ(got.nTrackPos, c.after.pos);
    EXPECT_EQ(IsScrollBarShown(&window, SB_VERT), c.after.shown);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScrollInfoRules, ::testing::ValuesIn(kInfoCases),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite: "range of 2^31 or
                             // more" becomes "range_of_2_31_or_more". The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(ScrollBars, NothingToScrollWithDisableNoScrollKeepsTheBarDisabled) {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{0, 0, 200, 100});
    SCROLLINFO info;
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMax = 100;
    info.nPage = 10;
    SetScrollInfo(window, SB_HORZ, info);
    // A page of 10 over 0..5 leaves nothing to scroll, which would normally hide the bar.
    // SIF_DISABLENOSCROLL, still in the mask, keeps it shown but disabled, so it goes on taking
    // its 17 pixels from the client height.
    info.nMax = 5;
    SetScrollInfo(window, SB_HORZ, info);
    EXPECT_TRUE(IsScrollBarShown(window, SB_HORZ));
    auto* bar = window->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isEnabled());
    // The bar lies along the bottom, outside the client area.
    EXPECT_EQ(bar->geometry(), QRect(0, 83, 200, 17));
    EXPECT_EQ(GetClientRect(window), QRect(0, 0, 200, 83));
}

namespace {

// A window with a vertical bar 0..99, page 10, and a look at its QScrollBar.
struct UsingTheBar : ::testing::Test {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{0, 0, 200, 150});
    tests::MessageLog messages{window};
    QScrollBar* bar = nullptr;

    UsingTheBar() {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        info.nMax = 99;
        info.nPage = 10;
        SetScrollInfo(window, SB_VERT, info);
        // The lookup must follow SetScrollInfo, which gives the window its bar. Positions then run
        // from 0 to 99 - 10 + 1 = 90.
        bar = window->findChild<QScrollBar*>();
    }
    int32_t position() const {
        SCROLLINFO info;
        info.fMask = SIF_POS;
        GetScrollInfo(window, SB_VERT, info);
        return info.nPos;
    }
    // Returns the logged WM_VSCROLL messages in order of arrival, each split into the request code
    // (low word) and the position (high word). The position has a meaning only for the two thumb
    // codes; the others carry 0 there.
    std::vector<std::pair<uint32_t, int>> requests() const {
        std::vector<std::pair<uint32_t, int>> out;
        for (const auto& m : messages.of(WM_VSCROLL))
            out.emplace_back(LOWORD(m.wParam), HIWORD(m.wParam));
        return out;
    }
    // Asks the style where the thumb is drawn for the bar's present state. The option is filled by
    // hand because QScrollBar's own initStyleOption is protected. The rectangle is in the bar's
    // coordinates and goes out of date as soon as the thumb moves.
    QRect thumb() const {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = bar->orientation();
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider,
                                            bar);
    }
};

}  // namespace

TEST_F(UsingTheBar, ArrowClickAsksAndTheWindowDecides) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(183, 0, 17, 150));
    const QPoint downArrow(8, bar->height() - 4);
    testsupport::mouseClick(bar, downArrow);
    EXPECT_EQ(requests(),
              (std::vector<std::pair<uint32_t, int>>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(position(), 0);  // the window did not move it
    EXPECT_EQ(bar->value(), 0);

    // Installed only after the first click, so that click shows that a request alone moves
    // nothing. The hook now plays the window's part and picks its own step of 3, which the bar
    // must take over instead of its single step.
    SetWindowHook(window, [&](bool before, bool&, int64_t&, const Message& m) {
        if (before && m.msg == WM_VSCROLL && LOWORD(m.wParam) == SB_LINEDOWN) {
            SCROLLINFO info;
            info.fMask = SIF_POS;
            info.nPos = position() + 3;
            SetScrollInfo(window, SB_VERT, info);
        }
    });
    testsupport::mouseClick(bar, downArrow);
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(bar->value(), 3);
}

TEST_F(UsingTheBar, ThumbDragTracksAndEndsWithThePosition) {
    int32_t trackedDuringDrag = -1;
    SetWindowHook(window, [&](bool before, bool&, int64_t&, const Message& m) {
        if (before && m.msg == WM_VSCROLL && LOWORD(m.wParam) == SB_THUMBTRACK) {
            SCROLLINFO info;
            // During the drag the new place is available only as the tracking position; nPos keeps
            // its old value until somebody sets it.
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(window, SB_VERT, info);
            trackedDuringDrag = info.nTrackPos;
        }
    });
    // Taken before the press, while the thumb still rests at position 0; the later points are
    // measured from it.
    const QPoint grip = thumb().center();
    testsupport::mousePress(bar, grip);
    testsupport::mouseMove(bar, grip + QPoint(0, 40));
    testsupport::mouseRelease(bar, grip + QPoint(0, 40));

    const auto asked = requests();
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0].first, SB_THUMBTRACK);
    EXPECT_GT(asked[0].second, 0);
    EXPECT_EQ(trackedDuringDrag, asked[0].second);
    // The release is at the same point as the last move, so the final position must equal the
    // tracked one. It comes last but one, just ahead of SB_ENDSCROLL.
    EXPECT_EQ(asked[asked.size() - 2], std::make_pair(SB_THUMBPOSITION, asked[0].second));
    EXPECT_EQ(asked.back().first, SB_ENDSCROLL);
    // Nobody set the position: the thumb goes back.
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(UsingTheBar, WheelOverTheBarTurnsForTheWindow) {
    // The bar must not use the wheel itself: one notch towards the user reaches the window as a
    // single message of -WHEEL_DELTA.
    testsupport::turnWheel(bar, {8, 70}, -1);
    const auto wheel = messages.of(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -WHEEL_DELTA);
}

TEST(ScrollBars, FlatBarsChangeTheLookOnly) {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{0, 0, 200, 100});
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMax = 50;
    info.nPage = 10;
    SetScrollInfo(window, SB_VERT, info);
    auto* bar = window->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    QStyle* regular = bar->style();

    // Properties are refused until InitializeFlatSB has been called.
    EXPECT_FALSE(FlatSB_SetScrollProp(window, WSB_PROP_VSTYLE, FSB_ENCARTA_MODE));
    ASSERT_TRUE(InitializeFlatSB(window));
    EXPECT_TRUE(FlatSB_SetScrollProp(window, WSB_PROP_VSTYLE, FSB_ENCARTA_MODE));
    // An unknown mode is refused and leaves the earlier one in force, as the read below confirms.
    EXPECT_FALSE(FlatSB_SetScrollProp(window, WSB_PROP_VSTYLE, 3));
    int mode = -1;
    EXPECT_TRUE(FlatSB_GetScrollProp(window, WSB_PROP_VSTYLE, &mode));
    EXPECT_EQ(mode, FSB_ENCARTA_MODE);
    EXPECT_NE(bar->style(), regular);

    // Ending flat mode gives the bar back the very style object it had before; a second call fails
    // because there is nothing left to end.
    EXPECT_TRUE(UninitializeFlatSB(window));
    EXPECT_EQ(bar->style(), regular);
    EXPECT_FALSE(UninitializeFlatSB(window));
    info.fMask = SIF_POS;
    GetScrollInfo(window, SB_VERT, info);
    EXPECT_EQ(info.nPos, 0);
}
