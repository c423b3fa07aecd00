/*
 * Checks PlanLook, which turns the facts about a button into the colours and flags of its look
 * without painting anything. Cases take a ButtonFacts from facts(), set the state they are about
 * and compare the plan with fixed colours or with shades of the same face colour. Several plan the
 * same facts twice, once per state, because what matters is whether two states look alike or
 * differ. Colours are COLORREF values with blue in the high byte, and -1 in an edge slot means
 * that no colour is set there.
 */
#include <gtest/gtest.h>

#include "buttons/button_colors.h"
#include "buttons/button_enums.h"
#include "buttons/look_plan.h"

using namespace buttons;

namespace {

// Gives an enabled, idle button of 120 x 36 on a container of its own colour. The face colours are
// derived for the given style, so expectations have to start from f.face and not from 0xC8D0D4.
ButtonFacts facts(int style, int shape = sb_Rectangular) {
    ButtonFacts f;
    f.style = style;
    f.shape = shape;
    f.width = 120;
    f.height = 36;
    f.contentRight = 120;
    const FaceColors c = DeriveFaceColors(style, 0xC8D0D4, 0xC8D0D4);
    f.face = c.face;
    f.shadow = c.shadow;
    f.hoverFace = c.hoverFace;
    f.light = c.light;
    f.foreRgb = 0;
    f.containerRgb = 0xC8D0D4;
    return f;
}

// Both ends are included. Slots 1 to 4 are the inner ring, 5 to 8 the middle one and 9 to 12 the
// outer one; slot 0 is not compared here.
std::vector<int32_t> edges(const LookPlan& p, int from, int to) {
    return std::vector<int32_t>(p.edges.begin() + from, p.edges.begin() + to + 1);
}

}  // namespace

TEST(PlanXP, FocusWithoutShowFocusRectFallsBackToTheNormalEdges) {
    ButtonFacts f = facts(sb_XP);
    const LookPlan normal = PlanLook(f);
    f.focusShown = true;
    f.showFocusRect = false;
    const LookPlan focused = PlanLook(f);
    EXPECT_EQ(focused.drawState, 0);
    EXPECT_EQ(edges(focused, 1, 12), edges(normal, 1, 12));
    EXPECT_EQ(normal.edges[1], int32_t(Shade(f.face, -10, true)));
    EXPECT_EQ(normal.edges[12], 0x733C00);
    EXPECT_FALSE(normal.drawFocus);

    // With the focus rectangle allowed, the same focused button gets a blue inner and middle ring.
    f.showFocusRect = true;
    EXPECT_EQ(edges(PlanLook(f), 1, 8),
              (std::vector<int32_t>{0xF0D1B5, 0xF7D7BD, 0xF0D1B5, 0xE7AE8C, 0xE7AE8C, 0xFFDFBF,
                                    0xE7AE8C, 0xEF826B}));
}

TEST(PlanXP, HoverShowsTheHotEdgesAndPressingTheDarkOnes) {
    ButtonFacts f = facts(sb_XP);
    f.hovered = true;
    const LookPlan hot = PlanLook(f);
    EXPECT_EQ(hot.drawState, 3);
    EXPECT_EQ(hot.edges[1], 0x6BCBFF);
    EXPECT_EQ(hot.edges[8], 0x0096E7);

    // hovered stays set, so this also checks that the pressed look wins over the hot one: state 2,
    // not 3.
    f.pressed = true;
    const LookPlan pressed = PlanLook(f);
    EXPECT_EQ(pressed.drawState, 2);
    EXPECT_EQ(pressed.edges[3], int32_t(f.face));
    EXPECT_EQ(pressed.edges[2], int32_t(Shade(f.face, -24, true)));
    EXPECT_EQ(pressed.background, int32_t(f.shadow));  // no gradient: the shadow face
}

TEST(PlanXP, DisabledHasNoInnerRingsAndAShadedBorder) {
    ButtonFacts f = facts(sb_XP);
    f.enabled = false;
    const LookPlan p = PlanLook(f);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(p.edges[size_t(i)], kNoColour) << i;
    EXPECT_EQ(p.edges[9], int32_t(Shade(f.face, -84, true)));
    // The text is shaded from the disabled background, not from the face, so the two steps of -24
    // and -104 build on each other.
    const COLORREF G = Shade(f.face, -24, true);
    EXPECT_EQ(p.background, int32_t(G));
    EXPECT_EQ(p.textColour, int32_t(Shade(G, -104, true)));
}

TEST(PlanXP, GradientEndIsTheLightenedGradientColour) {
    ButtonFacts f = facts(sb_XP);
    f.gradientMode = sb_Bottom2Top;
    f.gradientRgb = 0xFFFFFF;
    // The end colour takes the same step of 48 that lightens the XP face, so both ends of the
    // gradient are lightened alike.
    EXPECT_EQ(PlanLook(f).gradientEnd, int32_t(Shade(0xFFFFFF, 48, true)));
}

TEST(PlanXP, RoundShapesOnlyFrameWhenFocusedOrHovered) {
    ButtonFacts f = facts(sb_XP, sb_Round3D);
    EXPECT_TRUE(PlanLook(f).lowerStage);
    f.focusShown = true;
    EXPECT_EQ(PlanLook(f).edges[12], 0xEF826B);
    // focusShown is still set here, so the hover colour has to replace the focus colour in slot
    // 12.
    f.hoverTracking = true;
    EXPECT_EQ(PlanLook(f).edges[12], 0x0096E7);
    EXPECT_FALSE(PlanLook(f).drawEdges);
}

TEST(PlanClassic, W31NeverShowsADistinctFocusedState) {
    ButtonFacts f = facts(sb_w31);
    const LookPlan normal = PlanLook(f);
    f.focusShown = true;
    const LookPlan focused = PlanLook(f);
    EXPECT_EQ(normal.drawState, 1);
    EXPECT_EQ(edges(normal, 1, 12), edges(focused, 1, 12));
    // A checked button is the state that does change the edges, which shows that the comparison
    // above is not between two empty plans.
    f.value = true;
    f.mode = sb_CheckBox;
    EXPECT_EQ(PlanLook(f).edges[1], 0x808080);  // sunken
}

TEST(PlanClassic, JavaUncheckedCheckButtonLooksLikeACommandButton) {
    ButtonFacts command = facts(sb_Java);
    ButtonFacts check = command;
    check.mode = sb_CheckBox;
    // The unchecked check button has a state number of its own, 3, yet its twelve edges have to
    // equal those of the command button.
    EXPECT_EQ(PlanLook(check).drawState, 3);
    EXPECT_EQ(edges(PlanLook(check), 1, 12), edges(PlanLook(command), 1, 12));
    EXPECT_FALSE(PlanLook(command).pressOffset);
    EXPECT_EQ(PlanLook(command).focusColour, 0xCC9999);
}

TEST(PlanClassic, MacintoshHeldCheckButtonKeepsTheNormalLookUntilReleased) {
    ButtonFacts f = facts(sb_Macintosh);
    f.mode = sb_CheckBox;
    // While the button is held, value is still False and the plan stays at state 0; the sunken
    // look comes with the new value, not with the press.
    f.heldDown = true;
    const LookPlan held = PlanLook(f);
    EXPECT_EQ(held.drawState, 0);
    EXPECT_EQ(held.edges[1], 0xFFFFFF);
    f.heldDown = false;
    f.value = true;
    const LookPlan checked = PlanLook(f);
    EXPECT_EQ(checked.drawState, 2);
    EXPECT_EQ(checked.edges[1], int32_t(Shade(0x808080, -32)));
}

TEST(PlanClassic, W95PressedButtonSinksItsMiddleRing) {
    ButtonFacts f = facts(sb_w95);
    f.pressed = f.hovered = true;
    const LookPlan p = PlanLook(f);
    // The middle ring is grey in its last two slots only, and the inner ring is not drawn at all.
    EXPECT_EQ(edges(p, 5, 8), (std::vector<int32_t>{-1, -1, 0x808080, 0x808080}));
    EXPECT_EQ(edges(p, 1, 4), (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(edges(p, 9, 12), (std::vector<int32_t>{0xFFFFFF, 0xFFFFFF, 0, 0}));
}

TEST(PlanClassic, HoverLookShowsNoEdgesWhileIdleAndRunning) {
    ButtonFacts f = facts(sb_hover);
    EXPECT_EQ(edges(PlanLook(f), 1, 12), std::vector<int32_t>(12, -1));
    // In design mode the otherwise invisible button gets a dotted outline, shaded from the
    // container's colour, so that it can be found on the form.
    f.designMode = true;
    const LookPlan design = PlanLook(f);
    EXPECT_EQ(design.edges[9], int32_t(Shade(0xC8D0D4, -64)));
    EXPECT_TRUE(design.dottedOuter);
}

TEST(PlanLook, StyleEightAndUnknownStylesPaintNothing) {
    EXPECT_FALSE(PlanLook(facts(kStyleNone)).paints);
    // 12 stands for a style outside the known range, which a loaded property bag can hold.
    EXPECT_FALSE(PlanLook(facts(12)).paints);
}
