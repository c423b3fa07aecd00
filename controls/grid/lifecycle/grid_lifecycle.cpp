// LedgerGrid's life cycle outside the property bag: placed anew, made ready after its
// settings are in, resized, and its end.

#include "grid/hook/focus_commit.h"
#include "grid/input/grid_interaction.h"
#include "grid/ledger_grid.h"
#include "grid/tooltip/cell_tool_tip.h"
#include "window/cursor.h"

namespace grid {

// A new grid takes the container's font for its cells and headers; every other setting is
// the member default (which differs from the bag's default for AllowColumnResizing, True, and
// ShowRowNumbersVary, False).
void LedgerGrid::UserControl_InitProperties() {
    const ax::FontRef ambient = Ambient().Font;
    const ax::FontRef font = ambient ? ambient->clone() : ax::Font::createDefault();
    setFont(font);
    setFontHeader(font->clone());
    ApplyTheme();
    setBackColor(look_.BackColorBkg);
    setBorderStyle(ax::vbFixedSingle);
    // A grid created by a running program, not loaded from a window's settings, is made
    // ready the same way, so it scrolls, tracks the pointer and commits like a loaded one.
    prepare();
}

void LedgerGrid::prepare() {
    // A host may load its rows in the RequestRowData of the empty grid's paint: the grid is
    // made ready all the same.
    if (model_.Clear().gone()) return;
    CalcMetrics();
    DrawCaption();
    // Only in the running application: a grid in a designer has no hook and no scroll bars.
    if (!Ambient().UserMode) return;
    // Placed anew and then loaded, a grid is made ready twice: its window keeps one hook.
    if (!interaction_->hook().isHooked(this)) interaction_->installHook();
    focusCommit_->start();
    scrollBars_.Setup(this);
    if (const auto hand = wnd::LoadCursor(wnd::IDC_HAND); hand && !hand->image.isNull())
        setMouseIcon(gdi::Picture::fromImage(hand->image, gdi::PICTYPE_ICON));
}

void LedgerGrid::UserControl_Resize() {
    // Only a running grid, whose scroll bars are attached, keeps its place when resized.
    if (!scrollBars_.window()) return;
    if (model_.currentRow() >= 0)
        scrollBars_.SBSetValue(1, model_.currentRow());
    else if (model_.lastRow() >= 0)
        scrollBars_.SBSetValue(1, 0);
    nothingFollows(model_.Refresh());
}

// The tip floats in a window of its own: it goes when the grid's window does.
void LedgerGrid::UserControl_Hide() {
    toolTip_->cancel();
    toolTip_->hide();
}

// Runs from the destructor, so pending events are not let run here (a handler could reach
// the half-destroyed grid); instead everything that could still call into the grid later is
// stopped: painting, the tool-tip pause, the focus watch, the scroll bars with their
// auto-scroll timer and the window hooks. Queued events for the grid die with it; the tip
// window goes with its owner right after.
void LedgerGrid::terminate() {
    paintState_.PaintBusy = true;
    model_.stopDrawing();
    toolTip_->cancel();
    toolTip_->hide();
    focusCommit_.reset();
    scrollBars_.SBDetach();
    interaction_->hook().HookTerminate();
}

}  // namespace grid
