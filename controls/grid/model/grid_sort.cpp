// Sorting: the row order is permuted by the key of one column, optionally refined by a
// second column within runs of equal first keys. Row records never move.

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <optional>
#include <utility>

#include "grid/model/code_point_sort.h"
#include "grid/model/date_key.h"
#include "grid/model/grid_model.h"
#include "grid/model/rval.h"
#include "regional/regional_settings.h"
#include "runtime/error.h"

namespace grid {

namespace {

// Ends a custom sort whose comparison handler destroyed the grid or changed its rows (which
// would pull the order away under the partition), out of the generic sort.
struct HostChangedMidSort {
    ax::AfterHost after;
};

// The middle of lo..hi, halves going to the even neighbour.
int32_t middle(int32_t lo, int32_t hi) {
    const int64_t sum = int64_t(lo) + hi;
    int64_t half = sum / 2;
    if (sum % 2 != 0 && half % 2 != 0) ++half;
    return int32_t(half);
}

// Partition sort of order[lo..hi], for the host's own comparison: the middle entry becomes the
// pivot at lo, entries whose row goes before the pivot's row are gathered after it, the pivot is
// put between, then the left part is sorted before the right. Equal keys stay right of the pivot.
// The pending ranges are kept on a heap stack, so long runs of equal keys cannot exhaust the call
// stack; the order of comparisons is that of the plain recursion.
template <class GoesBefore>
void partitionSort(std::vector<int32_t>& order, int32_t lo, int32_t hi, GoesBefore goesBefore) {
    std::vector<std::pair<int32_t, int32_t>> pending{{lo, hi}};
    while (!pending.empty()) {
        const auto [l, h] = pending.back();
        pending.pop_back();
        if (l >= h) continue;
        std::swap(order[size_t(l)], order[size_t(middle(l, h))]);
        int32_t last = l;
        for (int32_t j = l + 1; j <= h; ++j) {
            if (goesBefore(order[size_t(j)], order[size_t(l)])) {
                ++last;
                std::swap(order[size_t(last)], order[size_t(j)]);
            }
        }
        std::swap(order[size_t(l)], order[size_t(last)]);
        pending.emplace_back(last + 1, h);
        pending.emplace_back(l, last - 1);
    }
}

// Sorts order[lo..hi] by its keys: the order of the partition sort wherever keys differ, and
// rows of equal keys keep their order, in n log n steps however many keys are equal.
template <class GoesBefore>
void keySort(std::vector<int32_t>& order, int32_t lo, int32_t hi, GoesBefore goesBefore) {
    if (lo >= hi) return;
    std::stable_sort(order.begin() + lo, order.begin() + hi + 1, goesBefore);
}

// Keys of one column for the rows at positions lo..hi, indexed by row index.
template <class Key, class Read>
std::vector<Key> readKeys(const std::vector<GridRow>& rows, const std::vector<int32_t>& order,
                          int32_t lo, int32_t hi, int32_t col, Read read) {
    std::vector<Key> keys(rows.size());
    for (int32_t p = lo; p <= hi; ++p) {
        const int32_t index = order[size_t(p)];
        keys[size_t(index)] = read(rows[size_t(index)].Cells.at(size_t(col)));
    }
    return keys;
}

}  // namespace

ax::AfterHost GridModel::sortColumn(int32_t lo, int32_t hi, int32_t col, int32_t sortType) {
    const bool greatestFirst = sortType == lgSTAscending;
    switch (column(col).DataType) {
        case lgNumeric: {
            const auto keys = readKeys<double>(RowList, RowOrder, lo, hi, col,
                                               [](const GridCell& c) { return rVal(c.Text); });
            keySort(RowOrder, lo, hi, [&](int32_t row, int32_t other) {
                return greatestFirst ? keys[size_t(row)] > keys[size_t(other)]
                                     : keys[size_t(row)] < keys[size_t(other)];
            });
            break;
        }
        case lgDate: {
            const auto keys = readKeys<std::optional<double>>(
                RowList, RowOrder, lo, hi, col, [](const GridCell& c) { return dateKey(c.Text); });
            // Rows without a date come last from the greatest, first from the least.
            keySort(RowOrder, lo, hi, [&](int32_t row, int32_t other) {
                const auto& a = keys[size_t(row)];
                const auto& b = keys[size_t(other)];
                if (greatestFirst) return a && (!b || *a > *b);
                return a ? b && *a < *b : bool(b);
            });
            break;
        }
        case lgBoolean: {
            const auto keys = readKeys<int>(RowList, RowOrder, lo, hi, col, [](const GridCell& c) {
                return IsFlagSet(cellflag::Checked, c.Flags) ? -1 : 0;
            });
            keySort(RowOrder, lo, hi, [&](int32_t row, int32_t other) {
                return greatestFirst ? keys[size_t(row)] > keys[size_t(other)]
                                     : keys[size_t(row)] < keys[size_t(other)];
            });
            break;
        }
        case lgCustom: {
            // The handler gets copies of the texts: assigning them changes no cell.
            try {
                partitionSort(RowOrder, lo, hi, [&](int32_t row, int32_t pivot) {
                    bool ascending = greatestFirst;
                    int32_t column = col;
                    QString value1 = RowList[size_t(row)].Cells.at(size_t(col)).Text;
                    QString value2 = RowList[size_t(pivot)].Cells.at(size_t(col)).Text;
                    bool swap = false;
                    const ax::AfterHost after =
                        events_.CustomSort(ascending, column, value1, value2, swap);
                    // The pass sorts positions it read before: the rows changed under it,
                    // so it stops, and Sort runs it once more over the rows as they are.
                    if (!after.asItWas()) throw HostChangedMidSort{after};
                    return swap;
                });
            } catch (const HostChangedMidSort& stopped) {
                return stopped.after;
            }
            break;
        }
        default: {
            const QLocale& locale = regional::regionalSettings().locale();
            if (locale.language() == QLocale::C) {
                sortByFoldedCodePoints(RowOrder, lo, hi, RowList, col, greatestFirst);
                break;
            }
            QCollator collator(locale);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            // Some collators (those of a Qt without ICU) make keys that keep case whatever
            // their case sensitivity: for them the texts are folded first.
            const bool foldFirst = collator.sortKey(QStringLiteral("a"))
                                       .compare(collator.sortKey(QStringLiteral("A"))) != 0;
            const auto keys = readKeys<std::optional<QCollatorSortKey>>(
                RowList, RowOrder, lo, hi, col, [&](const GridCell& c) {
                    return std::optional(
                        collator.sortKey(foldFirst ? c.Text.toCaseFolded() : c.Text));
                });
            keySort(RowOrder, lo, hi, [&](int32_t row, int32_t other) {
                const int order = keys[size_t(row)]->compare(*keys[size_t(other)]);
                return greatestFirst ? order > 0 : order < 0;
            });
            break;
        }
    }
    return {};
}

ax::AfterHost GridModel::sortSecondary() {
    if (SortSecondaryPos == -1) return {};
    const int32_t secondaryType = column(SortSecondaryPos).SortOrder;
    const auto firstKey = [&](int32_t position) -> const QString& {
        return rowAt(position).Cells.at(size_t(SortPrimaryPos)).Text;
    };
    int32_t runStart = 0;
    for (int32_t p = 1; p <= LastRow + 1; ++p) {
        if (p <= LastRow && firstKey(p) == firstKey(runStart)) continue;
        if (p - 1 > runStart) {
            const ax::AfterHost after =
                sortColumn(runStart, p - 1, SortSecondaryPos, secondaryType);
            // The runs were read before: Sort sorts the changed rows once more.
            if (!after.asItWas()) return after;
        }
        runStart = p;
    }
    return {};
}

void GridModel::setSortColumns(int32_t primary, int32_t secondary) {
    const auto good = [this](int32_t col) { return col >= -1 && col <= lastCol(); };
    if (!good(primary) || !good(secondary)) rt::raise(rt::err::SubscriptOutOfRange);
    SortPrimaryPos = primary;
    SortSecondaryPos = secondary;
}

ax::AfterHost GridModel::Sort(int32_t col1, int32_t col1SortType, int32_t col2,
                              int32_t col2SortType) {
    if (LastRow == -1) return {};
    // The sort columns the call names, handed over by a header click among them: a commit whose
    // handler cleared the grid reset them, yet the sort is still asked for by them.
    const int32_t firstAsked = col1 != -1 ? col1 : SortPrimaryPos;
    const int32_t secondAsked = col2 != -1 ? col2 : SortSecondaryPos;
    const Commit commit = view_.commitEdit(false);
    ax::AfterHost answer = afterCommit(commit);
    if (!inputGoesOn(commit)) return answer.gone() ? answer : answer | view_.DoEvents();
    // The commit's handlers emptied the grid: there is nothing left to sort.
    if (LastRow == -1) return answer | view_.DoEvents();
    int32_t first = col1 != -1 ? col1 : SortPrimaryPos;
    int32_t second = col2 != -1 ? col2 : SortSecondaryPos;
    if (first == -1 && second == -1) {
        first = firstAsked;
        second = secondAsked;
    }
    if (first == -1 && second != -1) {
        first = second;
        second = -1;
    } else if (first == second) {
        second = -1;
    }
    // A column that is not one fails before any row moves or either sort column changes.
    GridColumn& primary = editableColumn(first);
    setSortColumns(first, second);

    if (col1SortType == -1) {
        if (primary.SortOrder == lgSTNormal)
            primary.SortOrder = lgSTDescending;
        else if (primary.SortOrder == lgSTDescending)
            primary.SortOrder = lgSTAscending;
        else if (primary.SortOrder == lgSTAscending)
            primary.SortOrder = lgSTNormal;
    } else {
        primary.SortOrder = col1SortType;
    }
    if (SortSecondaryPos != -1)
        editableColumn(SortSecondaryPos).SortOrder =
            col2SortType == -1 ? primary.SortOrder : col2SortType;

    RecordRef remembered =
        CurrentRow >= 0 ? recordRefAt(CurrentRow) : RecordRef{RowList.front().Serial, -1};
    ++partChanges_;
    if (primary.SortOrder != lgSTNormal) {
        // A handler of CustomSort that changes the rows stops the pass over them: the rows it
        // left are sorted once more, and a second change leaves them as that pass did.
        for (int pass = 0; pass < 2 && SortPrimaryPos != -1 && LastRow != -1; ++pass) {
            ax::AfterHost sorted =
                sortColumn(0, LastRow, SortPrimaryPos, column(SortPrimaryPos).SortOrder);
            if (!sorted.gone()) sorted |= sortSecondary();
            answer |= sorted;
            if (!sorted.changed()) break;
        }
        if (answer.gone()) return answer;
    } else {
        for (int32_t i = 0; i <= LastRow; ++i)
            RowOrder[size_t(i)] = i;
        SortPrimaryPos = -1;
        SortSecondaryPos = -1;
    }
    // The current record stays current wherever the sort put it.
    if (const int32_t p = positionOf(remembered); p >= 0) {
        answer |= RowColSet(p, -1);
        if (answer.gone()) return answer;
    }
    answer |= events_.SortComplete();
    if (answer.gone()) return answer;
    return answer | view_.DoEvents();
}

}  // namespace grid
