#pragma once
// What the grid's data model asks of the control that shows it, and the events it raises
// through it. The control implements both; the model itself never touches a widget.
//
// A host's handler may delete the grid inside any event, clear or refill it, sort, filter, add or
// remove one row (activex/raise_event.h). Every member that may run one answers what it left of
// the grid: Gone, and the caller touches nothing of it (the model included) and hands Gone up;
// Changed, and no position read before names the same row or column any more; or AsItWas.

#include <QString>
#include <cstdint>
#include <optional>

#include "activex/raise_event.h"

namespace grid {

// What committing an open edit came to, with what its handlers and its repaint left of the
// grid. Every input and call that commits asks the two functions below, and nothing else, what
// follows.
class [[nodiscard]] Commit {
  public:
    enum Outcome : uint8_t {
        Stored,   // stored, or there was no edit
        Refused,  // the host cancelled AfterEdit: the edit stays open
        Ended,    // AfterEdit's handlers removed the edit's record: the edit ended with nothing
                  // stored
        Gone,     // a handler destroyed the grid
    };

    // `left` is what the handlers of AfterEdit and the repaints left: Changed where they changed
    // the rows or columns. An ended edit always changed them, a gone grid is gone.
    constexpr Commit(Outcome outcome, ax::AfterHost left = {})
        : outcome_(outcome),
          left_(outcome == Gone    ? ax::AfterHost::Gone
                : outcome == Ended ? ax::AfterHost::Changed
                                   : left) {}

    constexpr Outcome outcome() const { return outcome_; }
    constexpr bool operator==(Outcome outcome) const { return outcome_ == outcome; }

  private:
    friend constexpr ax::AfterHost afterCommit(Commit commit);
    Outcome outcome_;
    ax::AfterHost left_;
};

// What a commit left of the grid. On Changed the caller reads again by identity what it goes
// on with.
constexpr ax::AfterHost afterCommit(Commit commit) {
    return commit.left_;
}

// Whether the work of the input or call that committed goes on: a refused commit keeps the
// edit open and stops it (the current cell stays, nothing is sorted); one whose record was
// removed ended the edit, and the work goes on from the current cell as after a stored one.
constexpr bool inputGoesOn(Commit commit) {
    return commit == Commit::Stored || commit == Commit::Ended;
}

class GridView {
  public:
    virtual ~GridView() = default;

    // The painter entry: repaints the whole surface when redraw is True, otherwise only marks
    // a repaint as pending (GridModel::paintAsked). It may run pending input and raise
    // RequestRowData.
    virtual ax::AfterHost DrawGrid(bool redraw, bool hideFocus) = 0;
    // Recomputes the row height, header band and other layout figures from the fonts.
    virtual void CalcMetrics() = 0;
    // Recomputes the ranges, pages and visibility of both scroll bars.
    virtual void SetScrollBars() = 0;
    // Position of the horizontal (0, counted in column positions) or vertical (1) bar.
    virtual int32_t SBGetValue(int32_t bar) = 0;
    virtual void SBSetValue(int32_t bar, int32_t value) = 0;
    // Scrolls so that the cell at (row position, column position) is in view.
    virtual void ScrollCellIntoView(int32_t row, int32_t colPos) = 0;
    // The height in pixels the row at the position needs for its word-wrapped texts; nullopt
    // while AllowWordWrap is False (the row keeps its height). Only the model stores it.
    virtual std::optional<int32_t> MeasureRowHeight(int32_t row) = 0;
    // Width of the cell area in twips.
    virtual int32_t VisibleWidth() = 0;
    // Commits a pending in-cell edit.
    virtual Commit commitEdit(bool allowMove) = 0;
    // Drops any pending edit and hides the editor and the tool tip.
    virtual void EndEdit() = 0;
    // The image list's index of the image with that key; nullopt without such an image.
    virtual std::optional<int32_t> ImageIndexOfKey(const QString& key) = 0;
    // The key of image `index`; nullopt without such an image.
    virtual std::optional<QString> ImageKeyOfIndex(int32_t index) = 0;
    // Sizes the columns so that together they fill the visible width.
    virtual ax::AfterHost ColForceFit() = 0;
    // Lets pending window messages run.
    virtual ax::AfterHost DoEvents() = 0;
};

// Events of the grid raised by the model; arguments passed by reference are read back. Each
// answers what its handlers left of the grid.
class GridEvents {
  public:
    virtual ~GridEvents() = default;
    virtual ax::AfterHost RowCountChanged() { return ax::AfterHost::AsItWas; }
    virtual ax::AfterHost SelectionChanged() { return ax::AfterHost::AsItWas; }
    virtual ax::AfterHost RowColChanged() { return ax::AfterHost::AsItWas; }
    virtual ax::AfterHost Scroll() { return ax::AfterHost::AsItWas; }
    virtual ax::AfterHost SortComplete() { return ax::AfterHost::AsItWas; }
    // One comparison of a custom sort: Swap True puts the row of Value1 before the pivot.
    virtual ax::AfterHost CustomSort(bool& Ascending, int32_t& col, QString& Value1,
                                     QString& Value2, bool& Swap) {
        (void)Ascending, (void)col, (void)Value1, (void)Value2, (void)Swap;
        return ax::AfterHost::AsItWas;
    }
};

}  // namespace grid
