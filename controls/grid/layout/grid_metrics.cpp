#include "grid/layout/grid_metrics.h"

#include <algorithm>
#include <cstdint>

#include "runtime/convert.h"

namespace grid {

namespace {
constexpr int32_t kWordEllipsis = 0x40000;
}

int32_t HeaderBottomFor(int32_t h, int32_t captionHeight, bool columnHeaders, int32_t lines,
                        bool small) {
    if (!columnHeaders) return captionHeight;
    const int32_t extra = small ? int32_t(rt::roundHalfEven(h * double(lines) / 3.0)) : h * lines;
    return extra + h + captionHeight;
}

MetricsResult ComputeMetrics(const MetricsInput& in) {
    MetricsResult out;
    GridMetrics& m = out.metrics;
    // The box follows the row height of the previous run: a new height reaches it one run
    // later.
    m.CheckBoxSize = in.previousRowHeight > 16 ? 16 : in.previousRowHeight - 4;
    m.ImageLeft = in.rowCheckBoxes ? m.CheckBoxSize + 2 : 3;
    m.TextLeft = m.ImageLeft;
    m.HasImages = in.hasImageList;
    if (in.hasImageList) {
        m.ImageHeight = in.imageHeight;
        m.ImageWidth = in.imageWidth;
        if (in.anyRowImage) m.TextLeft += m.ImageWidth + 2;
    }
    m.HeaderTextHeight = in.headerTextHeight;
    m.CaptionHeight = in.hasCaption ? int32_t(rt::roundHalfEven(1.5 * in.headerTextHeight)) : 0;
    m.HeaderBottom = HeaderBottomFor(in.headerTextHeight, m.CaptionHeight, in.columnHeaders,
                                     in.columnHeaderLines, in.columnHeaderSmall);
    int32_t row = in.minRowHeightPixels;
    if (row < m.HeaderTextHeight) row = m.HeaderTextHeight;
    // Computed wide: an absurd offset makes the tallest row an int holds, not a wrapped one.
    out.defaultRowHeight = int32_t(std::clamp<int64_t>(
        int64_t(row) + 2 * int64_t(in.minVerticalOffset) + 2, INT32_MIN, INT32_MAX));
    m.TextFlags = in.displayEllipsis ? kWordEllipsis : 0;
    return out;
}

}  // namespace grid
