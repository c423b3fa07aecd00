// Scrolling groups that do not fit: the strip's scroll bar and the wheel, with real input.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "bar_fixture.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"
#include "window/scrollbar.h"

namespace explorerbar::test {
namespace {

using testsupport::pixelAt;

// Four expanded groups of four items: 4 × (32 + 4 × 24 + 6 + 11) = 580 pixels of groups.
constexpr int kStackHeight = 580;

class ScrollingTest : public ::testing::Test, public BarFixture {
  protected:
    explicit ScrollingTest(int barHeight = 300) : BarFixture({400, barHeight}) {
        bar->setAnimation(int32_t(Animations::None));
        for (int g = 0; g < 4; ++g) {
            bar->AddNormalGroup(QStringLiteral("Group %1").arg(g));
            for (int i = 0; i < 4; ++i)
                bar->AddItem(int16_t(g), QStringLiteral("Item %1").arg(i));
        }
        // The strip's bar is shown once pending events have run, as on screen.
        testsupport::processPending();
    }

    QScrollBar* stripBar() const { return bar->tsbVertical()->findChild<QScrollBar*>(); }
    // How far the groups are moved up: the first header box sits 6 pixels above the top.
    int offset() const { return -6 - header(0)->y(); }
    int range() const {
        wnd::SCROLLINFO info;
        info.fMask = wnd::SIF_RANGE | wnd::SIF_PAGE;
        wnd::GetScrollInfo(bar->tsbVertical(), wnd::SB_VERT, info);
        return info.nMax - int(info.nPage) + 1;
    }
    // Turns the wheel over the first item panel until the groups stop moving.
    void wheelToTheEnd(int notches) {
        for (int turn = 0; turn < 40; ++turn) {
            const int before = offset();
            testsupport::turnWheel(bar, {100, 40}, notches);
            if (offset() == before) return;
        }
    }
    // Header box Index lies wholly inside the bar, and the bar shows it: its white face and its
    // title in the header's text colour.
    void expectHeaderInView(int index) const {
        const QRect box = header(index)->geometry().adjusted(0, 6, 0, 0);  // the top 6 are gap
        ASSERT_TRUE(bar->rect().contains(box)) << "header " << index << " at " << box.y();
        const QImage shown = bar->grab().toImage();
        EXPECT_EQ(pixelAt(shown, box.left() + 3, box.top() + 3), 0xFFFFFFu);
        const QRect title(box.left() + 10, box.top(), 80, box.height());
        EXPECT_GT(testsupport::countPixels(shown, title, 0xC65D21), 10) << "no title drawn";
    }
};

// Where the strip's thumb is on the screen.
QRect thumbOf(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

TEST_F(ScrollingTest, ABarTooShortShowsAScrollBarInTheStripOverTheHiddenPart) {
    ASSERT_FALSE(bar->tsbVertical()->isHidden());
    QScrollBar* strip = stripBar();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisibleTo(bar));
    EXPECT_TRUE(strip->isEnabled());
    EXPECT_EQ(strip->mapTo(bar, QPoint(0, 0)), QPoint(210 - 17, 0));
    EXPECT_EQ(strip->size(), QSize(17, 300));
    EXPECT_EQ(range(), (kStackHeight - 300) / 10);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollingTest, TheWheelBringsTheLastHeaderIntoViewAndBack) {
    ASSERT_FALSE(bar->rect().contains(header(3)->geometry()));
    testsupport::turnWheel(bar, {100, 40}, -1);
    EXPECT_EQ(offset(), 10 * bar->WheelScrollLines()) << "one notch: the system's lines";
    wheelToTheEnd(-1);
    EXPECT_EQ(offset(), 280);
    expectHeaderInView(3);
    // The panels follow their headers.
    EXPECT_EQ(panel(3)->y(), header(3)->y() + header(3)->height());
    // Over the gap between two groups the wheel turns too.
    testsupport::turnWheel(bar, {100, header(3)->y() + 2}, 1);
    EXPECT_EQ(offset(), 280 - 10 * bar->WheelScrollLines());
    wheelToTheEnd(1);
    EXPECT_EQ(offset(), 0);
    expectHeaderInView(0);
}

TEST_F(ScrollingTest, TheStripsArrowsPageAndThumbMoveTheGroups) {
    QScrollBar* strip = stripBar();
    ASSERT_NE(strip, nullptr);
    testsupport::mouseClick(strip, {8, strip->height() - 5});  // the arrow down
    EXPECT_EQ(offset(), 10);
    EXPECT_EQ(strip->value(), 1);
    testsupport::mouseClick(strip, {8, strip->height() - 25});  // below the thumb: a page
    EXPECT_EQ(offset(), 280) << "a page of 30 steps, held to the end";
    expectHeaderInView(3);
    testsupport::mouseClick(strip, {8, 5});  // the arrow up
    EXPECT_EQ(offset(), 270);

    // The groups follow the thumb while it is dragged.
    const QRect thumb = thumbOf(strip);
    testsupport::mousePress(strip, thumb.center());

    testsupport::mouseMove(strip, {thumb.center().x(), 0});
    EXPECT_EQ(offset(), 0);
    testsupport::mouseMove(strip, {thumb.center().x(), strip->height() - 1});
    EXPECT_EQ(offset(), 280);
    testsupport::mouseRelease(strip, {thumb.center().x(), strip->height() - 1});
    EXPECT_EQ(offset(), 280);
    EXPECT_EQ(strip->value(), 28);
    expectHeaderInView(3);
    // The wheel over the strip turns for it.
    testsupport::turnWheel(strip, {8, 150}, 1);
    EXPECT_EQ(offset(), 280 - 10 * bar->WheelScrollLines());
}

TEST_F(ScrollingTest, TheRangeFollowsCollapseAndExpandAndHoldsTheOffsetWithinIt) {
    wheelToTheEnd(-1);
    ASSERT_EQ(offset(), 280);
    bar->SetWindowState(0, Collapsed);  // 102 pixels less: 478 of groups
    EXPECT_EQ(range(), 17);
    EXPECT_EQ(offset(), 170);
    expectHeaderInView(3);
    bar->SetWindowState(1, Collapsed);
    bar->SetWindowState(2, Collapsed);  // 274 pixels fit
    EXPECT_TRUE(bar->tsbVertical()->isHidden());
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(header(1)->geometry(), QRect(10, 43 - 6, 191, 32));
    testsupport::turnWheel(bar, {100, 40}, -1);
    EXPECT_EQ(offset(), 0);
    for (int16_t g = 0; g < 3; ++g)
        bar->SetWindowState(g, Expanded);
    ASSERT_FALSE(bar->tsbVertical()->isHidden());
    EXPECT_EQ(range(), 28);
    EXPECT_EQ(offset(), 0);
    wheelToTheEnd(-1);
    EXPECT_EQ(offset(), 280);
}

TEST_F(ScrollingTest, ABarMadeTallEnoughShowsNoStripAndDoesNotScroll) {
    wheelToTheEnd(-1);
    ASSERT_EQ(offset(), 280);
    bar->resize(210, 600);
    EXPECT_TRUE(bar->tsbVertical()->isHidden());
    EXPECT_EQ(header(0)->x() + header(0)->width(), 210 - 9);
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(header(3)->y(), 3 * 145 - 6);
    testsupport::turnWheel(bar, {100, 40}, -1);
    testsupport::turnWheel(panel(3), {20, 20}, -2);
    EXPECT_EQ(offset(), 0);
}

}  // namespace
}  // namespace explorerbar::test
