// LedgerGrid's painting, metrics, themes, scroll bars and locale query.

#include "activex/raise_event.h"
#include "gdi/image_list.h"
#include "gdi/text.h"
#include "grid/layout/fit_text.h"
#include "grid/layout/grid_metrics.h"
#include "grid/ledger_grid.h"
#include "grid/model/scale_units.h"
#include "grid/paint/theme_colors.h"
#include "regional/locale_info.h"
#include "runtime/doevents.h"
#include "runtime/error.h"
#include "window/placement.h"

namespace grid {

namespace {

const QString kMeasureText = QStringLiteral("ABCDWXYZ");

int32_t textHeight(gdi::DC& dc, const gdi::Font& font) {
    const gdi::Font old = dc.SelectObject(font);
    const int32_t h = gdi::GetTextExtentPoint32(dc, kMeasureText).cy;
    dc.SelectObject(old);
    return h;
}

}  // namespace

PaintServices LedgerGrid::paintServices() {
    return {[this] { return VisibleWidth(); }, [this] { return VisibleHeight(); },
            [this] { return VisibleRowCount(); }};
}

// Pending events run before a paint the user can see (so a paint that one of them asks for is
// dropped by the guard): a long run of repaints keeps the program answering. Not while drawing
// is off or the grid is not shown: nothing is drawn then, and input and timers run in the
// middle of a window being built or a list being filled would only slow them down. The
// runtime never runs them inside a window's own paint event. What one of them changed of the
// rows is painted as it stands. The answer, with what RequestRowData's handlers left (a host
// loads more rows there), tells the caller that its positions may be stale.
ax::AfterHost LedgerGrid::DrawGrid(bool redraw, bool hideFocus) {
    if (paintState_.PaintBusy) return {};
    paintState_.PaintBusy = true;
    const ax::AfterHost pending = redraw && isVisible() ? DoEvents() : ax::AfterHost::AsItWas;
    if (pending.gone()) return pending;
    model_.paintAsked(redraw);
    std::optional<int32_t> request;
    if (redraw) {
        request = PaintGrid(hideFocus);
        interaction_->followEdit();
    }
    paintState_.PaintBusy = false;
    if (!request) return pending;
    return pending | ax::raiseEvent(*this, &LedgerGrid::RequestRowData, *request);
}

void LedgerGrid::takeFonts() {
    if (Font()) look_.Font = Font()->toGdiFont();
    look_.FontHeader = fontHeader_ ? fontHeader_->toGdiFont() : look_.Font;
}

std::optional<int32_t> LedgerGrid::PaintGrid(bool hideFocus) {
    takeFonts();
    try {
        surface().setBackColor(look_.BackColorBkg);
    } catch (const rt::RuntimeError&) {
        Cls();
    }
    const PaintServices services = paintServices();
    GridPainter painter(hDC(), model_, look_, paintState_, scrollBars_, services);
    const std::optional<int32_t> request = painter.Paint(hideFocus);
    surface().Refresh();
    return request;
}

void LedgerGrid::DrawCaption() {
    const PaintServices services = paintServices();
    GridPainter(hDC(), model_, look_, paintState_, scrollBars_, services).DrawCaption();
    surface().Refresh();
}

int32_t LedgerGrid::DrawHeaders(bool singleLine) {
    const PaintServices services = paintServices();
    const int32_t right = GridPainter(hDC(), model_, look_, paintState_, scrollBars_, services)
                              .DrawHeaders(singleLine);
    surface().Refresh();
    return right;
}

void LedgerGrid::DrawHeader(int32_t position, int32_t state, bool singleLine, bool rowNumberCell) {
    const PaintServices services = paintServices();
    GridPainter(hDC(), model_, look_, paintState_, scrollBars_, services)
        .DrawHeader(position, state, singleLine, rowNumberCell);
    surface().Refresh();
}

void LedgerGrid::CalcMetrics() {
    takeFonts();
    if (Font()) model_.setSetting(&GridSettings::FontName, Font()->Name());
    MetricsInput in;
    in.previousRowHeight = model_.defaultRowHeight();
    in.rowCheckBoxes = look_.RowCheckBoxes;
    if (look_.ImageList) {
        in.hasImageList = true;
        in.imageWidth = look_.ImageList->ImageWidth();
        in.imageHeight = look_.ImageList->ImageHeight();
        for (int32_t r = 0; r <= model_.lastRow() && !in.anyRowImage; ++r)
            in.anyRowImage = model_.record(r).Image != 0;
    }
    in.headerTextHeight = textHeight(hDC(), look_.FontHeader);
    in.hasCaption = !model_.settings().Caption.isEmpty();
    in.columnHeaders = look_.ColumnHeaders;
    in.columnHeaderLines = look_.ColumnHeaderLines;
    in.columnHeaderSmall = look_.ColumnHeaderSmall;
    in.minRowHeightPixels = scaleToPixelsX(look_.MinRowHeight, model_.settings().ScaleUnits);
    in.minVerticalOffset = look_.verticalOffset();
    in.displayEllipsis = look_.DisplayEllipsis;
    const MetricsResult result = ComputeMetrics(in);
    paintState_.Metrics = result.metrics;
    model_.setDefaultRowHeight(result.defaultRowHeight);
}

void LedgerGrid::SetScrollBars() {
    ScrollLayout layout;
    const QRect client = wnd::GetClientRect(this);
    layout.innerWidth = client.width();
    layout.innerHeight = client.height();
    layout.headerHeight = paintState_.Metrics.HeaderBottom;
    layout.fontTextHeight = textHeight(hDC(), look_.Font);
    scrollBars_.SetScrollBars(layout);
}

int32_t LedgerGrid::SBGetValue(int32_t bar) {
    return scrollBars_.SBGetValue(bar);
}

void LedgerGrid::SBSetValue(int32_t bar, int32_t value) {
    scrollBars_.SBSetValue(bar, value);
}

int32_t LedgerGrid::VisibleWidth() {
    if (!model_.drawEnabled()) SetScrollBars();
    return scrollBars_.VisibleWidth(width(), BorderStyle() == 1, paintState_.RowNumberWidth);
}

int32_t LedgerGrid::VisibleWidthBesideVerticalBar() {
    return scrollBars_.VisibleWidth(width(), BorderStyle() == 1, paintState_.RowNumberWidth, true);
}

int32_t LedgerGrid::VisibleHeight() {
    if (!model_.drawEnabled()) SetScrollBars();
    return scrollBars_.VisibleHeight(height(), BorderStyle() == 1);
}

int32_t LedgerGrid::VisibleRowCount() const {
    return grid::VisibleRowCount(surface().pixelSize().height(), paintState_.Metrics.HeaderBottom,
                                 BorderStyle() == 1, model_.defaultRowHeight());
}

std::optional<int32_t> LedgerGrid::MeasureRowHeight(int32_t row) {
    if (!model_.settings().AllowWordWrap) return std::nullopt;
    if (row < 0 || row > model_.lastRow()) rt::raise(rt::err::SubscriptOutOfRange);
    const GridRow& r = model_.rowAt(row);
    takeFonts();
    gdi::DC& dc = hDC();
    const gdi::Font old = dc.SelectObject(look_.Font);
    int32_t tallest = 0;
    for (int32_t c = 0; c <= model_.lastCol() && size_t(c) < r.Cells.size(); ++c) {
        const GridCell& cell = r.Cells[size_t(c)];
        const int32_t width = model_.column(c).WidthPixels;
        const bool wraps = IsFlagSet(cellflag::WordWrap, cell.Flags);
        // Measured at the width the cell painter breaks the text in: 3 pixels in from each side,
        // with its flags (a word the ellipsis cuts stays on its line).
        gdi::RECT rect = wraps ? gdi::RECT{0, 2, width - 6, 0} : gdi::RECT{0, 0, width, 0};
        gdi::DrawText(dc, cell.Text, rect,
                      gdi::DT_CALCRECT | gdi::DT_NOPREFIX |
                          uint32_t(paintState_.Metrics.TextFlags) |
                          (wraps ? gdi::DT_WORDBREAK : 0u));
        tallest = std::max(tallest, rect.bottom);
    }
    dc.SelectObject(old);
    const int32_t oneLine = model_.defaultRowHeight() - 2 * look_.verticalOffset() - 2;
    return AutoRowPixelHeight(tallest, oneLine, look_.MaxLineCount, look_.verticalOffset());
}

void LedgerGrid::ApplyTheme() {
    ThemeColors c{look_.ThemeCustomColorFrom,
                  look_.ThemeCustomColorTo,
                  look_.BackColorBkg,
                  uint32_t(model_.settings().BackColor),
                  uint32_t(model_.settings().ForeColor),
                  look_.BackColorSel,
                  look_.ForeColorSel,
                  look_.FocusRectColor,
                  look_.GridColor};
    const int32_t theme = look_.ThemeColor == Autodetect ? DetectTheme() : look_.ThemeColor;
    SetDefaultThemeColor(theme, look_.FocusRowHighlightStyle, c);
    look_.ThemeCustomColorFrom = c.ThemeCustomColorFrom;
    look_.ThemeCustomColorTo = c.ThemeCustomColorTo;
    look_.BackColorBkg = c.BackColorBkg;
    model_.setSetting(&GridSettings::BackColor, int32_t(c.BackColor));
    model_.setSetting(&GridSettings::ForeColor, int32_t(c.ForeColor));
    look_.BackColorSel = c.BackColorSel;
    look_.ForeColorSel = c.ForeColorSel;
    look_.FocusRectColor = c.FocusRectColor;
    look_.GridColor = c.GridColor;
}

// A locale item of the user's locale (the regional settings in use), by the system's item
// number; "" for an item not offered.
QString LedgerGrid::GetInfo(int32_t lInfo) const {
    return regional::GetLocaleInfo(uint32_t(lInfo));
}

}  // namespace grid
