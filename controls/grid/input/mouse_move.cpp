// The grid's mouse moves: the hover position, hot and pressed headers, column and row sizing,
// drag selection with its auto-scroll, header dragging, and the pointer shapes.

#include "grid/input/mouse_basics.h"
#include "grid/input/mouse_handler.h"

namespace grid {

using namespace mouse;

// Neither the move's repaints nor its events' handlers end it: a gesture's positions that their
// changes made stale are forgotten, and the move is reported.
ax::AfterHost MouseHandler::MouseMove(int button, int shift, double x, double y) {
    forgetStalePositions();
    model_.clearRefusedColumnMove();
    if (model_.lastRow() >= 0) {
        const int32_t c = ColFromX(model_, geometry_, x);
        const int32_t r = RowFromY(model_, geometry_, y);
        if (c != model_.mouseColPos() || r != model_.mouseRow()) {
            if (env_.hideToolTip) env_.hideToolTip();
            model_.mouseOver(r, c);
            if (r != -1 && env_.hover) env_.hover(r, c);
        }
    }
    ax::AfterHost shown;
    if (settings_.AllowColumnSort || settings_.AllowColumnSwap || settings_.AllowColumnDrag) {
        shown = hoverHeaders(button, y);
        if (shown.gone()) return shown;
        forgetStalePositions();
    }
    int sizingPointer = 0;
    if (button & kLeft) {
        ax::AfterHost after;
        if (ResizeCol != -1 && ResizeRow == -1) {
            sizingPointer = kPointerSizeWE;
            after = sizeColumn(x, shown);
        } else if (ResizeRow != -1) {
            sizingPointer = kPointerSizeNS;
            shown |= sizeRow(y);
        } else if (model_.pressedRow() != -1) {
            after = dragSelect(shift, y, shown);
        } else if (!editor_.EditPending()) {
            shown |= dragHeader(x);
        }
        shown |= after;
        if (shown.gone()) return shown;
        forgetStalePositions();
    } else if (button == 0) {
        sizingPointer = choosePointer(x, y);
    }
    showHandPointer(sizingPointer);
    float fx = float(x);
    float fy = float(y);
    return shown | events_.MouseMove(button, shift, fx, fy);
}

bool MouseHandler::overHeaderBand(double y) const {
    return model_.mouseRow() == -1 && y >= 0 && y <= geometry_.HeaderBottom;
}

ax::AfterHost MouseHandler::hoverHeaders(int button, double y) {
    if (PressedHeaderCol != -1) {
        // The pressed header looks pressed only while the pointer is over it.
        const bool over = overHeaderBand(y) && model_.mouseColPos() == PressedHeaderCol;
        if (env_.drawHeader) env_.drawHeader(PressedHeaderCol, over ? 3 : 1);
        return {};
    }
    if (button != 0 || !settings_.AllowColumnHover || !env_.paint) return {};
    // Every full header repaint clears the hot header.
    int32_t& hot = env_.paint->HotHeader;
    if (overHeaderBand(y)) {
        if (model_.mouseColPos() == hot) return {};
        const ax::AfterHost shown = showHeaders();
        if (shown.gone()) return shown;
        if (model_.mouseColPos() != -1 && env_.drawHeader) env_.drawHeader(model_.mouseColPos(), 2);
        hot = model_.mouseColPos();
        return shown;
    }
    if (hot != -1) return showHeaders();
    return {};
}

ax::AfterHost MouseHandler::sizeColumn(double x, ax::AfterHost& shown) {
    const int32_t w = nearest(x - ResizeOriginX);
    if (w <= kDividerSlack) return {};
    const int32_t col = indexAt(ResizeCol);
    const GridColumn& column = model_.column(col);
    if (column.WidthPixels == w) return {};
    const int32_t moveControl = column.MoveControl;
    model_.resizeColumn(
        col, w, env_.pixelsToScaleUnits ? std::optional(env_.pixelsToScaleUnits(w)) : std::nullopt);
    shown = model_.DrawGrid();
    if (shown.gone()) return shown;
    const ax::AfterHost after = events_.ColumnSizeChanged(col, moveControl);
    if (after.gone()) return after;
    if (editor_.EditPending()) editor_.PositionEditor();
    return after;
}

ax::AfterHost MouseHandler::sizeRow(double y) {
    const int32_t h = nearest(y - ResizeOriginY);
    if (h <= model_.defaultRowHeight() || ResizeRow > model_.lastRow()) return {};
    if (!model_.resizeRow(ResizeRow, h)) return {};
    const ax::AfterHost shown = model_.DrawGrid();
    if (shown.gone()) return shown;
    if (editor_.EditPending()) editor_.PositionEditor();
    return shown;
}

ax::AfterHost MouseHandler::dragSelect(int shift, double y, ax::AfterHost& shown) {
    // Held above or below the grid, the selection scrolls on by itself (a window timer). Its
    // steps' events and repaints name no row: what they left ends nothing.
    if (DragSelecting && (y < 0 || y > geometry_.InnerHeight)) {
        if (env_.autoScroll) shown = env_.autoScroll(y < 0 ? 1 : 2);
        return shown.gone() ? shown : ax::AfterHost::AsItWas;
    }
    if (shift != 0 || !DragSelecting || model_.mouseRow() < 0) return {};
    // The first move back over the rows only ends the auto-scroll.
    if (env_.autoScrolled && env_.autoScrolled() != 0) {
        stopAutoScroll();
        return {};
    }
    int32_t from = -1;
    int32_t to = -1;
    model_.SelectRange(false, from, to);
    from =
        model_.settings().MultiSelect == lgSingleSelect ? model_.mouseRow() : model_.pressedRow();
    to = model_.mouseRow();
    model_.SelectRange(true, from, to);
    bool moved = false;
    ax::AfterHost answer =
        model_.SetRowCol(model_.mouseRow(), model_.mouseColPos(), false, true, &moved);
    if (answer.gone() || !moved) return answer;
    answer |= model_.events().SelectionChanged();
    if (answer.gone()) return answer;
    shown = model_.DrawGrid();
    return shown.gone() ? shown : answer;
}

// The dragged header follows the pointer over the headers repainted in their places.
ax::AfterHost MouseHandler::dragHeader(double x) {
    if (!settings_.AllowColumnSwap && !settings_.AllowColumnDrag) return {};
    int32_t& source = settings_.AllowColumnSwap ? SwapSourceCol : DragSourceCol;
    if (PressedHeaderCol >= 0 && source == -1) {
        source = PressedHeaderCol;
        dragStartLeft_ = model_.column(indexAt(source)).Left;
    }
    if (env_.paint) {
        env_.paint->SwapCol = SwapSourceCol;
        env_.paint->DragCol = DragSourceCol;
    }
    const ax::AfterHost shown = model_.DrawGrid();
    if (shown.gone()) return shown;
    // Rows the repaint's RequestRowData loaded may have moved the columns too.
    forgetStalePositions();
    if (source == -1) return shown;
    model_.placeColumn(indexAt(source), dragStartLeft_ + nearest(x) - mouseDownX_);
    if (env_.drawHeader) env_.drawHeader(source, 3);
    return shown;
}

// Over the header band a column divider gives the west-east pointer, over the rows a row
// divider the north-south one; the divider found is the one a press then drags.
int MouseHandler::choosePointer(double x, double y) {
    ResizeCol = -1;
    ResizeRow = -1;
    int chosen = 0;
    if (model_.mouseRow() == -1 && settings_.AllowColumnResizing) {
        double edge = geometry_.RowNumberWidth;
        for (int32_t p = 0; p <= model_.lastCol() && chosen == 0; ++p) {
            if (p > model_.settings().FreezeAtCol && p < geometry_.HScroll) continue;
            const GridColumn& column = model_.column(indexAt(p));
            if (!column.Visible) continue;
            edge += column.WidthPixels;
            if (edge - kDividerSlack < x && x < edge + kDividerSlack) {
                ResizeCol = p;
                ResizeOriginX = nearest(x - column.WidthPixels);
                chosen = kPointerSizeWE;
            }
        }
    } else if (model_.mouseRow() != -1 && settings_.AllowRowResizing) {
        double edge = geometry_.HeaderBottom;
        for (int32_t r = std::max(0, geometry_.VScroll); r <= model_.lastRow(); ++r) {
            if (!model_.rowAt(r).Visible) continue;
            const int32_t height = model_.rowHeight(r);
            edge += height;
            if (edge - kDividerSlack >= y) break;
            if (y < edge + kDividerSlack) {
                // The row above the divider is sized from its own height.
                ResizeRow = r;
                ResizeOriginY = nearest(y - height);
                chosen = kPointerSizeNS;
                break;
            }
        }
    }
    if (chosen != 0 && env_.pointer && env_.setPointer && env_.pointer() != chosen)
        env_.setPointer(chosen);
    return chosen;
}

// The hand over a hand cell; elsewhere the default, unless a sizing pointer is shown.
void MouseHandler::showHandPointer(int sizingPointer) {
    if (sizingPointer != 0 || !env_.pointer || !env_.setPointer) return;
    bool hand = false;
    if (model_.mouseRow() >= 0 && model_.mouseColPos() >= 0) {
        const GridCell& cell =
            model_.rowAt(model_.mouseRow()).Cells.at(size_t(indexAt(model_.mouseColPos())));
        hand = cell.FormatIndex >= 0 && model_.cellFormats().at(cell.FormatIndex).HandPointer;
    }
    if (hand && env_.hasMouseIcon && env_.hasMouseIcon()) {
        if (env_.pointer() != kPointerHand) env_.setPointer(kPointerHand);
    } else if (env_.pointer() != 0) {
        env_.setPointer(0);
    }
}

}  // namespace grid
