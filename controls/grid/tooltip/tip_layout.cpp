/*
 * Decides whether a cell's text is cut off and, if so, computes the tip's window, text area and
 * draw format. It is arithmetic on the passed figures and measuring callbacks, with no window or
 * state of its own. The fit test comes first, and only a text that fails it is measured for the
 * tip, then once more when the screen's edge is too near.
 */
#include "grid/tooltip/tip_layout.h"

#include "gdi/text.h"
#include "grid/model/grid_types.h"
#include "runtime/convert.h"

namespace grid {

namespace {

int32_t nearest(double value) {
    return int32_t(rt::roundHalfEven(value));
}

}  // namespace

std::optional<TipPlacement> LayOutToolTip(const TipCell& cell, const TipMetrics& metrics,
                                          const TipMeasure& measure, const TipTextWidth& width) {
    int32_t pad = int16_t(nearest(width(u"ABCDWXYZ") / 14));
    const int32_t vpad = 2 * metrics.minVerticalOffset + 2;
    const int32_t rowH = cell.rowHeight;
    int32_t want = nearest(width(cell.text));

    int32_t avail = cell.columnWidth;
    if (cell.firstPhysicalColumn && metrics.rowIndent >= 4) avail -= metrics.rowIndent;
    if (want < avail) want = avail;
    avail -= pad;
    if (cell.hasFormatImage) avail -= metrics.imageWidth;

    bool fits = false;
    if ((cell.flags & cellflag::WordWrap) && metrics.allowWordWrap) {
        if (rowH > metrics.lineHeight + vpad && metrics.expandRowImage > 0)
            avail -= pad + metrics.imageWidth;
        avail -= 2;
        gdi::RECT r = measure(cell.text, cell.columnWidth, gdi::DT_WORDBREAK);
        r.right += pad;
        fits = r.bottom + vpad <= rowH && r.right <= avail;
    } else {
        gdi::RECT r = measure(cell.text, cell.columnWidth, gdi::DT_SINGLELINE);
        r.right += pad;
        fits = r.right <= avail;
    }
    if (fits) return std::nullopt;

    pad *= 2;
    gdi::RECT r = measure(cell.text, want, gdi::DT_WORDBREAK);
    const int32_t room = metrics.screenWidth - (metrics.gridOnScreen.x() + cell.cellLeft);
    bool rewrapped = false;
    // With a screen of 420, the grid at 200 and the cell at 100, room is 120; a doubled pad of 6
    // wraps the text at 114.
    if (room < want) {
        want = room - pad;
        r = measure(cell.text, want, gdi::DT_WORDBREAK);
        rewrapped = true;
    }
    r.left = cell.colPos == 0 ? 2 : -1;
    r.top -= 1;
    r.right += pad + 3;
    // With a vpad of 6, a 13 high text in a 19 high row gives 19, and a 26 high one gives 32.
    r.bottom = r.bottom < rowH ? rowH : r.bottom + vpad;

    TipPlacement placement;
    placement.window =
        QRect(metrics.gridOnScreen + QPoint(cell.cellLeft, cell.rowTop), QSize(r.right, r.bottom));
    placement.drawRect = gdi::RECT{r.left + 3, r.top, r.right - 6, r.bottom};
    // DT_SINGLELINE would put wrapped or broken text on one line, so the cell's alignment is
    // dropped here.
    if (cell.text.contains(QLatin1Char('\r')) || rewrapped)
        placement.format = gdi::DT_WORDBREAK;
    else
        placement.format = uint32_t(cell.alignment) | gdi::DT_WORDBREAK | gdi::DT_SINGLELINE;
    return placement;
}

}  // namespace grid
