// Finding a row by the text of one column, and hiding the rows that do not match.

#include "grid/model/grid_model.h"
#include "runtime/error.h"

namespace grid {

namespace {

// Whether cell text c matches search text t (both already case-folded as asked).
bool matches(const QString& c, const QString& t, int32_t mode) {
    switch (mode) {
        case lgSMEqual:
            return c == t;
        case lgSMGreaterEqual:
            return QString::compare(c, t, Qt::CaseSensitive) >= 0;
        case lgSMLike:
            return c.contains(t, Qt::CaseSensitive);
        case lgSMNavigate:
            return !c.isEmpty() && !t.isEmpty() && QString::compare(c, t, Qt::CaseSensitive) >= 0 &&
                   c.at(0) == t.at(0);
        case lgSMBeginsWith:
            return c.size() >= t.size() && c.startsWith(t, Qt::CaseSensitive);
        case lgSMEndsWith:
            return c.size() >= t.size() && c.endsWith(t, Qt::CaseSensitive);
        default:
            return false;
    }
}

QString folded(const QString& text, bool matchCase) {
    return matchCase ? text : text.toUpper();
}

}  // namespace

int32_t GridModel::FindItem(const QString& searchText, int32_t searchColumn, int32_t searchMode,
                            bool matchCase, int32_t startingRow) const {
    if (LastRow == -1 || searchText.isEmpty()) return -1;
    if (startingRow < 0 || startingRow > LastRow) startingRow = 0;
    if (searchColumn == -1) searchColumn = settings_.SearchColumn;
    if (searchColumn < 0) return -1;
    const QString t = folded(searchText, matchCase);
    const int32_t last = LastRow;
    for (int32_t i = startingRow; i <= last; ++i) {
        if (searchColumn > lastCol()) rt::raise(rt::err::SubscriptOutOfRange);
        if (matches(folded(cellAt(i, searchColumn).Text, matchCase), t, searchMode)) return i;
    }
    return -1;
}

// The rows change their visible flag in one walk and the scroll range is laid out once: row by
// row, each change would lay it out over every row again.
ax::AfterHost GridModel::FilterOn(const QString& filterText, int32_t searchColumn,
                                  int32_t searchMode, bool matchCase, int32_t startingRow) {
    if (LastRow == -1 || startingRow < 0 || startingRow > LastRow) return {};
    {
        RedrawSuspension suspended(*this);
        if (searchColumn < 0 || searchColumn > lastCol()) rt::raise(rt::err::SubscriptOutOfRange);
        const QString t = folded(filterText, matchCase);
        setRowsVisible(startingRow, [&](int32_t row) {
            return rowAt(row).Visible &&
                   matches(folded(cellAt(row, searchColumn).Text, matchCase), t, searchMode);
        });
    }
    return DrawGrid();
}

ax::AfterHost GridModel::FilterOff(int32_t startingRow) {
    if (LastRow == -1) return {};
    if (startingRow < 0) startingRow = 0;
    if (startingRow > LastRow) startingRow = LastRow;
    {
        RedrawSuspension suspended(*this);
        setRowsVisible(startingRow, [](int32_t) { return true; });
    }
    view_.SBSetValue(1, CurrentRow);
    return DrawGrid();
}

}  // namespace grid
