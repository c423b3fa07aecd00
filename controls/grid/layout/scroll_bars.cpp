/*
 * Drives the grid's two scroll bars through the window system's scroll calls and runs the timed
 * scrolling of a drag selection. Positions, ranges and pages live in the window and are read back
 * through info() on demand; the object itself keeps the window pointer, the flat or plain mode,
 * the style, the wanted visibility and the scrolling direction. SetScrollBars derives ranges and
 * visibility from the model's rows and columns. AutoScroll takes one step at once and leaves the
 * rest to a window timer, and since each step runs host handlers, its answer is checked before any
 * member is touched again.
 */
#include "grid/layout/scroll_bars.h"

#include "grid/input/grid_navigation.h"
#include "grid/model/grid_model.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/units.h"
#include "window/metrics.h"
#include "window/timers.h"

namespace grid {

namespace {

constexpr uintptr_t kAutoScrollTimer = 0x4C47;  // the grid's only window timer
constexpr uint32_t kAutoScrollMs = 25;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t nearest(double value) {
    return int32_t(rt::roundHalfEven(value));
}

}  // namespace

int32_t VisibleRowCount(int32_t heightPx, int32_t headerBottom, bool singleBorder,
                        int32_t defaultRowHeight) {
    // No row height exists before the first metric computation: no row fits yet.
    if (defaultRowHeight <= 0) return 0;
    // A single border costs 4 pixels. A height of 254 with a 20-pixel header leaves 230, and 230 /
    // 20 = 11.5 rounds to 12, so a partly shown row can count as visible.
    const int32_t room = heightPx - headerBottom - (singleBorder ? 4 : 0);
    return nearest(double(room) / defaultRowHeight);
}

// The timer's callback holds a raw this, so it must not outlive the object. window_ is a QPointer
// and is already null if the widget was destroyed first.
GridScrollBars::~GridScrollBars() {
    if (window_) wnd::KillTimer(window_, kAutoScrollTimer);
}

// Without a window the default-constructed values come back, so the getters still answer.
wnd::SCROLLINFO GridScrollBars::info(int32_t bar, uint32_t mask) const {
    wnd::SCROLLINFO si;
    si.fMask = mask;
    if (window_) wnd::GetScrollInfo(window_, bar, si);
    return si;
}

void GridScrollBars::writeInfo(int32_t bar, const wnd::SCROLLINFO& si) {
    if (window_) wnd::SetScrollInfo(window_, bar, si, true);
}

// Detaching must come first, while window_ still names the old window whose timer and flat bars
// are to be released.
void GridScrollBars::SBSetWindow(QWidget* window) {
    SBDetach();
    window_ = window;
    SBAttach();
}

void GridScrollBars::Setup(QWidget* window) {
    SBSetWindow(window);
    // Has an effect only if attaching left the bars flat; SBSetStyle ignores plain ones.
    SBSetStyle(1);
    setSBLargeChange(0, 5);
    setSBLargeChange(1, 5);
    SBSetMin(1, 0);
    SBSetMin(0, 0);
}

// Bars become plain when there is no window, when flat bars cannot be initialized or when the
// regular style is chosen. Otherwise the remembered style is written to the newly attached window.
void GridScrollBars::SBAttach() {
    const bool flat = window_ && wnd::InitializeFlatSB(window_);
    if (!flat || ScrollBarStyle == Style_Regular)
        plainScrollBars_ = true;
    else
        SBSetStyle(flatBarStyle_);
}

void GridScrollBars::SBDetach() {
    if (!window_) return;
    wnd::KillTimer(window_, kAutoScrollTimer);
    if (!plainScrollBars_) wnd::UninitializeFlatSB(window_);
    // Cleared last, because both calls above need the window.
    window_ = nullptr;
}

// The style is remembered even without a window, so that a later SBAttach can apply it. On plain
// bars the call changes nothing, not even the remembered value.
void GridScrollBars::SBSetStyle(int32_t style) {
    if (plainScrollBars_) return;
    if (window_) {
        if (ScrollBars == Scroll_Horizontal || ScrollBars == Scroll_Both)
            wnd::FlatSB_SetScrollProp(window_, wnd::WSB_PROP_HSTYLE, style);
        if (ScrollBars == Scroll_Vertical || ScrollBars == Scroll_Both)
            wnd::FlatSB_SetScrollProp(window_, wnd::WSB_PROP_VSTYLE, style);
    }
    flatBarStyle_ = style;
}

// Both bars are hidden while the flat mode is taken down and SBAttach chooses again from
// ScrollBarStyle, which must already hold the new value.
void GridScrollBars::ApplyScrollBarStyle() {
    SBSetVisible(0, false);
    SBSetVisible(1, false);
    if (window_) wnd::UninitializeFlatSB(window_);
    SBAttach();
    SBSetVisible(0, ScrollBars != Scroll_Vertical);
    SBSetVisible(1, ScrollBars != Scroll_Horizontal);
}

int32_t GridScrollBars::SBGetMin(int32_t bar) const {
    return info(bar, wnd::SIF_RANGE).nMin;
}

void GridScrollBars::SBSetMin(int32_t bar, int32_t value) {
    wnd::SCROLLINFO si;
    si.fMask = wnd::SIF_RANGE;
    si.nMin = value;
    si.nMax = SBGetMax(bar) + SBLargeChange(bar);
    writeInfo(bar, si);
}

int32_t GridScrollBars::SBGetMax(int32_t bar) const {
    return info(bar, wnd::SIF_RANGE).nMax;
}

// The value is the maximum without the page: 89 with a page of 5 is stored as 94. Minimum and page
// stay as they are.
void GridScrollBars::SBSetMax(int32_t bar, int32_t value) {
    const wnd::SCROLLINFO old = info(bar, wnd::SIF_RANGE | wnd::SIF_PAGE);
    wnd::SCROLLINFO si;
    si.fMask = wnd::SIF_RANGE;
    si.nMin = old.nMin;
    si.nMax = value + int32_t(old.nPage);
    writeInfo(bar, si);
}

// The vertical position is capped at the last row, since rows may have gone since the bar was set;
// an empty grid gives 0.
int32_t GridScrollBars::SBGetValue(int32_t bar) const {
    const int32_t pos = info(bar, wnd::SIF_POS).nPos;
    return bar == 1 ? std::min(pos, std::max(model_.lastRow(), 0)) : pos;
}

// A hidden bar keeps its position, so callers that want to reset one must do it before hiding it.
// Horizontally, frozen columns are no scroll targets: with FreezeAtCol at 2, the lowest position
// accepted is 3.
void GridScrollBars::SBSetValue(int32_t bar, int32_t value) {
    if (!SBGetVisible(bar)) return;
    if (bar == 0 && value <= model_.settings().FreezeAtCol) return;
    if (value == SBGetValue(bar)) return;
    wnd::SCROLLINFO si;
    si.fMask = wnd::SIF_POS;
    si.nPos = value;
    writeInfo(bar, si);
}

// The flag is kept even without a window; SBSetValue and the visible-size methods go by it, not by
// the window's own state.
void GridScrollBars::SBSetVisible(int32_t bar, bool show) {
    shown_[bar == 0 ? 0 : 1] = show;
    if (window_) wnd::ShowScrollBar(window_, bar == 0 ? wnd::SB_HORZ : wnd::SB_VERT, show);
}

int32_t GridScrollBars::SBLargeChange(int32_t bar) const {
    return int32_t(info(bar, wnd::SIF_PAGE).nPage);
}

void GridScrollBars::setSBLargeChange(int32_t bar, int32_t value) {
    wnd::SCROLLINFO si = info(bar, wnd::SIF_ALL);
    // Swaps the old page inside the stored maximum for the new one: 94 with a page of 5 becomes 97
    // with a page of 8, leaving 89 without the page. The sum is taken in 64 bits so that overflow
    // raises an error instead of wrapping.
    const int64_t max = int64_t(si.nMax) - int64_t(si.nPage) + value;
    if (max < INT32_MIN || max > INT32_MAX) rt::raise(rt::err::Overflow);
    si.fMask = wnd::SIF_RANGE | wnd::SIF_PAGE;
    si.nMax = int32_t(max);
    si.nPage = uint32_t(value);
    writeInfo(bar, si);
}

void GridScrollBars::SetScrollBars(const ScrollLayout& layout) {
    const GridModel& m = model_;
    if (m.lastRow() == -1) {
        SBSetVisible(0, false);
        SBSetVisible(1, false);
        return;
    }
    if (!window_) return;
    const int32_t lastCol = m.lastCol();
    int32_t totalWidth = 0;
    for (int32_t pos = 0; pos <= lastCol; ++pos) {
        const GridColumn& c = m.column(m.columnAt(pos));
        if (c.Visible) totalWidth += c.WidthPixels;
    }
    bool wantH = false;
    if (layout.innerWidth < totalWidth) {
        SBSetMax(0, lastCol - 1);
        wantH = true;
    } else {
        SBSetMax(0, lastCol);
        // Even when all columns fit, the bar stays while the view is scrolled away from the start;
        // otherwise the user could not get back.
        wantH = SBGetValue(0) > SBGetMin(0);
    }

    // Summed only until they overflow the view: rows further down change nothing here.
    int64_t height = nearest(layout.fontTextHeight + double(layout.headerHeight));
    for (int32_t p = 0; p <= m.lastRow() && height <= layout.innerHeight; ++p)
        if (m.rowAt(p).Visible) height += m.rowHeight(p);
    bool wantV = false;
    if (layout.innerHeight < height) {
        int32_t k = 0;
        int64_t used = layout.headerHeight;
        // Counts from the bottom how many rows fill the view; hidden rows count without using
        // height. With 100 rows of 20 pixels, a 20-pixel header and a height of 220, k is 10 and
        // the maximum 89. A page of 5 stores 94, and the window system then lets the position
        // reach 94 - 4 = 90, showing rows 90 to 99.
        for (int32_t p = m.lastRow(); p >= 0; --p) {
            if (m.rowAt(p).Visible) used += m.rowHeight(p);
            if (layout.innerHeight < used) break;
            ++k;
        }
        SBSetMax(1, m.settings().TotalsLineShow ? m.lastRow() - k + 2 : m.lastRow() - k);
        wantV = true;
    } else {
        SBSetMax(1, m.lastRow());
        // Must run before the bar is hidden below, as SBSetValue ignores hidden bars.
        SBSetValue(1, 0);
    }
    SBSetVisible(0, wantH && (ScrollBars == Scroll_Horizontal || ScrollBars == Scroll_Both));
    SBSetVisible(1, wantV && (ScrollBars == Scroll_Vertical || ScrollBars == Scroll_Both));
}

int32_t GridScrollBars::VisibleWidth(int32_t widthPx, bool singleBorder, int32_t rowNumberWidth,
                                     bool verticalBar) const {
    const int32_t border =
        singleBorder ? nearest(rt::PixelsToTwipsX(wnd::GetSystemMetrics(wnd::SM_CXBORDER)) * 4) : 0;
    const int32_t widthTw = rt::PixelsToTwipsX(widthPx);
    const int32_t room =
        verticalBar ? nearest(widthTw -
                              rt::PixelsToTwipsX(wnd::GetSystemMetrics(wnd::SM_CXHTHUMB)) - border)
                    : nearest(widthTw - border);
    // One more pixel is held back besides the row numbers. At 15 twips per pixel, 300 pixels with
    // a 1-pixel border metric, a 17-pixel thumb and no row numbers give 4500 - 255 - 60 - 15 =
    // 4170.
    return nearest(room - rt::twipsPerPixelX() - rt::PixelsToTwipsX(rowNumberWidth));
}

int32_t GridScrollBars::VisibleHeight(int32_t heightPx, bool singleBorder) const {
    const int32_t border =
        singleBorder ? nearest(rt::PixelsToTwipsY(wnd::GetSystemMetrics(wnd::SM_CXBORDER)) * 4) : 0;
    const int32_t heightTw = rt::PixelsToTwipsY(heightPx);
    if (SBGetVisible(0))
        return nearest(heightTw - rt::PixelsToTwipsY(wnd::GetSystemMetrics(wnd::SM_CXHTHUMB)) -
                       border);
    return nearest(heightTw - border);
}

ax::AfterHost GridScrollBars::AutoScroll(int32_t direction) {
    // Repeated calls during a drag must neither take extra steps nor restart the timer.
    if (autoScrolled_ == direction) return {};  // already scrolling that way
    autoScrolled_ = direction;
    if (direction == 0 || !window_) {
        StopAutoScroll();
        return {};
    }
    bool ended = false;
    const ax::AfterHost first = AutoScrollStep(ended);
    // A handler may have destroyed the grid, so no member may be used from here on.
    if (first.gone()) return first;
    if (ended) {
        StopAutoScroll();
        return first;
    }
    wnd::SetTimer(window_, kAutoScrollTimer, kAutoScrollMs, [this](auto...) {
        bool atTheEnd = false;
        // gone() is asked first: StopAutoScroll may run only if the object survived the step.
        if (!AutoScrollStep(atTheEnd).gone() && atTheEnd) StopAutoScroll();
    });
    return first;
}

void GridScrollBars::StopAutoScroll() {
    autoScrolled_ = 0;
    if (window_) wnd::KillTimer(window_, kAutoScrollTimer);
}

ax::AfterHost GridScrollBars::AutoScrollStep(bool& ended) {
    GridModel& m = model_;
    const int32_t direction = autoScrolled_;
    // Stays true on each early return, so the caller stops the timer. This also covers a handler
    // that called StopAutoScroll during the first step: the next tick finds direction 0 and ends.
    ended = true;
    if (m.lastRow() < 0 || (direction != 1 && direction != 2)) return {};
    const int32_t p = SBGetValue(1);
    int32_t from = 0;
    int32_t to = -1;
    if (direction == 1) {
        if (p <= SBGetMin(1)) return {};
        SBSetValue(1, PrevRow(m, p, 1, 0));
        const int32_t top = SBGetValue(1);
        if (top == p) return {};
        if (m.settings().MultiSelect != lgSingleSelect) {
            // The current row is the one the step started from.
            m.placeCurrentRow(p);
            m.setRowFlag(top, rowflag::Selected, true);
        } else {
            m.placeCurrentRow(top);
            m.SelectRange(false, from, to);
            from = to = top;
            m.SelectRange(true, from, to);
        }
    } else {
        if (p >= SBGetMax(1)) return {};
        const int32_t visible = visibleRowCount ? visibleRowCount() : 0;
        SBSetValue(1, NextRow(m, p, 1, 0));
        const int32_t top = SBGetValue(1);
        // At the bottom the bar no longer moves: the drag selection has reached the end.
        if (top == p) return {};
        if (m.settings().MultiSelect != lgSingleSelect) {
            m.placeCurrentRow(p);
            // With top 11 and 10 visible rows this selects 11 to 21, while the single-selection
            // branch makes row 20 current.
            for (int32_t r = top; r <= std::min(top + visible, m.lastRow()); ++r)
                m.setRowFlag(r, rowflag::Selected, true);
        } else {
            const int32_t last = std::min(top + visible - 1, m.lastRow());
            m.placeCurrentRow(last);
            m.SelectRange(false, from, to);
            from = to = last;
            m.SelectRange(true, from, to);
        }
    }
    ended = false;
    // The step's events and its repaint name no row: each follows whatever the one before
    // made the host change, unless the grid went.
    ax::AfterHost answer = m.events().RowColChanged();
    if (!answer.gone()) answer |= m.events().SelectionChanged();
    if (!answer.gone()) answer |= m.events().Scroll();
    if (!answer.gone()) answer |= m.DrawGrid();
    return answer;
}

}  // namespace grid
