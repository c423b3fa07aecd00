#include "grid/ledger_grid.h"

#include <QFontMetrics>

#include "ado/recordset.h"
#include "grid/model/recordset_loader.h"
#include "library.h"
#include "runtime/doevents.h"
#include "runtime/units.h"

namespace grid {

const QString LedgerGrid::kClassId = QStringLiteral("{D763EBE4-14AD-4857-9620-0167365201B3}");
const QString LedgerGrid::kProgId = QStringLiteral("KestrovaCommonControls.LedgerGrid");

namespace {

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
    void RowCountChanged() override { emit grid_.RowCountChanged(); }
    void SelectionChanged() override { emit grid_.SelectionChanged(); }
    void RowColChanged() override { emit grid_.RowColChanged(); }
    void Scroll() override { emit grid_.Scroll(); }
    void SortComplete() override { emit grid_.SortComplete(); }
    void CustomSort(bool& Ascending, int32_t& col, QString& Value1, QString& Value2,
                    bool& Swap) override {
        emit grid_.CustomSort(Ascending, col, Value1, Value2, Swap);
    }

  private:
    LedgerGrid& grid_;
};

LedgerGrid::LedgerGrid(QWidget* parent)
    : ax::UserControl(parent), events_(std::make_unique<Events>(*this)), model_(*this, *events_) {
    if (Font()) model_.FontName = Font()->Name();
}

LedgerGrid::~LedgerGrid() {
    paintBusy_ = true;
}

void LedgerGrid::UserControl_InitProperties() {
    if (Font()) model_.FontName = Font()->Name();
}

void LedgerGrid::FillGridFromQuery(ado::Recordset* rActiveRecordset, bool bAddColumns,
                                   bool bFitColWidth) {
    grid::FillGridFromQuery(model_, rActiveRecordset, bAddColumns, bFitColWidth);
}

void LedgerGrid::ExportGrid(const QString& strGridName, bool vbVisibleColsOnly,
                            bool vbVisibleRowsOnly, bool vbBooleanAsText) {
    grid::ExportGrid(model_, strGridName, vbVisibleColsOnly, vbVisibleRowsOnly, vbBooleanAsText,
                     exportPlace_);
}

void LedgerGrid::setRedraw(bool value) {
    model_.LetRedraw(value);
    PropertyChanged(QStringLiteral("Redraw"));
}

void LedgerGrid::setTotalsLineShow(bool value) {
    model_.TotalsLineShow = value;
    PropertyChanged(QStringLiteral("TotalsLineShow"));
    model_.DrawGrid();
}

void LedgerGrid::setRowCheckBoxes(bool value) {
    rowCheckBoxes_ = value;
    PropertyChanged(QStringLiteral("CheckBoxes"));
    model_.DisplayChange();
}

void LedgerGrid::setCacheIncrement(int32_t value) {
    model_.CacheIncrement = value < 0 ? 10 : value;
    PropertyChanged(QStringLiteral("CacheIncrement"));
}

void LedgerGrid::setSearchColumn(int32_t value) {
    model_.SearchColumn = value;
    PropertyChanged(QStringLiteral("SearchColumn"));
}

void LedgerGrid::setCellProgressBarColor(uint32_t color) {
    progressBarColor_ = color;
    PropertyChanged(QStringLiteral("ProgressBarColor"));
    model_.DrawGrid();
}

// ---- GridView

void LedgerGrid::DrawGrid(bool redraw, bool hideFocus) {
    if (paintBusy_) return;
    paintBusy_ = true;
    QPointer<LedgerGrid> alive(this);
    rt::DoEvents();
    if (!alive) return;
    model_.RepaintPending = !redraw;
    if (redraw) PaintGrid(hideFocus);
    paintBusy_ = false;
}

// The grid painter's entry: so far it clears the surface to its background; the caption,
// headers, rows, totals line and focus rectangle are drawn here once the painter is built.
void LedgerGrid::PaintGrid(bool) {
    Cls();
}

void LedgerGrid::CalcMetrics() {
    // The text height of the cell font, with the default space of two pixels above and below.
    if (Font()) model_.DefaultRowHeight = QFontMetrics(Font()->toQFont()).height() + 2 * 2 + 2;
}

void LedgerGrid::SetScrollBars() {}

int32_t LedgerGrid::SBGetValue(int32_t bar) {
    return scrollValue_[bar == 0 ? 0 : 1];
}

void LedgerGrid::SBSetValue(int32_t bar, int32_t value) {
    if (bar == 0 && model_.FreezeAtCol >= value) return;
    scrollValue_[bar == 0 ? 0 : 1] = value;
}

void LedgerGrid::ScrollCellIntoView(int32_t row, int32_t) {
    if (row >= 0) scrollValue_[1] = row;
}

void LedgerGrid::AutoRowHeight(int32_t) {}

int32_t LedgerGrid::VisibleWidth() {
    const int border = BorderStyle() == 1 ? 4 : 0;
    return rt::PixelsToTwipsX(std::max(0, width() - border - 1));
}

bool LedgerGrid::UpdateCell(bool) {
    return true;
}

void LedgerGrid::EndEdit() {}

std::optional<int32_t> LedgerGrid::ImageIndexOfKey(const QString&) {
    return std::nullopt;
}

std::optional<QString> LedgerGrid::ImageKeyOfIndex(int32_t) {
    return std::nullopt;
}

void LedgerGrid::ColForceFit() {}

void LedgerGrid::DoEvents() {
    rt::DoEvents();
}

}  // namespace grid
