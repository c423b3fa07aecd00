#pragma once
// The grid's cell tool tip: when the pointer rests 1500 ms on a cell whose text does not fit,
// the whole text shows in the floating window picToolTip laid over the cell, in the cell's
// font. The pause runs on a window timer of the grid (so the grid may go away during it); a
// request to cancel applies only to a pause that is running.

#include <QPointer>
#include <cstdint>

namespace ax {
class PictureBox;
}

namespace grid {

class LedgerGrid;

class CellToolTip {
  public:
    // Creates picToolTip: a tool window of the desktop, hidden, never taking the focus.
    explicit CellToolTip(LedgerGrid& grid);
    // Ends a running pause and destroys picToolTip.
    ~CellToolTip();
    CellToolTip(const CellToolTip&) = delete;
    CellToolTip& operator=(const CellToolTip&) = delete;

    ax::PictureBox* picToolTip() const;
    bool TipWaiting() const { return tipWaiting_; }
    uint32_t TipStartTick() const { return tipStartTick_; }

    // Starts the pause for the cell at (row position, column position), unless one runs, tool
    // tips are off, an edit is open or the cell shows no text; at its end the tip shows for
    // the cell under the pointer then.
    void ToolTipHover(int32_t row, int32_t colPos);
    // Measures, places, draws and shows the tip for a cell, or leaves it hidden when the
    // text fits.
    void ShowToolTip(int32_t row, int32_t colPos);
    // Ends a running pause without a tip; with no pause running there is nothing to cancel.
    void cancel();
    void hide();

  private:
    bool mayShow(int32_t row, int32_t colPos) const;
    // (Re)starts the pause's timer.
    void waitFor(uint32_t ms);
    void pauseEnded();

    LedgerGrid& grid_;
    QPointer<ax::PictureBox> tip_;
    bool tipWaiting_ = false;
    uint32_t tipStartTick_ = 0;
};

}  // namespace grid
