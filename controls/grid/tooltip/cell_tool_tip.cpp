/*
 * Waits on a timer of the grid's window, then draws a cell's whole text in a floating box.
 * ToolTipHover starts the wait, and pauseEnded checks the elapsed ticks and hands the cell then
 * under the mouse to ShowToolTip, which gathers the figures, lets LayOutToolTip decide on place
 * and format, and paints. tipWaiting_ marks a pending timer, so a further hover does not restart
 * the wait. mayShow is asked at both ends, because the cell or the edit state can change in
 * between.
 */
#include "grid/tooltip/cell_tool_tip.h"

#include "activex/picture_box.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "grid/paint/cell_text_format.h"
#include "grid/paint/primitives.h"
#include "grid/tooltip/tip_layout.h"
#include "runtime/clock.h"
#include "window/handle.h"
#include "window/layered.h"
#include "window/metrics.h"
#include "window/placement.h"
#include "window/timers.h"

namespace grid {

namespace {

// Names the timer on the grid's window; SetTimer and KillTimer must pass the same value to mean
// the same timer.
constexpr uintptr_t kToolTipTimer = 0x5454;
constexpr uint32_t kToolTipPauseMs = 1500;
constexpr uint32_t kToolTipBackColor = 0x80000018;

// The cell's font: its bold and italic, the face of its format (else the grid's) at the
// grid's size.
gdi::Font cellFont(const LedgerGrid& grid, const GridCell& cell) {
    gdi::Font font = grid.Font() ? grid.Font()->toGdiFont() : gdi::Font{};
    // Weight and slant come from the cell's flags alone and replace those of the grid's font.
    font.weight = IsFlagSet(cellflag::Bold, cell.Flags) ? gdi::FW_BOLD : gdi::FW_NORMAL;
    font.italic = IsFlagSet(cellflag::Italic, cell.Flags);
    font.underline = false;
    const FormatPool& formats = grid.model().cellFormats();
    // An index outside the pool, such as a negative one, means no format, and the grid's face
    // stays.
    if (cell.FormatIndex >= 0 && cell.FormatIndex < formats.size()) {
        const QString& face = formats.at(cell.FormatIndex).FontName;
        if (!face.isEmpty()) font.faceName = face;
    }
    return font;
}

}  // namespace

CellToolTip::CellToolTip(LedgerGrid& grid) : grid_(grid) {
    auto* tip = new ax::PictureBox(&grid, QStringLiteral("picToolTip"));
    tip->hide();
    tip->setAutoRedraw(true);
    tip->setBorderStyle(ax::vbFixedSingle);
    tip->setAppearance(ax::vbFlat);
    tip->setBackColor(kToolTipBackColor);
    tip->setForeColor(0);
    tip->setEnabled(false);
    tip->setFocusPolicy(Qt::NoFocus);
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    // The pointer resting on the cell stays the grid's: it passes through the tip.
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    wnd::SetWindowLong(tip, wnd::GWL_EXSTYLE, wnd::WS_EX_TOOLWINDOW);
    // As a desktop window the box can reach past the grid's edges, and its geometry is in screen
    // pixels.
    wnd::SetParent(tip, nullptr);
    tip->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    tip->setWindowFlag(Qt::WindowStaysOnTopHint);
    tip->setWindowFlag(Qt::WindowTransparentForInput);
    tip_ = tip;
}

CellToolTip::~CellToolTip() {
    // The timer's callback holds this object, so it must not outlive it.
    if (tipWaiting_) wnd::KillTimer(&grid_, kToolTipTimer);
    delete tip_.data();
}

ax::PictureBox* CellToolTip::picToolTip() const {
    return tip_.data();
}

bool CellToolTip::mayShow(int32_t row, int32_t colPos) const {
    const GridModel& model = grid_.model();
    // The checks run in this order because columnAt and rowAt below need a position already known
    // to exist.
    if (!IsValidCell(row, colPos) || grid_.EditPending()) return false;
    if (row > model.lastRow() || !model.hasColumnPosition(colPos)) return false;
    // colPos is the place where the column is shown, col its index in the model; cells are stored
    // by index.
    const int32_t col = model.columnAt(colPos);
    if (model.column(col).DataType == lgBoolean) return false;
    return !model.rowAt(row).Cells.at(size_t(col)).Text.isEmpty();
}

void CellToolTip::ToolTipHover(int32_t row, int32_t colPos) {
    // With a wait begun at 0 ms, a hover at 900 ms changes nothing and the wait still ends at
    // 1500.
    if (!grid_.look().AutoToolTips || tipWaiting_) return;
    if (!mayShow(row, colPos)) return;
    tipWaiting_ = true;
    tipStartTick_ = rt::GetTickCount();
    waitFor(kToolTipPauseMs);
}

void CellToolTip::waitFor(uint32_t ms) {
    wnd::SetTimer(&grid_, kToolTipTimer, ms,
                  [this](wnd::HWND, uint32_t, uintptr_t, uint32_t) { pauseEnded(); });
}

void CellToolTip::cancel() {
    if (!tipWaiting_) return;
    wnd::KillTimer(&grid_, kToolTipTimer);
    tipWaiting_ = false;
}

void CellToolTip::pauseEnded() {
    // The tick count decides: a timer that came early waits out the rest.
    const uint32_t waited = rt::GetTickCount() - tipStartTick_;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is
    // 512 ms. A timer firing at 1490 ms is set again for 10.
    if (waited < kToolTipPauseMs) {
        waitFor(kToolTipPauseMs - waited);
        return;
    }
    // Stopped and marked idle before showing, so the timer cannot repeat and the next hover can
    // start a wait.
    wnd::KillTimer(&grid_, kToolTipTimer);
    tipWaiting_ = false;
    // The tip is for the cell under the pointer now, not the one that started the pause.
    ShowToolTip(grid_.model().mouseRow(), grid_.model().mouseColPos());
}

void CellToolTip::hide() {
    if (tip_) tip_->hide();
}

void CellToolTip::ShowToolTip(int32_t row, int32_t colPos) {
    // Returning here leaves a visible tip as it is; past this point the old tip is hidden first,
    // so a refused or fitting cell ends with none.
    if (row == -1 || !tip_) return;
    hide();
    if (!mayShow(row, colPos)) return;
    GridModel& model = grid_.model();
    grid_.interaction().sync();
    const HitGeometry& geometry = grid_.interaction().geometry();
    const int32_t col = model.columnAt(colPos);
    const GridColumn& column = model.column(col);
    const GridCell& cell = model.rowAt(row).Cells.at(size_t(col));

    gdi::DC& dc = grid_.hDC();
    const gdi::Font font = cellFont(grid_, cell);
    // The grid's own DC is borrowed for measuring, so its former font must be put back before any
    // return below.
    const gdi::Font former = dc.SelectObject(font);
    const TipMeasure measure = [&dc](QStringView text, int32_t width, uint32_t format) {
        gdi::RECT r{0, 0, width, 0};
        // DT_CALCRECT only grows or shrinks r to the text's bounds and paints nothing.
        DrawString(dc, text, r, format | gdi::DT_CALCRECT, 0);
        return r;
    };
    const TipTextWidth textWidth = [&dc](QStringView text) {
        return double(gdi::GetTextExtentPoint32(dc, text).cx);
    };

    TipCell tipCell;
    // The same formatted text is measured here and drawn at the end, so the window matches what it
    // holds.
    tipCell.text = FormatCellText(cell.Text, column.Format);
    tipCell.flags = cell.Flags;
    tipCell.alignment = cell.Alignment;
    tipCell.hasFormatImage = cell.FormatIndex >= 0 &&
                             cell.FormatIndex < model.cellFormats().size() &&
                             model.cellFormats().at(cell.FormatIndex).Image != 0;
    tipCell.columnWidth = column.WidthPixels;
    // Goes by model index, not by shown place, which is passed separately as colPos.
    tipCell.firstPhysicalColumn = col == 0;
    tipCell.colPos = colPos;
    tipCell.rowHeight = model.rowHeight(row);
    gdi::RECT edges;
    ColumnLeft(model, geometry, colPos, edges);
    tipCell.cellLeft = edges.left;
    tipCell.rowTop = RowTop(model, geometry, row, -1);

    TipMetrics metrics;
    const GridMetrics& figures = grid_.paintState().Metrics;
    metrics.rowIndent = figures.TextLeft;
    metrics.imageWidth = figures.ImageWidth;
    // Read while the cell's font is selected, so this is the height of a line in that font.
    metrics.lineHeight = gdi::GetTextExtentPoint32(dc, u"ABCDWXYZ").cy;
    metrics.minVerticalOffset = grid_.look().verticalOffset();
    metrics.expandRowImage = grid_.look().ExpandRowImage;
    metrics.allowWordWrap = model.settings().AllowWordWrap;
    metrics.gridOnScreen = wnd::GetWindowRect(&grid_).topLeft();
    metrics.screenWidth = wnd::GetSystemMetrics(wnd::SM_CXSCREEN);

    const std::optional<TipPlacement> placement =
        LayOutToolTip(tipCell, metrics, measure, textWidth);
    dc.SelectObject(former);
    if (!placement) return;

    tip_->setGeometry(placement->window);
    tip_->show();
    tip_->Cls();
    gdi::DC& tipDc = tip_->hDC();
    tipDc.SelectObject(font);
    tipDc.SetTextColor(0);
    tipDc.SetBkMode(gdi::TRANSPARENT);
    // A copy, because DrawString takes a rectangle it may change and the placement is const.
    gdi::RECT drawRect = placement->drawRect;
    DrawString(tipDc, tipCell.text, drawRect, placement->format, 0);
    tip_->update();
}

}  // namespace grid
