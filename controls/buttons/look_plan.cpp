/*
 * Turns the facts about a button into a LookPlan, a plain record of colours, flags and corner
 * pixels. PlanLook picks planXP or planClassic by style, and neither paints anything. planClassic
 * chooses the face colour, then lets classicEdges fill the edge rings for rectangular and slanted
 * shapes, and settles the focus mark last. That order counts, because classicEdges may replace the
 * face colour the focus mark is shaded from.
 */
#include "buttons/look_plan.h"

#include <algorithm>

#include "buttons/button_colors.h"
#include "buttons/button_enums.h"

namespace buttons {

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGrey = 0x808080;
constexpr int32_t kBlack = 0x000000;

// Sets the two left/top entries and the two right/bottom entries of a ring (1 inner,
// 5 middle, 9 outer).
void ring(LookPlan& p, size_t first, int32_t leftTop, int32_t rightBottom) {
    p.edges[first] = p.edges[first + 1] = leftTop;
    p.edges[first + 2] = p.edges[first + 3] = rightBottom;
}

// Relies on the three diagonal shapes having consecutive values.
bool slanted(int shape) {
    return shape >= sb_LeftDiagonal && shape <= sb_FullDiagonal;
}

int32_t sh(COLORREF c, int amount) {
    return int32_t(Shade(c, amount, true));
}

LookPlan planXP(const ButtonFacts& f) {
    LookPlan p;
    int q = f.baseDrawState();
    const bool checkMode = f.mode > 0;
    const COLORREF F = checkMode && f.value ? f.light : f.face;
    COLORREF G = F;
    // The pressed shade is used only without a gradient, and then wins over the disabled one. The
    // edges below are shaded from F, so they do not follow this change.
    if (!checkMode) {
        if (f.pressedLook() && f.gradientMode == 0)
            G = f.shadow;
        else if (!f.enabled)
            G = Shade(F, -24, true);
    }
    p.background = int32_t(G);
    // The disabled text is a darker shade of the background just chosen, not of the face.
    p.textColour = f.enabled ? kNoColour : sh(G, -104);
    if (f.shape < sb_CustomFlat)
        p.gradientEnd = f.gradientMode != 0 ? sh(f.gradientRgb, 48) : int32_t(G);
    p.pressOffset = f.value;
    p.etched = true;

    if (f.shape >= sb_Round3D) {  // no edges and no focus mark: only the frame
        if (f.focusShown && !f.hoverTracking)
            p.edges[12] = 0xEF826B;
        else if (f.hoverTracking)
            p.edges[12] = 0x0096E7;
        else
            p.lowerStage = true;
        p.drawState = q;
        return p;
    }

    int32_t K;
    if (f.enabled) {
        // The final q picks the edge set: 0 and 2 are shaded from F, 1 and 3 are fixed colours.
        // Hovering without a press overrides focus, and a focus state falls back to 0 when the
        // focus rectangle is turned off.
        if (f.checkedOrHeld()) q = f.focusShown ? 1 : 2;
        if (f.hovered && !f.pressed)
            q = 3;
        else if (q == 1 && !f.showFocusRect)
            q = 0;
        // Rows 0 and 2 are placeholders that keep q usable as the index. The last colours of rows
        // 1 and 3 are the frame colours used above for round and custom shapes.
        static constexpr std::array<std::array<int32_t, 8>, 4> fixed{{
            {},
            {0xF0D1B5, 0xF7D7BD, 0xF0D1B5, 0xE7AE8C, 0xE7AE8C, 0xFFDFBF, 0xE7AE8C, 0xEF826B},
            {},
            {0x6BCBFF, 0x8CDBFF, 0x6BCBFF, 0x31B2FF, 0x31B2FF, 0xA6E9FF, 0x31B2FF, 0x0096E7},
        }};
        if (q == 0) {
            const int amounts[8] = {-10, 10, -24, -32, -5, 16, -36, -48};
            for (size_t i = 0; i < 8; ++i)
                p.edges[i + 1] = sh(F, amounts[i]);
        } else if (q == 2) {
            const int amounts[8] = {-22, -24, 0, 10, -32, -32, 5, 16};
            // An amount of 0 must bypass sh, which is not neutral at 0: a green of 0x80 reads as
            // 128.5 and would come back as 0x81.
            for (size_t i = 0; i < 8; ++i)
                p.edges[i + 1] = amounts[i] == 0 ? int32_t(F) : sh(F, amounts[i]);
        } else {
            std::copy(fixed[size_t(q)].begin(), fixed[size_t(q)].end(), p.edges.begin() + 1);
        }
        K = 0x733C00;
    } else {
        std::fill(p.edges.begin() + 1, p.edges.begin() + 9, kNoColour);
        K = sh(F, -84);
    }
    ring(p, 9, K, K);
    p.drawEdges = true;
    const int W = f.width, H = f.height;
    // Dots are set only beside a straight side; a slant moves contentLeft away from 0 or
    // contentRight away from the width.
    if (f.contentLeft == 0)
        p.cornerPixels.insert(p.cornerPixels.end(), {{1, H - 2, COLORREF(K)}, {1, 1, COLORREF(K)}});
    if (W == f.contentRight)
        p.cornerPixels.insert(p.cornerPixels.end(),
                              {{W - 2, H - 2, COLORREF(K)}, {W - 2, 1, COLORREF(K)}});
    p.drawState = q;
    return p;
}

// The edge colours of the classic looks for the rectangular and slanted shapes; F is the
// face the look painted. Returns the draw state after the look's own rules.
int classicEdges(const ButtonFacts& f, COLORREF& F, LookPlan& p) {
    int q = f.baseDrawState();
    const bool held = f.checkedOrHeld();
    switch (f.style) {
        case sb_w95: {
            // Held buttons get a state of their own, which drops the inner ring and reverses the
            // outer one to black over white.
            if (held) q = 3;
            // For a button that is pressed but not held, E is the face colour, so edges drawn with
            // it blend into the face.
            const int32_t E = f.pressedLook() && !held ? int32_t(F) : 0xE9E9E9;
            if (q == 1) ring(p, 1, E, kGrey);
            if (q == 0) ring(p, 5, E, kGrey);
            if (q == 1) ring(p, 5, kWhite, kBlack);
            if (q == 2) ring(p, 5, kNoColour, kGrey);
            if (q == 3) ring(p, 5, kNoColour, E);
            if (held)
                ring(p, 9, kBlack, kWhite);
            else
                ring(p, 9, f.focusShown ? kBlack : kWhite, kBlack);
            break;
        }
        case sb_w31:
            // State 0 is raised to 1, so a resting button still gets its raised edges. State 2
            // swaps grey and white, which makes the button look sunken.
            q = held ? 2 : std::max(q, 1);
            ring(p, 1, q == 2 ? kGrey : kWhite, q == 2 ? kWhite : kGrey);
            ring(p, 5, q == 2 ? kGrey : kWhite, q == 2 ? kWhite : kGrey);
            ring(p, 9, kBlack, kBlack);
            break;
        case sb_Flat:
        case sb_hover:
            // A resting hover button has no edges at run time; in design mode it gets an outline
            // so that it can be seen.
            if (f.style == sb_hover && !f.hovered && !held) {
                if (f.designMode) {
                    COLORREF outline = Shade(f.containerRgb, -64);
                    // A dark container would give a black outline: 0x404040 shaded by -64 is 0 in
                    // every channel, and white is used instead.
                    if (outline == 0) outline = kWhite;
                    ring(p, 9, int32_t(outline), int32_t(outline));
                }
                break;
            }
            q = held ? 2 : std::max(q, 1);
            ring(p, 9, q == 2 ? kGrey : kWhite, q == 2 ? kWhite : kGrey);
            break;
        case sb_Netscape: {
            q = held || f.pressedLook() ? 1 : 0;
            // Red is 223 + 8 = 231, while green and blue read as 223.87 and round to 232, hence
            // the unequal bytes.
            constexpr int32_t L = 0xE8E8E7;  // Shade(&HDFDFDF, +8)
            ring(p, 5, q == 1 ? kGrey : L, q == 1 ? L : kGrey);
            ring(p, 9, q == 1 ? kGrey : L, q == 1 ? L : kGrey);
            break;
        }
        case sb_Java: {
            constexpr int32_t D = 0x676766;  // Shade(&H808080, -26)
            if (f.mode == sb_CommandButton)
                q = std::max(q, 1);
            else
                q = f.value || f.heldDown ? 2 : 3;
            if (!f.enabled && f.mode == sb_CommandButton) {
                // The inner and middle rings take the face colour, so a disabled command button
                // shows only its dark outer ring.
                std::fill(p.edges.begin() + 1, p.edges.begin() + 9, int32_t(F));
                ring(p, 9, D, D);
            } else {
                // Dark inside white at the right and bottom gives an etched border; state 2 loses
                // the white line at the left and top.
                ring(p, 5, q == 2 ? int32_t(F) : kWhite, D);
                ring(p, 9, D, kWhite);
            }
            break;
        }
        case sb_Macintosh: {
            if (held) q = f.value ? 2 : 0;
            int32_t w = kWhite, hi = sh(F, 31), lo = sh(F, -64);
            if (q == 2) {
                const COLORREF g = f.gradientMode != 0 ? f.face : kGrey;
                // Changes the caller's face colour too. The background is already stored by then,
                // so this affects the corner pixels here and the focus colour shaded later.
                F = g;
                w = int32_t(Shade(g, -32));
                hi = int32_t(Shade(g, -64));
                lo = int32_t(Shade(g, -16));
            }
            ring(p, 1, w, int32_t(F));
            ring(p, 5, hi, lo);
            ring(p, 9, kBlack, kBlack);
            const int W = f.width, H = f.height;
            const COLORREF c = F;
            if (f.contentLeft == 0)
                p.cornerPixels.insert(p.cornerPixels.end(), {{3, 3, COLORREF(w)},
                                                             {1, H - 3, c},
                                                             {2, 2, COLORREF(hi)},
                                                             {1, H - 2, 0},
                                                             {1, 1, 0}});
            if (W == f.contentRight)
                p.cornerPixels.insert(p.cornerPixels.end(), {{W - 4, H - 4, c},
                                                             {W - 3, 1, c},
                                                             {W - 3, H - 3, COLORREF(lo)},
                                                             {W - 2, H - 2, 0},
                                                             {W - 2, 1, 0}});
            break;
        }
        default:
            break;
    }
    return q;
}

LookPlan planClassic(const ButtonFacts& f) {
    LookPlan p;
    // Clears all entries first, because classicEdges sets only the rings a state needs.
    std::fill(p.edges.begin(), p.edges.end(), kNoColour);
    const bool command = f.mode == sb_CommandButton;
    const bool checked = f.mode > 0 && f.value;
    const bool pressedCommand = command && f.pressedLook();

    // checked needs a mode above 0 and pressedCommand needs the command mode, so at most one of
    // them applies. Looks other than Java and Macintosh keep their face while pressed.
    COLORREF F = checked ? f.light : f.face;
    if (f.style == sb_Java && pressedCommand) F = f.shadow;
    if (f.style == sb_Macintosh && pressedCommand) F = f.gradientMode != 0 ? f.face : f.shadow;

    p.background = int32_t(F);
    p.gradientEnd = int32_t(f.gradientRgb);
    if (f.style == sb_Macintosh)
        p.gradientEnd =
            f.value || f.gradientMode == 0 ? int32_t(F) : int32_t(Shade(f.gradientRgb, 31));

    int32_t caption = f.enabled || command ? kNoColour : kGrey;
    if (f.style == sb_Java) caption = f.enabled ? kGrey : 0x717170;
    if (f.style == sb_Macintosh) {
        // A pressed or checked button writes its caption in the face colour. A disabled one that
        // is neither keeps the colour chosen above.
        if (pressedCommand || checked)
            caption = !f.enabled && checked ? sh(F, -32) : int32_t(f.face);
        else if (f.enabled)
            caption = int32_t(f.foreRgb);
        p.captionColourForHover = true;
    }
    p.textColour = caption;
    p.pressOffset = f.style == sb_Java ? false : f.value;
    p.etched = f.style == sb_Java ? true : f.mode > 0;

    if (f.shape <= sb_FullDiagonal) {
        // F is passed by reference and may come back changed, so background and caption must be
        // settled before this call.
        p.drawState = classicEdges(f, F, p);
        p.drawEdges = true;
        p.dottedOuter = f.style == sb_hover && f.designMode;
    } else {
        p.drawState = f.baseDrawState();
    }
    if (f.style == sb_hover && f.designMode && f.shape >= sb_Round3D && f.shape <= sb_RoundFlat) {
        p.dottedEllipse = true;
        p.dottedColour = Shade(f.containerRgb, -32);
    }

    // A round flat button that is hovered or pressed, and both custom shapes, get a black last
    // edge entry instead of the lower stage.
    if (f.shape < sb_RoundFlat || (f.shape == sb_RoundFlat && !f.hoverTracking && !f.pressedLook()))
        p.lowerStage = true;
    else
        p.edges[12] = kBlack;

    p.drawFocus = true;
    p.focusAsLines = f.value;
    // A starting value only: the shape rules below may replace it, and the hover, Java and
    // Macintosh looks override both.
    p.focusColour = caption;
    if (f.shape <= sb_FullDiagonal) {
        if (f.checkedOrHeld())
            p.focusColour = kBlack;
        else if (slanted(f.shape))
            p.focusColour = int32_t(Shade(F, -48));
    }
    // Covers the consecutive values 1 to 6, which leaves out rectangles and the two custom shapes.
    const bool roundOrSlanted = f.shape >= sb_LeftDiagonal && f.shape <= sb_RoundFlat;
    switch (f.style) {
        case sb_hover:
            p.focusColour =
                roundOrSlanted && !checked ? int32_t(Shade(f.containerRgb, -32)) : kBlack;
            break;
        case sb_Java:
            p.focusColour = 0xCC9999;
            p.focusAsLines = true;
            p.focusAroundContent = true;
            break;
        case sb_Macintosh:
            if (command && roundOrSlanted)
                p.focusColour = int32_t(Shade(F, -64));
            else if (checked)
                p.focusColour = int32_t(Shade(kGrey, -32));
            else
                p.focusColour = kBlack;
            p.focusAroundContent = true;
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

// A style without a look, such as kStyleNone, still yields a plan, but with paints false, so
// callers must test that flag first.
LookPlan PlanLook(const ButtonFacts& facts) {
    switch (facts.style) {
        case sb_XP:
            return planXP(facts);
        case sb_w95:
        case sb_w31:
        case sb_Java:
        case sb_Flat:
        case sb_hover:
        case sb_Netscape:
        case sb_Macintosh:
            return planClassic(facts);
        default: {
            LookPlan none;
            none.paints = false;
            return none;
        }
    }
}

}  // namespace buttons
