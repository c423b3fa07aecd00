#pragma once
// Where the cell tool tip goes and how its text is laid out: nothing when the cell's text fits
// its column; otherwise a window laid over the cell from its top-left corner, at least as high
// as the row, as wide as the laid-out text plus margins, wrapped short of the screen's right
// edge and growing downward as the wrapped text needs.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

#include "gdi/types.h"

namespace grid {

// The cell under the pointer, in the figures the layout reads. Pixels of the grid's surface.
struct TipCell {
    QString text;  // as shown: formatted with the column's format text
    int32_t flags = 0;
    int32_t alignment = 0;        // DrawText alignment bits
    bool hasFormatImage = false;  // the cell's format names an image
    int32_t columnWidth = 0;
    bool firstPhysicalColumn = false;  // column index 0 (holds the row check box or image)
    int32_t colPos = 0;
    int32_t rowHeight = 0;
    int32_t cellLeft = 0;  // the column's left edge as shown
    int32_t rowTop = 0;
};

// The grid's figures and where its window lies on the screen.
struct TipMetrics {
    int32_t rowIndent = 0;
    int32_t imageWidth = 0;
    int32_t lineHeight = 0;  // one line of cell text
    int32_t minVerticalOffset = 2;
    int16_t expandRowImage = 0;
    bool allowWordWrap = false;
    QPoint gridOnScreen;  // the top-left corner of the grid's window
    int32_t screenWidth = 0;
};

// Text measuring in the cell's font: the bounding rectangle of the text laid out with the
// DrawText format in a rectangle from (0, 0) to (width, 0); and a single line's width.
using TipMeasure = std::function<gdi::RECT(QStringView text, int32_t width, uint32_t format)>;
using TipTextWidth = std::function<double(QStringView text)>;

struct TipPlacement {
    QRect window;        // screen pixels, outer size
    gdi::RECT drawRect;  // where the text is drawn in the tip
    uint32_t format = 0;
};

// nullopt when the text fits its cell (no tip).
std::optional<TipPlacement> LayOutToolTip(const TipCell& cell, const TipMetrics& metrics,
                                          const TipMeasure& measure, const TipTextWidth& width);

}  // namespace grid
