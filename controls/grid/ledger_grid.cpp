/*
 * Ties the LedgerGrid control to the grid code: it registers the class for creation, builds the
 * parts and passes calls on to the model, the scroll bars and the image list. Property setters
 * store a value in the model's settings or in look_, tell the container and, where the picture
 * changes, repaint. Events travel the other way, from the model through the nested Events object
 * to the control's signals. Repaints and events can run host code that destroys the control, so
 * such calls come last or have their answer checked.
 */
#include "grid/ledger_grid.h"

#include <QFontMetrics>

#include "activex/raise_event.h"
#include "ado/recordset.h"
#include "gdi/image_list.h"
#include "grid/hook/focus_commit.h"
#include "grid/model/recordset_loader.h"
#include "grid/tooltip/cell_tool_tip.h"
#include "library.h"
#include "runtime/doevents.h"
#include "runtime/error.h"
#include "runtime/units.h"
#include "window/placement.h"

namespace grid {

const QString LedgerGrid::kClassId = QStringLiteral("{D763EBE4-14AD-4857-9620-0167365201B3}");
const QString LedgerGrid::kProgId = QStringLiteral("KestrovaCommonControls.LedgerGrid");

namespace {

// Statics in one source file are initialized from top to bottom, so kClassId and kProgId must stay
// defined above this entry, which reads both while it is being built.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(LedgerGrid::kClassId), LedgerGrid::kProgId,
     com::Guid::parse(QStringLiteral("{171CF667-4FC3-44AF-B784-FFC03BD7F031}")),
     com::Guid::parse(QStringLiteral("{E984EB76-1861-4C17-AE59-F8FE94A353B3}")),
     [](QWidget* parent) -> QObject* { return new LedgerGrid(parent); }});

}  // namespace

// Raises the content's events as the control's signals.
class LedgerGrid::Events final : public GridEvents {
  public:
    explicit Events(LedgerGrid& grid) : grid_(grid) {}
    ax::AfterHost RowCountChanged() override {
        return ax::raiseEvent(grid_, &LedgerGrid::RowCountChanged);
    }
    ax::AfterHost SelectionChanged() override {
        return ax::raiseEvent(grid_, &LedgerGrid::SelectionChanged);
    }
    ax::AfterHost RowColChanged() override {
        return ax::raiseEvent(grid_, &LedgerGrid::RowColChanged);
    }
    ax::AfterHost Scroll() override { return ax::raiseEvent(grid_, &LedgerGrid::Scroll); }
    ax::AfterHost SortComplete() override {
        return ax::raiseEvent(grid_, &LedgerGrid::SortComplete);
    }
    // The only event here with arguments. They arrive as non-const references, the form through
    // which a handler's answer can reach the sort.
    ax::AfterHost CustomSort(bool& Ascending, int32_t& col, QString& Value1, QString& Value2,
                             bool& Swap) override {
        return ax::raiseEvent(grid_, &LedgerGrid::CustomSort, Ascending, col, Value1, Value2, Swap);
    }

  private:
    LedgerGrid& grid_;
};

// Members are built in the order the class declares them, not in the order of this list. events_
// must therefore be declared before model_, which is handed the dereferenced pointer.
LedgerGrid::LedgerGrid(QWidget* parent)
    : ax::UserControl(parent),
      events_(std::make_unique<Events>(*this)),
      model_(*this, *events_),
      toolTip_(std::make_unique<CellToolTip>(*this)),
      focusCommit_(std::make_unique<FocusCommit>(
          this, [this] { return openEditorWidget(); },
          [this] { return afterCommit(commitEdit(false)); })) {
    // Without a font object the model keeps its default font name.
    if (Font()) model_.setSetting(&GridSettings::FontName, Font()->Name());
    routeEditorArrows();
}

LedgerGrid::~LedgerGrid() {
    // Runs in the destructor's body because the members are still alive here; they are destroyed
    // only after it.
    terminate();
}

void LedgerGrid::FillGridFromQuery(ado::Recordset* rActiveRecordset, bool bAddColumns,
                                   bool bFitColWidth) {
    // The grid:: prefix picks the free function; the bare name would find this member first.
    nothingFollows(grid::FillGridFromQuery(model_, rActiveRecordset, bAddColumns, bFitColWidth));
}

void LedgerGrid::ExportGrid(const QString& strGridName, bool vbVisibleColsOnly,
                            bool vbVisibleRowsOnly, bool vbBooleanAsText) {
    grid::ExportGrid(model_, strGridName, vbVisibleColsOnly, vbVisibleRowsOnly, vbBooleanAsText,
                     exportPlace_);
}

void LedgerGrid::setRedraw(bool value) {
    // The repaint's RequestRowData may load more rows: the container hears of the change
    // all the same.
    if (!model_.LetRedraw(value).gone()) PropertyChanged(QStringLiteral("Redraw"));
}

void LedgerGrid::setTotalsLineShow(bool value) {
    model_.setSetting(&GridSettings::TotalsLineShow, value);
    // The container is told before the repaint, since after DrawGrid the control may no longer
    // exist.
    PropertyChanged(QStringLiteral("TotalsLineShow"));
    nothingFollows(model_.DrawGrid());
}

void LedgerGrid::setRowCheckBoxes(bool value) {
    look_.RowCheckBoxes = value;
    PropertyChanged(QStringLiteral("CheckBoxes"));
    // Check boxes move the image and text offsets of every row, so this asks for DisplayChange
    // where a mere colour change makes do with DrawGrid.
    nothingFollows(model_.DisplayChange());
}

void LedgerGrid::setCacheIncrement(int32_t value) {
    // A negative increment is replaced by 10, while 0 is stored as given.
    model_.setSetting(&GridSettings::CacheIncrement, value < 0 ? 10 : value);
    PropertyChanged(QStringLiteral("CacheIncrement"));
}

void LedgerGrid::setSearchColumn(int32_t value) {
    model_.setSetting(&GridSettings::SearchColumn, value);
    PropertyChanged(QStringLiteral("SearchColumn"));
}

void LedgerGrid::setCellProgressBarColor(uint32_t color) {
    look_.CellProgressBarColor = color;
    PropertyChanged(QStringLiteral("ProgressBarColor"));
    nothingFollows(model_.DrawGrid());
}

// ---- GridView

HitGeometry LedgerGrid::hitGeometry() const {
    // The 4 pixels cover both sides together, the same allowance VisibleRowCount makes. The
    // geometry is built anew on each call, so it reflects the bars' current positions.
    const int border = BorderStyle() == 1 ? 4 : 0;
    return hitGeometryOf(paintState_, width() - border, height() - border,
                         scrollBars_.SBGetValue(0), scrollBars_.SBGetValue(1));
}

// The view is the client area (without the scroll bars) inside the border.
void LedgerGrid::ScrollCellIntoView(int32_t row, int32_t colPos) {
    const QRect client = wnd::GetClientRect(this);
    // Takes the frame off the client width: a control 304 wide with contents of 300 and a client
    // width of 287 leaves 287 - 4 = 283.
    const int32_t viewWidth = client.width() - (width() - contentsRect().width());
    const int32_t viewHeight = client.height() - (height() - contentsRect().height());
    // A negative column position or row leaves that direction alone, so a caller can scroll just
    // one way.
    if (colPos >= 0) {
        const int32_t before = scrollBars_.SBGetValue(0);
        scrollBars_.SBSetValue(0, ColumnScrollValue(model_, hitGeometry(), colPos, viewWidth));
        // Scrolled back to the start, the bar may no longer be needed.
        const int32_t after = scrollBars_.SBGetValue(0);
        // SetScrollBars keeps a horizontal bar that is away from its minimum even if all columns
        // fit, so arriving at the minimum is the moment to decide again.
        if (after != before && after == scrollBars_.SBGetMin(0)) SetScrollBars();
    }
    // hitGeometry() is called afresh because the horizontal part may have moved or hidden a bar.
    if (row >= 0) scrollBars_.SBSetValue(1, RowScrollValue(model_, hitGeometry(), row, viewHeight));
}

// A runtime error raised by the lookup and a missing image list both give an empty result, so
// callers need not catch anything for an unknown key.
std::optional<int32_t> LedgerGrid::ImageIndexOfKey(const QString& key) {
    try {
        if (look_.ImageList) return look_.ImageList->item(key).Index;
    } catch (const rt::RuntimeError&) {
    }
    return std::nullopt;
}

std::optional<QString> LedgerGrid::ImageKeyOfIndex(int32_t index) {
    try {
        if (look_.ImageList) return look_.ImageList->item(index).Key;
    } catch (const rt::RuntimeError&) {
    }
    return std::nullopt;
}

// Pending events can run host handlers that destroy the control; the returned answer tells the
// caller whether it may go on.
ax::AfterHost LedgerGrid::DoEvents() {
    return ax::runHostCode(*this, [] { rt::DoEvents(); });
}

}  // namespace grid
