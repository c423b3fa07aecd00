#pragma once
// The grid's layout figures, shared by the painter, hit testing and editing: row check box
// and image offsets, the header text height, the caption bar and the header band. All in
// pixels of the drawing surface.

#include <cstdint>

namespace grid {

struct GridMetrics {
    int32_t TextFlags = 0;  // DrawText bits added to every text (word ellipsis)
    int32_t CheckBoxSize = 0;
    bool HasImages = false;
    int32_t ImageHeight = 0;
    int32_t ImageWidth = 0;
    int32_t ImageLeft = 0;  // row image offset from the first column's left edge
    int32_t TextLeft = 0;   // text offset from the first column's left edge
    int32_t HeaderBottom = 0;
    int32_t HeaderTextHeight = 0;  // height of "ABCDWXYZ" in the header font
    int32_t CaptionHeight = 0;
};

// What the metric computation reads besides the fonts.
struct MetricsInput {
    int32_t previousRowHeight = 0;  // the default row height before this run
    bool rowCheckBoxes = false;
    bool hasImageList = false;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    bool anyRowImage = false;
    int32_t headerTextHeight = 0;  // measured in the header font
    bool hasCaption = false;
    bool columnHeaders = true;
    int32_t columnHeaderLines = 1;
    bool columnHeaderSmall = false;
    int32_t minRowHeightPixels = 0;  // MinRowHeight converted from the scale units
    int32_t minVerticalOffset = 2;
    bool displayEllipsis = true;
};

struct MetricsResult {
    GridMetrics metrics;
    int32_t defaultRowHeight = 0;
};

// Caption bar plus header row for a header text height h.
int32_t HeaderBottomFor(int32_t h, int32_t captionHeight, bool columnHeaders, int32_t lines,
                        bool small);

MetricsResult ComputeMetrics(const MetricsInput& in);

}  // namespace grid
