// The expand and collapse animation, stepped by a manual clock.

#include <gtest/gtest.h>

#include <vector>

#include "bar_fixture.h"
#include "testsupport/case_name.h"
#include "testsupport/events.h"

namespace explorerbar::test {
namespace {

// Checks how a panel slides when its group collapses or expands, and how a slide ends when
// something cuts into it. The fixture sets the speed to Fast and adds two groups of one item each;
// SetWindowState starts a slide, and each advance of the clock by kAnimationInterval runs one tick
// of it. ticks() plays the slide to its end and returns the heights it passed through. The later
// tests build their own bar, for speeds whose step comes out as 0 and for no animation at all.
class AnimationTest : public ::testing::Test {
  protected:
    AnimationTest() {
        bar->setAnimation(int32_t(Animations::Fast));
        bar->AddNormalGroup(QStringLiteral("Animated"));
        bar->AddItem(0, QStringLiteral("one item"));  // a 30-pixel panel
        bar->AddNormalGroup(QStringLiteral("Below"));
        bar->AddItem(1, QStringLiteral("x"));
    }

    // The panel's height after each tick until the animation ends (-1: hidden).
    std::vector<int> ticks() {
        std::vector<int> heights;
        // The cap of 20 keeps an animation that never ends from hanging the run; a Fast slide over
        // 30 pixels needs four ticks.
        while (f.bar->AnimationRunning() && heights.size() < 20) {
            clock.advance(ExplorerBar::kAnimationInterval);
            heights.push_back(f.panel(0)->isHidden() ? -1 : f.panel(0)->height());
        }
        return heights;
    }

    // Members are built in this order and destroyed in reverse, so the stepped clock is there
    // before the bar is made and outlives it.
    testsupport::SteppedClock clock;
    BarFixture f;
    ExplorerBar* bar = f.bar;
};

TEST_F(AnimationTest, FastPanelShrinksNinePixelsATickThenHides) {
    ASSERT_EQ(f.panel(0)->height(), 30);
    EXPECT_TRUE(bar->SetWindowState(0, Collapsed));
    EXPECT_TRUE(bar->AnimationRunning());
    // Fast is 3 and the step three times that: 30 - 9 = 21, then 12, then 3. The next step would
    // pass zero, so the panel is hidden instead.
    EXPECT_EQ(ticks(), (std::vector<int>{21, 12, 3, -1}));
    EXPECT_EQ(bar->AnimatingGroup(), -1);
    // The stack starts at -6, a header is 32 pixels high and the gap is 11; the hidden panel takes
    // no room, which gives 37.
    EXPECT_EQ(f.header(1)->y(), 32 + 11 - 6);
}

TEST_F(AnimationTest, FastPanelGrowsFromNothingToItsFullHeight) {
    bar->SetWindowState(0, Collapsed);
    ticks();
    EXPECT_TRUE(bar->SetWindowState(0, Expanded));
    // The panel is shown at once but with no height; the first 9 pixels come with the first tick.
    EXPECT_EQ(f.panel(0)->height(), 0);
    // The last step is cut short: 27 + 9 = 36 would overshoot the full 30.
    EXPECT_EQ(ticks(), (std::vector<int>{9, 18, 27, 30}));
    EXPECT_EQ(f.header(1)->y(), 32 + 30 + 11 - 6);
}

TEST_F(AnimationTest, GroupsBelowMoveAlongKeepingTheirGap) {
    bar->SetWindowState(0, Collapsed);
    clock.advance(ExplorerBar::kAnimationInterval);
    const QRect panel = f.panel(0)->geometry();
    EXPECT_EQ(panel.height(), 21);
    // QRect::bottom() is the last row inside the rectangle, so the 1 leads to the first row below
    // the panel, and 11 is the gap.
    EXPECT_EQ(f.header(1)->y(), panel.bottom() + 1 + 11);
    EXPECT_EQ(f.panel(1)->y(), f.header(1)->y() + 32);
}

TEST_F(AnimationTest, RefreshWaitsForTheAnimation) {
    bar->SetWindowState(0, Collapsed);
    // The group is added while group 0 still slides: its header box exists but stays hidden until
    // the animation is over.
    bar->AddNormalGroup(QStringLiteral("Added meanwhile"));
    EXPECT_TRUE(f.header(2)->isHidden());
    ticks();
    EXPECT_FALSE(f.header(2)->isHidden());
}

TEST_F(AnimationTest, SetWindowStateEndsARunningAnimationAndHoldsOnReturn) {
    // Each call comes one tick into the animation the call before started; the animation it
    // cuts leaves its panel in its final state: hidden after a collapse, whole after an expand.
    struct Step {
        int16_t group;
        int32_t state;
        int16_t cutGroup;
        int cutPanel;  // -1: hidden
    };
    // Collapsing 1 cuts the collapse of 0, expanding 0 cuts the collapse of 1, and expanding 1
    // cuts the expansion of 0, whose panel must jump to its full 30 pixels.
    const Step steps[] = {{1, Collapsed, 0, -1}, {0, Expanded, 1, -1}, {1, Expanded, 0, 30}};
    bar->SetWindowState(0, Collapsed);
    for (const Step& s : steps) {
        clock.advance(ExplorerBar::kAnimationInterval);
        ASSERT_TRUE(bar->AnimationRunning());
        EXPECT_TRUE(bar->SetWindowState(s.group, s.state));
        // The new state is readable as soon as the call returns, though the panel has yet to
        // slide.
        EXPECT_EQ(bar->GetWindowState(s.group), s.state) << s.group;
        const ax::PictureBox* cut = f.panel(s.cutGroup);
        EXPECT_EQ(cut->isHidden() ? -1 : cut->height(), s.cutPanel) << s.cutGroup;
        EXPECT_EQ(bar->AnimatingGroup(), s.group);
    }
    // A group that does not exist is refused, and the expansion of group 1 still runs to its end
    // afterwards.
    EXPECT_FALSE(bar->SetWindowState(7, Collapsed));
    ticks();
    EXPECT_FALSE(f.panel(1)->isHidden());
    EXPECT_EQ(f.panel(1)->height(), 30);
}

TEST_F(AnimationTest, WithoutFadeTheSlidingPanelKeepsItsColours) {
    bar->setUseAlphaBlend(false);
    const QRgb before = f.panel(0)->Image().pixel(3, 3);
    bar->SetWindowState(0, Collapsed);
    clock.advance(ExplorerBar::kAnimationInterval);
    EXPECT_EQ(f.panel(0)->Image().pixel(3, 3), before);
    // Switched on in mid-slide: the setting is read as the animation goes, so the very next tick
    // already fades.
    bar->setUseAlphaBlend(true);
    clock.advance(ExplorerBar::kAnimationInterval);
    EXPECT_NE(f.panel(0)->Image().pixel(3, 3), before);  // fading towards the background
}

TEST_F(AnimationTest, DeletingTheAnimatedGroupEndsTheAnimation) {
    bar->SetWindowState(1, Collapsed);
    // The running animation refers to group 1 by its index, which names nothing once the group is
    // gone; it has to end and AnimatingGroup go back to -1.
    bar->DeleteGroup(1);
    ticks();
    EXPECT_FALSE(bar->AnimationRunning());
    EXPECT_EQ(bar->AnimatingGroup(), -1);
}

TEST_F(AnimationTest, SpeedSetToNoneMidwayEndsTheAnimation) {
    bar->SetWindowState(0, Collapsed);
    clock.advance(ExplorerBar::kAnimationInterval);
    // None makes the step 0 while the panel is partly closed. The next tick must finish the
    // collapse, since moving by 0 would never get there.
    bar->setAnimation(int32_t(Animations::None));
    clock.advance(ExplorerBar::kAnimationInterval);
    EXPECT_FALSE(bar->AnimationRunning());
    EXPECT_TRUE(f.panel(0)->isHidden());
}

// A speed whose step does not fit the step's 16 bits (a multiple of 65536 wraps to 0), given
// directly, late-bound or from saved settings: the group opens and closes, at once.
enum class SpeedGiven { Directly, LateBound, FromTheBag };
struct StepLessSpeed {
    SpeedGiven given;
    int32_t speed;
};

class ExplorerBarStepLessSpeed : public ::testing::TestWithParam<StepLessSpeed> {};

// The speed itself is kept whole, so it differs from None, yet its step is 0: 3 * 65536 * 3 is 9 *
// 65536, and -65536 * 3 is -196608, both multiples of 65536. One tick must therefore be enough in
// either direction.
TEST_P(ExplorerBarStepLessSpeed, CollapsesAndExpandsWithoutFailing) {
    testsupport::SteppedClock clock;
    BarFixture f;
    const auto [given, speed] = GetParam();
    switch (given) {
        case SpeedGiven::Directly:
            f.bar->setAnimation(speed);
            break;
        case SpeedGiven::LateBound:
            f.bar->setProperty(QStringLiteral("Animation"), speed);
            break;
        // Loading works the step out again from the stored speed, apart from the setter, so this
        // way needs its own cases.
        case SpeedGiven::FromTheBag: {
            ax::PropertyBag bag;
            bag.WriteProperty(QStringLiteral("Animation"), speed);
            f.bar->ReadProperties(bag);
            break;
        }
    }
    ASSERT_EQ(f.bar->Animation(), speed);
    f.bar->AddNormalGroup(QStringLiteral("A"));
    f.bar->AddItem(0, QStringLiteral("item"));
    EXPECT_TRUE(f.bar->SetWindowState(0, Collapsed));
    clock.advance(ExplorerBar::kAnimationInterval);
    EXPECT_FALSE(f.bar->AnimationRunning());
    EXPECT_TRUE(f.panel(0)->isHidden());
    EXPECT_TRUE(f.bar->SetWindowState(0, Expanded));
    clock.advance(ExplorerBar::kAnimationInterval);
    EXPECT_FALSE(f.bar->AnimationRunning());
    EXPECT_FALSE(f.panel(0)->isHidden());
    EXPECT_EQ(f.panel(0)->height(), 30);
}

std::string speedCaseName(const ::testing::TestParamInfo<StepLessSpeed>& test) {
    // Indexed by SpeedGiven, so the order must follow that enumeration.
    const char* ways[] = {"Directly", "LateBound", "FromTheBag"};
    return ways[static_cast<int>(test.param.given)] +
           testsupport::caseName(std::to_string(test.param.speed));
}

INSTANTIATE_TEST_SUITE_P(Speeds, ExplorerBarStepLessSpeed,
                         ::testing::Values(StepLessSpeed{SpeedGiven::Directly, 65536},
                                           StepLessSpeed{SpeedGiven::LateBound, 65536},
                                           StepLessSpeed{SpeedGiven::FromTheBag, 65536},
                                           StepLessSpeed{SpeedGiven::Directly, 3 * 65536},
                                           StepLessSpeed{SpeedGiven::FromTheBag, -65536}),
                         speedCaseName);

TEST(ExplorerBarNoAnimation, CollapsesAndExpandsAtOnce) {
    BarFixture f;
    f.bar->setAnimation(int32_t(Animations::None));
    f.bar->AddNormalGroup(QStringLiteral("A"));
    f.bar->AddItem(0, QStringLiteral("item"));
    // No clock is stepped here: the panel must be hidden or whole when the call returns.
    EXPECT_TRUE(f.bar->SetWindowState(0, Collapsed));
    EXPECT_FALSE(f.bar->AnimationRunning());
    EXPECT_TRUE(f.panel(0)->isHidden());
    // A repaint lays the groups out anew and must not bring the collapsed panel back.
    f.bar->Refresh();
    EXPECT_TRUE(f.panel(0)->isHidden());
    EXPECT_TRUE(f.bar->SetWindowState(0, Expanded));
    EXPECT_FALSE(f.panel(0)->isHidden());
    EXPECT_EQ(f.panel(0)->height(), 30);
}

}  // namespace
}  // namespace explorerbar::test
