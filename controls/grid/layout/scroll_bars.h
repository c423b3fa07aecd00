#pragma once
// The grid's two scroll bars: the vertical bar's position is the first row position shown,
// the horizontal bar's the first scrollable column position. Ranges follow the window
// system's rules (the stored maximum includes the page); SetScrollBars fits them to the
// content. Also the room the grid offers (VisibleWidth, VisibleHeight, in twips) and the
// auto-scroll of a drag selection, one row per 25 ms tick of a window timer.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "activex/raise_event.h"
#include "window/scrollbar.h"

namespace grid {

class GridModel;

enum ScrollBarOrienationEnum : int32_t {
    Scroll_Horizontal = 0,
    Scroll_Vertical = 1,
    Scroll_Both = 2,
    Scroll_None = 3,
};

enum ScrollBarStyleEnum : int32_t { Style_Flat = 0, Style_Regular = 1 };

// What SetScrollBars measures besides the model.
struct ScrollLayout {
    int32_t innerWidth = 0;  // client area, pixels
    int32_t innerHeight = 0;
    int32_t headerHeight = 0;    // HeaderBottom
    int32_t fontTextHeight = 0;  // "ABCDWXYZ" in the cell font
};

// The rows of the default height that fit below the header band, rounded halves to even;
// 0 while no row height is known.
int32_t VisibleRowCount(int32_t heightPx, int32_t headerBottom, bool singleBorder,
                        int32_t defaultRowHeight);

class GridScrollBars {
  public:
    explicit GridScrollBars(GridModel& model) : model_(model) {}
    ~GridScrollBars();
    GridScrollBars(const GridScrollBars&) = delete;
    GridScrollBars& operator=(const GridScrollBars&) = delete;

    // Properties.
    int32_t ScrollBars = Scroll_Both;
    int32_t ScrollBarStyle = Style_Flat;
    bool ScrollTrack = true;
    // The grid's VisibleRowCount, read by the downward auto-scroll.
    std::function<int32_t()> visibleRowCount;

    // Attaching to the window whose bars are driven (null detaches).
    void SBSetWindow(QWidget* window);
    // A grid loaded at run time: attached to its window, regular style, pages of 5, both
    // minimums 0.
    void Setup(QWidget* window);
    void SBAttach();
    void SBDetach();
    QWidget* window() const { return window_; }
    bool SBIsFlat() const { return !plainScrollBars_; }
    int32_t SBGetStyle() const { return flatBarStyle_; }
    void SBSetStyle(int32_t style);
    // The ScrollBarStyle write after the value is stored.
    void ApplyScrollBarStyle();

    int32_t SBGetMin(int32_t bar) const;
    void SBSetMin(int32_t bar, int32_t value);
    int32_t SBGetMax(int32_t bar) const;
    void SBSetMax(int32_t bar, int32_t value);
    int32_t SBGetValue(int32_t bar) const;
    void SBSetValue(int32_t bar, int32_t value);
    bool SBGetVisible(int32_t bar) const { return shown_[bar == 0 ? 0 : 1]; }
    void SBSetVisible(int32_t bar, bool show);
    int32_t SBLargeChange(int32_t bar) const;
    void setSBLargeChange(int32_t bar, int32_t value);

    void SetScrollBars(const ScrollLayout& layout);

    // In twips, for a control `widthPx` by `heightPx` pixels.
    int32_t VisibleWidth(int32_t widthPx, bool singleBorder, int32_t rowNumberWidth) const {
        return VisibleWidth(widthPx, singleBorder, rowNumberWidth, SBGetVisible(1));
    }
    // The width as it is while the vertical bar shows (or not), whatever it does now.
    int32_t VisibleWidth(int32_t widthPx, bool singleBorder, int32_t rowNumberWidth,
                         bool verticalBar) const;
    int32_t VisibleHeight(int32_t heightPx, bool singleBorder) const;

    // Starts (or keeps up) scrolling a drag selection up (1) or down (2); it ends at either
    // end of the rows or when StopAutoScroll is called. Each step raises RowColChanged,
    // SelectionChanged and Scroll and repaints: the answer is what its first step left.
    ax::AfterHost AutoScroll(int32_t direction);
    void StopAutoScroll();
    int32_t AutoScrolled() const { return autoScrolled_; }
    // One step of the auto-scroll; ended tells that the end was reached (nothing moved).
    ax::AfterHost AutoScrollStep(bool& ended);

  private:
    wnd::SCROLLINFO info(int32_t bar, uint32_t mask) const;
    void writeInfo(int32_t bar, const wnd::SCROLLINFO& info);

    GridModel& model_;
    QPointer<QWidget> window_;
    bool plainScrollBars_ = false;
    int32_t flatBarStyle_ = 0;
    bool shown_[2] = {false, false};
    int32_t autoScrolled_ = 0;
};

}  // namespace grid
