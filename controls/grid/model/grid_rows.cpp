// Adding and removing rows, the row properties and the totals settings.

#include <algorithm>

#include "activex/value.h"
#include "grid/model/grid_model.h"
#include "grid/model/rval.h"
#include "grid/model/variant_convert.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace grid {

namespace {

QStringList splitItem(const QString& item) {
    if (item.isEmpty()) return {};
    return item.split(QLatin1Char('\t'));
}

}  // namespace

GridRow GridModel::buildRow(QStringList& texts, bool takeTexts, const RowSpec& wanted) {
    const int32_t f = lastCol();
    GridRow row;
    row.Height = DefaultRowHeight;
    row.Cells.resize(size_t(f) + 1);
    // Every new cell takes the pool entry of the grid's default colours and font, as giving it
    // the back colour, the fore colour and the font name one after the other would.
    const int16_t format = CellFormats.acquireFor(f + 1, currentLook(GridCell{}));
    try {
        for (int32_t j = 0; j <= f; ++j) {
            const GridColumn& column = ColumnList[size_t(j)];
            GridCell& cell = row.Cells[size_t(j)];
            cell.Alignment = int16_t(column.Alignment);
            cell.Flags = column.CellFlags;
            cell.FormatIndex = format;
            if (j >= texts.size()) continue;
            if (takeTexts)
                cell.Text = std::move(texts[j]);
            else
                cell.Text = texts.at(j);
            if (column.DataType == lgBoolean)
                SetFlag(cell.Flags, cellflag::Checked, rVal(cell.Text) != 0);
            else if (column.DataType == lgProgressBar)
                cell.Flags = std::clamp<int16_t>(rt::CInt(rVal(cell.Text)), 0, 100);
        }
    } catch (...) {
        for (int32_t j = 0; j <= f; ++j)
            CellFormats.release(format);
        throw;
    }
    row.RowData = wanted.RowData;
    SetFlag(row.Flags, rowflag::Checked, wanted.Checked);
    SetFlag(row.Flags, rowflag::Locked, wanted.Locked);
    SetFlag(row.Flags, rowflag::New, wanted.MarkAsNew);
    row.Visible = wanted.Visible;
    return row;
}

int32_t GridModel::AddRow(const RowSpec& wanted) {
    return AddRowCells(splitItem(wanted.Item), wanted);
}

ax::AfterHost GridModel::AddRow(const RowSpec& wanted, RecordRef& added) {
    QStringList texts = splitItem(wanted.Item);
    return AddRowTakingTexts(texts, wanted, added);
}

int32_t GridModel::AddRowCells(const QStringList& texts, const RowSpec& wanted) {
    QStringList shared(texts);  // only read: the caller's texts stay as they are
    return AddRowTakingTexts(shared, wanted);
}

int32_t GridModel::AddRowTakingTexts(QStringList& texts, const RowSpec& wanted) {
    RecordRef added;
    return AddRowTakingTexts(texts, wanted, added).gone() ? -1 : positionOf(added);
}

ax::AfterHost GridModel::AddRowTakingTexts(QStringList& texts, const RowSpec& wanted,
                                           RecordRef& added) {
    added = {};
    ax::AfterHost answer;
    if (Cols() == 0) {
        ColumnSpec first;
        first.Width = float(view_.VisibleWidth());
        int32_t index = -1;
        // A handler of the column's repaint may add rows too: the host's row still goes in.
        answer = AddColumn(first, index);
        if (answer.gone()) return answer;
    }
    // The row is built completely before it is counted, so a failure leaves no half row.
    return answer | addBuiltRow(buildRow(texts, texts.isDetached(), wanted), wanted, added);
}

ax::AfterHost GridModel::addBuiltRow(GridRow row, const RowSpec& wanted, RecordRef& added) {
    const int32_t index = LastRow + 1;
    if (size_t(index) >= RowList.size()) {
        const size_t capacity = size_t(index) + size_t(std::max(settings_.CacheIncrement, 0)) + 1;
        RowList.resize(capacity);
        RowOrder.resize(capacity);
    }
    LastRow = index;
    ++partChanges_;
    // Past 2^32 additions an identity comes round again; 0 stays no record's.
    if (++lastSerial_ == 0) ++lastSerial_;
    row.Serial = lastSerial_;
    RowList[size_t(index)] = std::move(row);

    int32_t position = LastRow;
    if (wanted.Row < 0 || wanted.Row >= LastRow) {
        RowOrder[size_t(LastRow)] = LastRow;
    } else {
        std::copy_backward(RowOrder.begin() + wanted.Row, RowOrder.begin() + LastRow,
                           RowOrder.begin() + LastRow + 1);
        RowOrder[size_t(wanted.Row)] = LastRow;
        position = wanted.Row;
    }

    if (settings_.AllowWordWrap) fitRowHeight(position);
    added = recordRefAt(position);
    return paintedThenCounted();
}

// The repaint's RequestRowData may load more rows: RowCountChanged, which names no row, is
// raised all the same.
ax::AfterHost GridModel::paintedThenCounted() {
    const ax::AfterHost painted = DisplayChange();
    if (painted.gone()) return painted;
    return painted | events_.RowCountChanged();
}

ax::AfterHost GridModel::RemoveRow(int32_t row) {
    if (LastRow == -1) return {};
    if (row == -1) row = CurrentRow;
    if (row < 0 || row > LastRow) rt::raise(rt::err::SubscriptOutOfRange);

    const int32_t removed = RowOrder[size_t(row)];
    const bool wasSelected = IsFlagSet(rowflag::Selected, RowList[size_t(removed)].Flags);
    releaseRecord(removed);
    RowList.erase(RowList.begin() + removed);
    RowList.emplace_back();
    RowOrder.erase(RowOrder.begin() + row);
    RowOrder.push_back(0);
    for (int32_t i = 0; i < LastRow; ++i)
        if (RowOrder[size_t(i)] > removed) --RowOrder[size_t(i)];
    --LastRow;
    ++partChanges_;

    // A handler that changes the rows meanwhile (loads rows when the emptied grid asks for
    // them) leaves the removal done: what follows reads the rows as it left them.
    ax::AfterHost answer;
    if (LastRow == -1) {
        answer = Clear();
        if (answer.gone()) return answer;
    } else {
        shrinkRoom();
        if (wasSelected) {
            if (settings_.MultiSelect != lgSingleSelect) {
                answer = events_.SelectionChanged();
                if (answer.gone()) return answer;
            } else {
                SetFlag(editableRow(std::min(row, LastRow)).Flags, rowflag::Selected, true);
            }
        }
        // The current row must stay a row of the grid: when it now lies past the end, the
        // last row becomes current (also when the move is refused, as for a locked row).
        if (CurrentRow > LastRow) {
            bool moved = false;
            answer |= SetRowCol(LastRow, CurrentColPos, false, true, &moved);
            if (answer.gone()) return answer;
            if (CurrentRow > LastRow) CurrentRow = LastRow;
        }
    }
    SetRedraw(true);
    return answer.gone() ? answer : answer | paintedThenCounted();
}

// Each removal raises what RemoveRow raises, and a handler reading Rows reads the rows left.
// Removing the rows one by one where they are would move every later record and order entry
// each time: selected times total rows. Here the selected rows first move after the others,
// then each leaves from the end. A handler may sort, add or remove rows meanwhile: the rows
// still leaving are those selected at the start, found again by their mark, and the rows left
// keep the order the handler gave them. The answer is Changed whenever a handler changed the
// rows.
ax::AfterHost GridModel::DeleteSelected() {
    if (LastRow == -1) return {};
    if (settings_.MultiSelect == lgSingleSelect) return RemoveRow(-1);
    ax::AfterHost answer;
    {
        RedrawSuspension suspended(*this);
        for (int32_t r = 0; r <= LastRow; ++r)
            RowList[size_t(r)].Leaving = IsFlagSet(rowflag::Selected, RowList[size_t(r)].Flags);
        for (int32_t left = moveLeavingRowsLast(); left > 0;) {
            // Every event of a removal is raised; one whose handler changed the rows makes the
            // next removal find its rows again.
            ax::AfterHost removal = removeLastRow();
            if (!removal.gone() && LastRow >= 0) removal |= events_.SelectionChanged();
            if (!removal.gone()) removal |= DisplayChange();
            if (!removal.gone()) removal |= events_.RowCountChanged();
            if (removal.gone()) return removal;
            --left;
            if (removal.changed()) {
                answer = removal;
                left = moveLeavingRowsLast();
            }
        }
        if (LastRow >= 0) {
            answer |= RowColSet(0, -1);
            if (answer.gone()) return answer;
        }
    }
    return answer | DrawGrid();
}

// One pass over the records: the kept ones close up in their order (so the totals' watermark
// and the order entries follow with one renumbering), and the leaving ones follow them, both
// records and positions in the order they are shown. The leaving rows leave the totals here.
int32_t GridModel::moveLeavingRowsLast() {
    const int32_t count = LastRow + 1;
    std::vector<int32_t> renumbered(size_t(count), -1);
    int32_t kept = 0;
    int32_t keptTotalled = 0;
    for (int32_t r = 0; r < count; ++r) {
        const GridRow& record = RowList[size_t(r)];
        if (record.Leaving) {
            if (r < totalledRecords_) subtractFromTotals(record);
            continue;
        }
        if (r < totalledRecords_) ++keptTotalled;
        renumbered[size_t(r)] = kept++;
    }
    if (kept == count) return 0;
    int32_t following = kept;
    for (int32_t p = 0; p < count; ++p) {
        int32_t& index = renumbered[size_t(RowOrder[size_t(p)])];
        if (index < 0) index = following++;
    }
    // A kept record moves to a place already emptied or its own; the leaving wait aside.
    std::vector<GridRow> leaving(size_t(count - kept));
    for (int32_t r = 0; r < count; ++r) {
        const int32_t index = renumbered[size_t(r)];
        if (index >= kept)
            leaving[size_t(index - kept)] = std::move(RowList[size_t(r)]);
        else if (index != r)
            RowList[size_t(index)] = std::move(RowList[size_t(r)]);
    }
    std::move(leaving.begin(), leaving.end(), RowList.begin() + kept);
    // The leaving rows' positions follow the kept ones', each showing its own record.
    int32_t keptAt = 0;
    int32_t current = CurrentRow;
    for (int32_t p = 0; p < count; ++p) {
        const int32_t index = renumbered[size_t(RowOrder[size_t(p)])];
        if (p == CurrentRow) current = index < kept ? keptAt : index;
        if (index < kept) RowOrder[size_t(keptAt++)] = index;
    }
    for (int32_t index = kept; index < count; ++index)
        RowOrder[size_t(index)] = index;
    CurrentRow = current;
    totalledRecords_ = keptTotalled;
    ++partChanges_;
    return count - kept;
}

ax::AfterHost GridModel::removeLastRow() {
    releaseRecord(LastRow);
    RowList[size_t(LastRow)] = GridRow{};
    RowOrder[size_t(LastRow)] = 0;
    --LastRow;
    ++partChanges_;
    if (LastRow == -1) return Clear();
    if (CurrentRow > LastRow) CurrentRow = LastRow;
    shrinkRoom();
    return {};
}

void GridModel::releaseRecord(int32_t index) {
    const GridRow& record = RowList[size_t(index)];
    for (const GridCell& cell : record.Cells)
        if (cell.FormatIndex >= 0) CellFormats.release(cell.FormatIndex);
    if (index >= totalledRecords_) return;
    subtractFromTotals(record);
    --totalledRecords_;
}

void GridModel::subtractFromTotals(const GridRow& record) {
    for (size_t i = 0; i < record.Cells.size() && i < columnTotals_.size(); ++i)
        columnTotals_[i] -= rVal(record.Cells[i].Text);
}

void GridModel::shrinkRoom() {
    if (size_t(LastRow) + size_t(std::max(settings_.CacheIncrement, 0)) + 1 < RowList.size()) {
        RowList.resize(size_t(LastRow) + 1);
        RowOrder.resize(size_t(LastRow) + 1);
    }
}

// ---- Row properties ----

bool GridModel::fixRow(int32_t& row) const {
    int32_t col = 0;
    return FixRef(row, col);
}

bool GridModel::rowFlag(int32_t row, int16_t bit) const {
    return fixRow(row) && IsFlagSet(bit, rowAt(row).Flags);
}

ax::AfterHost GridModel::letRowFlag(int32_t row, int16_t bit, bool value) {
    if (!fixRow(row)) return {};
    SetFlag(editableRow(row).Flags, bit, value);
    return DrawGrid();
}

bool GridModel::RowChecked(int32_t row) const {
    return rowFlag(row, rowflag::Checked);
}

ax::AfterHost GridModel::LetRowChecked(int32_t row, bool value) {
    return letRowFlag(row, rowflag::Checked, value);
}

bool GridModel::RowSelected(int32_t row) const {
    return rowFlag(row, rowflag::Selected);
}

ax::AfterHost GridModel::LetRowSelected(int32_t row, bool value) {
    return letRowFlag(row, rowflag::Selected, value);
}

bool GridModel::RowLocked(int32_t row) const {
    if (!fixRow(row) || RowMoveBlocked) return true;
    return IsFlagSet(rowflag::Locked, rowAt(row).Flags);
}

ax::AfterHost GridModel::LetRowLocked(int32_t row, bool value) {
    return letRowFlag(row, rowflag::Locked, value);
}

bool GridModel::RowVisible(int32_t row) const {
    if (!fixRow(row)) return false;
    return rowAt(row).Visible;
}

ax::AfterHost GridModel::LetRowVisible(int32_t row, bool value) {
    if (!fixRow(row)) return {};
    GridRow& r = editableRow(row);
    if (r.Visible == value) return {};
    r.Visible = value;
    ++partChanges_;
    view_.SetScrollBars();
    return DrawGrid();
}

bool GridModel::setRowsVisible(int32_t startingRow, const std::function<bool(int32_t row)>& show) {
    bool changed = false;
    for (int32_t p = startingRow; p <= LastRow; ++p) {
        GridRow& r = editableRow(p);
        const bool visible = show(p);
        if (r.Visible == visible) continue;
        r.Visible = visible;
        changed = true;
    }
    if (changed) {
        ++partChanges_;
        view_.SetScrollBars();
    }
    return changed;
}

float GridModel::RowHeight(int32_t row) const {
    if (!fixRow(row)) return 0;
    return float(rowHeight(row));
}

ax::AfterHost GridModel::LetRowHeight(int32_t row, float value) {
    if (!fixRow(row)) return {};
    editableRow(row).HeightPending = false;
    if (value == -1)
        fitRowHeight(row);
    else
        editableRow(row).Height = rt::CLng(value);
    // While drawing is off the scroll range and the picture are made once, when it comes back
    // on (a window setting every row's height lays out once, not once per row).
    if (!DrawEnabled) {
        ScrollBarsPending = true;
        RepaintPending = true;
        return {};
    }
    view_.SetScrollBars();
    // Outside the rows the last paint reached, a height changes the scroll range only.
    if (painted_.filledSurface && (row < painted_.first || row > painted_.lastPainted)) return {};
    return DrawGrid();
}

ax::AfterHost GridModel::LetRowHeightsAutomatic(float leastHeight) {
    leastAutomaticHeight_ = rt::CLng(leastHeight);
    for (int32_t p = 0; p <= LastRow; ++p) {
        GridRow& r = editableRow(p);
        r.Height = std::max(r.Height, leastAutomaticHeight_);
        // Without word wrap the automatic height is the row's own: nothing to measure.
        r.HeightPending = settings_.AllowWordWrap;
    }
    if (!DrawEnabled) {
        ScrollBarsPending = true;
        RepaintPending = true;
        return {};
    }
    view_.SetScrollBars();
    return DrawGrid();
}

// Measuring fills in what the row's height has been all along, so readers of a const model
// may ask for it.
int32_t GridModel::rowHeight(int32_t row) const {
    const GridRow& r = rowAt(row);
    if (r.HeightPending) const_cast<GridModel*>(this)->measureRowHeight(row);
    return r.Height;
}

void GridModel::measureRowHeight(int32_t row) {
    GridRow& r = editableRow(row);
    r.HeightPending = false;
    fitRowHeight(row);
    r.Height = std::max(r.Height, leastAutomaticHeight_);
}

QVariant GridModel::RowImage(int32_t row) {
    if (!fixRow(row)) return {};
    const int32_t image = rowAt(row).Image;
    if (image < 0) {
        const std::optional<QString> key = view_.ImageKeyOfIndex(-image);
        if (!key) rt::raise(rt::err::SubscriptOutOfRange);
        return *key;
    }
    return image;
}

ax::AfterHost GridModel::LetRowImage(int32_t row, const QVariant& value) {
    if (!fixRow(row)) return {};
    GridRow& r = editableRow(row);
    try {
        if (isNumeric(value)) {
            r.Image = ax::toLong(value);
        } else {
            const std::optional<int32_t> index = view_.ImageIndexOfKey(ax::toText(value));
            if (!index) {
                r.Image = 0;
                return {};
            }
            r.Image = -*index;
        }
    } catch (const rt::RuntimeError&) {
        r.Image = 0;
        return {};
    }
    return DrawGrid();
}

ax::AfterHost GridModel::LetRowBackColor(int32_t row, int32_t value) {
    if (!fixRow(row)) return {};
    const ax::AfterHost answer =
        letCellsOf({recordRefAt(row)}, 0, lastCol(),
                   [&](int32_t r, int32_t c) { return LetCellBackColor(r, c, value); });
    return answer.gone() ? answer : answer | DrawGrid();
}

ax::AfterHost GridModel::LetRowForeColor(int32_t row, int32_t value) {
    if (!fixRow(row)) return {};
    const ax::AfterHost answer =
        letCellsOf({recordRefAt(row)}, 0, lastCol(),
                   [&](int32_t r, int32_t c) { return LetCellForeColor(r, c, value); });
    return answer.gone() ? answer : answer | DrawGrid();
}

ax::AfterHost GridModel::LetRowFontBold(int32_t row, bool value) {
    if (!fixRow(row)) return {};
    const ax::AfterHost answer =
        letCellsOf({recordRefAt(row)}, 0, lastCol(),
                   [&](int32_t r, int32_t c) { return LetCellFontBold(r, c, value); });
    return answer.gone() ? answer : answer | DrawGrid();
}

int32_t GridModel::RowData(int32_t row) const {
    if (!fixRow(row)) return 0;
    return rowAt(row).RowData;
}

void GridModel::LetRowData(int32_t row, int32_t value) {
    if (fixRow(row)) editableRow(row).RowData = value;
}

QString GridModel::RowTag(int32_t row) const {
    if (!fixRow(row)) return {};
    return rowAt(row).Tag;
}

void GridModel::LetRowTag(int32_t row, const QString& value) {
    if (fixRow(row)) editableRow(row).Tag = value;
}

bool GridModel::RowGroupHeader(int32_t row) const {
    if (!fixRow(row)) return false;
    return rowAt(row).GroupHeader;
}

void GridModel::LetRowGroupHeader(int32_t row, bool value) {
    if (fixRow(row)) editableRow(row).GroupHeader = value;
}

bool GridModel::RowAdded(int32_t row) const {
    return IsFlagSet(rowflag::New, rowAt(row).Flags);
}

bool GridModel::RowChanged(int32_t row) const {
    return IsFlagSet(rowflag::Changed, rowAt(row).Flags);
}

// ---- Totals ----

void GridModel::catchUpTotals() const {
    for (int32_t r = totalledRecords_; r <= LastRow; ++r) {
        const GridRow& record = RowList[size_t(r)];
        for (size_t j = 0; j < record.Cells.size() && j < columnTotals_.size(); ++j)
            columnTotals_[j] += rVal(record.Cells[j].Text);
    }
    totalledRecords_ = std::max(totalledRecords_, LastRow + 1);
}

double GridModel::TotalsCol(int32_t col) const {
    if (col < 0 || size_t(col) >= columnTotals_.size()) return 0;
    catchUpTotals();
    return columnTotals_[size_t(col)];
}

void GridModel::replaceText(int32_t recordIndex, int32_t col, const QString& text) {
    if (recordIndex < 0 || recordIndex > LastRow) rt::raise(rt::err::SubscriptOutOfRange);
    std::vector<GridCell>& cells = RowList[size_t(recordIndex)].Cells;
    if (col < 0 || size_t(col) >= cells.size()) rt::raise(rt::err::SubscriptOutOfRange);
    GridCell& cell = cells[size_t(col)];
    // A record the totals do not cover yet is read with its new text when they catch up.
    if (recordIndex < totalledRecords_ && size_t(col) < columnTotals_.size())
        columnTotals_[size_t(col)] += rVal(text) - rVal(cell.Text);
    cell.Text = text;
}

QString GridModel::TotalsLineCaption(int32_t col) const {
    if (col < 0 || size_t(col) >= TotalsSettings.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return TotalsSettings[size_t(col)].Caption;
}

ax::AfterHost GridModel::LetTotalsLineCaption(int32_t col, const QString& value) {
    if (col >= 0 && size_t(col) < TotalsSettings.size())
        TotalsSettings[size_t(col)].Caption = value;
    return DrawGrid();
}

bool GridModel::TotalsLineColAvg(int32_t col) const {
    if (col < 0 || size_t(col) >= TotalsSettings.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return TotalsSettings[size_t(col)].Average;
}

ax::AfterHost GridModel::LetTotalsLineColAvg(int32_t col, bool value) {
    if (col >= 0 && size_t(col) < TotalsSettings.size())
        TotalsSettings[size_t(col)].Average = value;
    return DrawGrid();
}

}  // namespace grid
