#pragma once
// What each look paints for a button in a given state: the colours handed to the background
// and content stages, the twelve edge colours of the rectangular and slanted shapes, the
// corner pixels, the frame of round and custom shapes and the focus mark. The painters run
// the stages in order with these figures.

#include <array>
#include <cstdint>
#include <vector>

#include "gdi/color.h"

namespace buttons {

using gdi::COLORREF;
constexpr int32_t kNoColour = -1;  // an edge segment that is not drawn

// The state of a button as the looks read it; colours already RGB.
struct ButtonFacts {
    int style = 0;
    int shape = 0;
    int mode = 0;
    bool value = false;
    bool enabled = true;
    bool pressed = false;  // the Pressed bit
    bool hovered = false;  // the Hovered bit
    bool focusShown = false;
    bool heldDown = false;
    bool hoverTracking = false;
    bool showFocusRect = true;
    bool designMode = false;
    int gradientMode = 0;
    int width = 0;   // W
    int height = 0;  // H
    int contentLeft = 0;
    int contentRight = 0;
    COLORREF face = 0, shadow = 0, hoverFace = 0, light = 0;
    COLORREF gradientRgb = 0;  // GradientColor
    COLORREF foreRgb = 0;      // ForeColor
    COLORREF containerRgb = 0;

    bool pressedLook() const { return pressed && hovered; }
    bool checkedOrHeld() const { return value || (heldDown && mode > 0); }
    // The draw state the background stage starts with.
    int baseDrawState() const { return pressedLook() ? 2 : focusShown ? 1 : 0; }
};

struct PixelSet {
    int x, y;
    COLORREF colour;
};

struct LookPlan {
    bool paints = true;  // false for the look that paints nothing
    // Background stage
    int32_t background = 0;  // face colour handed to the background stage
    int32_t gradientEnd = kNoColour;
    // Content stage
    int32_t textColour = kNoColour;
    bool pressOffset = false;
    bool etched = false;
    bool captionColourForHover = false;  // the Macintosh look shows textColour while hovered
    // Edges (shapes 0 to 3)
    bool drawEdges = false;
    bool dottedOuter = false;
    std::array<int32_t, 13> edges{};  // 1 to 12 used; kNoColour leaves a segment out
    std::vector<PixelSet> cornerPixels;
    // Round and custom shapes: the frame colour (edges[12]) or none (stage lowered to 1)
    bool lowerStage = false;
    // sb_hover at design time: a dotted ellipse outline for the round shapes
    bool dottedEllipse = false;
    COLORREF dottedColour = 0;
    // Focus mark
    bool drawFocus = false;
    int32_t focusColour = kNoColour;
    bool focusAsLines = false;
    bool focusAroundContent = false;
    int drawState = 0;  // q after the look's own rules
};

LookPlan PlanLook(const ButtonFacts& facts);

}  // namespace buttons
