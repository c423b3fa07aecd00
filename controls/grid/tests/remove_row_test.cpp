// Removing rows: the records, the order, the totals, the current row and the selection.

#include <gtest/gtest.h>

#include "fake_view.h"
#include "runtime/error.h"

namespace grid {
namespace {

using testing::GridFixture;

// One removal from the four rows 1 2 3 4, with the state before it and the state wanted after it.
// As an argument of RemoveRow, -1 means the current row: with current 1 and removed -1, the row
// showing 2 goes.
struct RemoveCase {
    const char* name;
    int32_t current;      // current row position before, -1 none
    int32_t removed;      // argument of RemoveRow
    int32_t selected;     // position whose selected bit is set before, -1 none
    int32_t multiSelect;  // lgMultiSelectEnum
    const char* left;     // texts left, in display order
    // The current row keeps its position, not its record: with current 2, removing position 0
    // leaves 2 current, and it now shows 4 instead of 3. A position past the new last row moves
    // back to that row, here from 3 to 2.
    int32_t wantCurrent;
    const char* wantCurrentText;  // what the current row shows after
    // A selected bit goes with its record when another row is removed: 2 becomes 1 after removing
    // 0. If the selected row itself goes, single selection passes to the row now at that position
    // or to the new last row, while multiple selection leaves nothing selected.
    int32_t wantSelected;         // position selected after, -1 none
    bool selectionChanged;
    // Goes with the position, not with the record shown: in current_left_past_end the current row
    // shows 4 before and after, but moves from 3 to 2 and so raises the event.
    bool rowColChanged;
};

class RemoveRowTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveRowTest, KeepsTheCurrentRowAndSelectionValid) {
    const RemoveCase& c = GetParam();
    GridFixture f;
    f.fill({{"A", lgNumeric}}, {"1", "2", "3", "4"});
    EXPECT_TRUE(f.model.SetRowCol(c.current, f.model.currentColPos(), false, true).asItWas());
    f.model.setSetting(&GridSettings::MultiSelect, c.multiSelect);
    if (c.selected >= 0) {
        EXPECT_TRUE(f.model.LetRowSelected(c.selected, true).asItWas());
    }
    // Drops the events raised by the setup, so that the counts below are those of RemoveRow alone.
    f.events.raised.clear();

    EXPECT_TRUE(f.model.RemoveRow(c.removed).asItWas());

    EXPECT_EQ(f.column(0).join(QLatin1Char(' ')), QString::fromLatin1(c.left));
    EXPECT_EQ(f.model.currentRow(), c.wantCurrent);
    // A wanted -1 must not reach CellText, which takes row -1 as the current row.
    if (c.wantCurrent >= 0) {
        EXPECT_EQ(f.model.CellText(c.wantCurrent, 0), c.wantCurrentText);
    }
    // Looks at each row left, so a stray second bit fails too; a wanted -1 matches no position and
    // demands that nothing is selected.
    for (int32_t p = 0; p <= f.model.lastRow(); ++p)
        EXPECT_EQ(f.model.RowSelected(p), p == c.wantSelected) << p;
    EXPECT_EQ(f.events.count("SelectionChanged") == 1, c.selectionChanged);
    EXPECT_EQ(f.events.count("RowColChanged") == 1, c.rowColChanged);
    EXPECT_EQ(f.events.count("RowCountChanged"), 1);
    // Adds up the texts left to check the total the model keeps: for middle_current both must be 1
    // + 3 + 4 = 8.
    double total = 0;
    for (const QString& t : f.column(0))
        total += t.toDouble();
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), total);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRowTest,
    ::testing::Values(
        RemoveCase{"middle_current", 1, 1, -1, 0, "1 3 4", 1, "3", -1, false, false},
        RemoveCase{"above_current", 2, 0, -1, 0, "2 3 4", 2, "4", -1, false, false},
        RemoveCase{"last_while_current", 3, 3, -1, 0, "1 2 3", 2, "3", -1, false, true},
        RemoveCase{"last_while_first_current", 0, 3, -1, 0, "1 2 3", 0, "1", -1, false, false},
        RemoveCase{"current_left_past_end", 3, 0, -1, 0, "2 3 4", 2, "4", -1, false, true},
        RemoveCase{"current_by_minus_one", 1, -1, -1, 0, "1 3 4", 1, "3", -1, false, false},
        RemoveCase{"no_current", -1, 2, -1, 0, "1 2 4", -1, "", -1, false, false},
        RemoveCase{"selected_single", -1, 1, 1, 0, "1 3 4", -1, "", 1, false, false},
        RemoveCase{"selected_last_single", -1, 3, 3, 0, "1 2 3", -1, "", 2, false, false},
        RemoveCase{"selected_multi", -1, 1, 1, 1, "1 3 4", -1, "", -1, true, false},
        RemoveCase{"other_selected", -1, 0, 2, 0, "2 3 4", -1, "", 1, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// With two rows, 2 is the first position past the end, and -2 lies below -1, the lowest value with
// a meaning. The row count read after the loop shows that the failed calls removed nothing.
TEST(RemoveRowErrorsTest, PositionsOutsideTheRowsFailBeforeAnyChange) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b"});
    for (int32_t bad : {2, -2, -1}) {  // -1 without a current row
        try {
            EXPECT_TRUE(f.model.RemoveRow(bad).asItWas());
            // Reached only when RemoveRow returns instead of throwing.
            FAIL() << bad;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(f.model.Rows(), 2);
    GridFixture empty;
    EXPECT_TRUE(empty.model.RemoveRow(5).asItWas());  // an empty grid does nothing
    EXPECT_TRUE(empty.events.raised.isEmpty());
}

// Three rows less one make position 2 too large, so the current row has to move to 1, the position
// locked before the removal. The lock must not stop that move.
TEST(RemoveRowErrorsTest, LockedNewLastRowStillBecomesCurrent) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b", "c"});
    EXPECT_TRUE(f.model.LetRowLocked(1, true).asItWas());
    EXPECT_TRUE(f.model.SetRowCol(2, f.model.currentColPos(), false, true).asItWas());
    EXPECT_TRUE(f.model.RemoveRow(0).asItWas());
    EXPECT_EQ(f.model.currentRow(), 1);
    EXPECT_EQ(f.model.CellText(-1, 0), QStringLiteral("c"));
}

TEST(RemoveRowErrorsTest, RemovingTheOnlyRowClearsAndTurnsRedrawOff) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a"});
    // Turned on first, so that the false read below can only come from the removal.
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    EXPECT_TRUE(f.model.RemoveRow(0).asItWas());
    EXPECT_EQ(f.model.Rows(), 0);
    EXPECT_FALSE(f.model.redrawSetting());
    EXPECT_EQ(f.events.count("RowCountChanged"), 1);
}

TEST(RemoveRowErrorsTest, FormatReferencesAndCapacityFollow) {
    GridFixture f;
    f.fill({{"A", lgString}}, {});
    // A small increment keeps the spare room small, which lets the bound on the capacity below
    // show that removals give room back.
    f.model.setSetting(&GridSettings::CacheIncrement, 2);
    for (int i = 0; i < 10; ++i)
        f.model.AddRow({QString::number(i)});
    // The colour gives this cell a format entry of its own, while the cells of the other nine rows
    // go on sharing entry 0.
    EXPECT_TRUE(f.model.LetCellBackColor(3, 0, 77).asItWas());
    // Read before the removal, because position 3 shows another record afterwards.
    const int16_t entry = f.model.rowAt(3).Cells[0].FormatIndex;
    EXPECT_TRUE(f.model.RemoveRow(3).asItWas());
    EXPECT_EQ(f.model.cellFormats().at(entry).RefCount, 0);
    EXPECT_EQ(f.model.cellFormats().at(0).RefCount, 9);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(f.model.RemoveRow(0).asItWas());
    EXPECT_EQ(f.model.Rows(), 2);
    // Two rows, one increment of 2 and one more make 5, so the room that held ten rows must have
    // shrunk.
    EXPECT_LE(f.model.rowCapacity(), 2u + 2u + 1u);
    // Every position of the room left shows a record.
    EXPECT_TRUE(f.model.hasRowAt(int32_t(f.model.rowCapacity()) - 1));
}

// Each removal raises what RemoveRow raises, and a host reading Rows in them reads the rows left
// at that moment; then the first row becomes current.
struct DeleteSelectedCase {
    const char* name;
    int rows;                        // "r0" .. in display order
    std::vector<int> selected;       // positions
    const char* left;                // texts left, in display order
    // Removing the first of ten rows gives "SelectionChanged 9, RowCountChanged 9": the count has
    // already dropped when the first event of a removal is raised.
    const char* events;              // each with the Rows read in it
    bool clearInFirstCount = false;  // the host clears the grid in the first RowCountChanged
};

class DeleteSelectedEvents : public ::testing::TestWithParam<DeleteSelectedCase> {};

TEST_P(DeleteSelectedEvents, EachRemovalRaisesItsEventsWithTheRowsLeft) {
    const DeleteSelectedCase& c = GetParam();
    GridFixture f;
    QStringList rows;
    for (int r = 0; r < c.rows; ++r)
        rows << QStringLiteral("r%1").arg(r);
    f.fill({{"A", lgString}}, rows);
    f.model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    for (int p : c.selected)
        EXPECT_TRUE(f.model.LetRowSelected(p, true).asItWas());
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    QStringList seen;
    bool cleared = false;
    // Rows is read inside the event, since reading it after the call would give just the final
    // count.
    f.events.handler = [&](const QString& name) {
        seen << QStringLiteral("%1 %2").arg(name).arg(f.model.Rows());
        if (c.clearInFirstCount && name == QLatin1String("RowCountChanged") && !cleared) {
            cleared = true;
            EXPECT_TRUE(f.model.Clear().asItWas());
        }
    };

    // false: the removals went no further (the host's rows are not the grid's to remove).
    EXPECT_EQ(f.model.DeleteSelected().asItWas(), !c.clearInFirstCount);

    EXPECT_EQ(seen.join(QStringLiteral(", ")).toStdString(), c.events);
    EXPECT_EQ(f.column(0).join(QLatin1Char(' ')).toStdString(), c.left);
    // Whatever was selected before, the first row ends up as the only selected one, even when no
    // row was removed.
    for (int32_t p = 0; p <= f.model.lastRow(); ++p)
        EXPECT_EQ(f.model.RowSelected(p), p == 0) << p;
}

// Where rows are left, the closing RowColChanged and SelectionChanged come from making the first
// row current. When every row goes, the last removal raises RowCountChanged 0 alone and nothing
// follows. After the host's Clear no further event is recorded.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSelectedEvents,
    ::testing::Values(
        DeleteSelectedCase{"three_of_ten",
                           10,
                           {2, 5, 6},
                           "r0 r1 r3 r4 r7 r8 r9",
                           "SelectionChanged 9, RowCountChanged 9, SelectionChanged 8, "
                           "RowCountChanged 8, SelectionChanged 7, RowCountChanged 7, "
                           "RowColChanged 7, SelectionChanged 7"},
        DeleteSelectedCase{"a_run_at_the_start",
                           4,
                           {0, 1},
                           "r2 r3",
                           "SelectionChanged 3, RowCountChanged 3, SelectionChanged 2, "
                           "RowCountChanged 2, RowColChanged 2, SelectionChanged 2"},
        DeleteSelectedCase{"every_row",
                           3,
                           {0, 1, 2},
                           "",
                           "SelectionChanged 2, RowCountChanged 2, SelectionChanged 1, "
                           "RowCountChanged 1, RowCountChanged 0"},
        DeleteSelectedCase{"none", 3, {}, "r0 r1 r2", "RowColChanged 3, SelectionChanged 3"},
        // The host's rows are left alone: the removals stop.
        DeleteSelectedCase{"cleared_by_the_host",
                           10,
                           {2, 5, 6},
                           "",
                           "SelectionChanged 9, RowCountChanged 9",
                           true}),
    [](const auto& test) { return std::string(test.param.name); });

// A host may change the rows in the events of the removals: sort them, remove or add one,
// filter them. The rows removed are still exactly the ones selected when DeleteSelected was
// called, wherever the host put them, and the rows left stand in the order the host left.
enum class RowChange {
    SortGreatestFirst,
    SortSmallestFirst,
    RemoveAKeptRow,
    RemoveASelectedRow,
    AddARow,
    Filter
};

struct HostChangeCase {
    const char* name;
    const char* event;  // the first of these the host changes the rows in
    RowChange change;
    const char* left;  // names left, in display order
};

class DeleteSelectedWhileTheHostChangesRows : public ::testing::TestWithParam<HostChangeCase> {};

// Positions 1, 3, 4, 6 and 8 hold r1, r3, r4, r6 and r8, so a plain DeleteSelected would leave r0
// r2 r5 r7 r9. Each case lets the host change the rows once during the removals and compares what
// is left with that set.
TEST_P(DeleteSelectedWhileTheHostChangesRows, RemovesExactlyTheSelectedRecords) {
    const HostChangeCase& c = GetParam();
    GridFixture f;
    QStringList rows;
    for (int r = 0; r < 10; ++r)
        rows << QStringLiteral("r%1\t%1").arg(r);
    f.fill({{"Name", lgString}, {"N", lgNumeric}}, rows);
    f.model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    for (int p : {1, 3, 4, 6, 8})
        EXPECT_TRUE(f.model.LetRowSelected(p, true).asItWas());
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    // Finds the row by name at the time of the event, because removals already made may have
    // shifted its position.
    const auto positionOf = [&](const QString& name) {
        return f.model.FindItem(name, 0, lgSMEqual, true, 0);
    };
    bool changed = false;
    f.events.handler = [&](const QString& name) {
        if (changed || name != QLatin1String(c.event)) return;
        // Set before the change, because the change can raise events of its own, as RemoveRow
        // does, and those come back into this handler.
        changed = true;
        switch (c.change) {
            case RowChange::SortGreatestFirst:
                EXPECT_TRUE(f.model.Sort(1, lgSTAscending).asItWas());
                break;
            case RowChange::SortSmallestFirst:
                // The second sort brings the names back into the order they started in, so the
                // rows look untouched although the host has moved them twice.
                EXPECT_TRUE(f.model.Sort(1, lgSTAscending).asItWas());
                EXPECT_TRUE(f.model.Sort(1, lgSTDescending).asItWas());
                break;
            case RowChange::RemoveAKeptRow:
                EXPECT_TRUE(f.model.RemoveRow(positionOf(QStringLiteral("r5"))).asItWas());
                break;
            case RowChange::RemoveASelectedRow:
                // r6 is selected and would go anyway. Once the host has taken it, no kept row may
                // be removed in its place.
                EXPECT_TRUE(f.model.RemoveRow(positionOf(QStringLiteral("r6"))).asItWas());
                break;
            case RowChange::AddARow:
                // Goes in at position 0 and shifts the rows below it by one. Its 4 counts in the
                // total: 4 + 0 + 2 + 5 + 7 + 9 = 27.
                EXPECT_GE(f.model.AddRow(RowSpec{QStringLiteral("new\t4"), 0}), 0);
                break;
            case RowChange::Filter:
                // Only r2 matches, yet all five kept rows are listed afterwards: the filter must
                // not change which records are removed.
                EXPECT_TRUE(f.model.FilterOn(QStringLiteral("r2"), 0, lgSMEqual).asItWas());
                break;
        }
    };

    // false: a handler changed the rows while they were removed.
    EXPECT_FALSE(f.model.DeleteSelected().asItWas());

    EXPECT_TRUE(changed);
    EXPECT_EQ(f.column(0).join(QLatin1Char(' ')).toStdString(), c.left);
    double total = 0;
    for (int32_t p = 0; p <= f.model.lastRow(); ++p) {
        // Ends the test at a position without a record before CellText reads it.
        ASSERT_TRUE(f.model.hasRowAt(p)) << p;
        total += f.model.CellText(p, 1).toDouble();
    }
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(1), total);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSelectedWhileTheHostChangesRows,
    ::testing::Values(
        HostChangeCase{"sorted_greatest_first_in_selection_changed", "SelectionChanged",
                       RowChange::SortGreatestFirst, "r9 r7 r5 r2 r0"},
        HostChangeCase{"sorted_smallest_first_in_selection_changed", "SelectionChanged",
                       RowChange::SortSmallestFirst, "r0 r2 r5 r7 r9"},
        HostChangeCase{"sorted_greatest_first_in_row_count_changed", "RowCountChanged",
                       RowChange::SortGreatestFirst, "r9 r7 r5 r2 r0"},
        HostChangeCase{"sorted_smallest_first_in_row_count_changed", "RowCountChanged",
                       RowChange::SortSmallestFirst, "r0 r2 r5 r7 r9"},
        HostChangeCase{"a_kept_row_removed_in_selection_changed", "SelectionChanged",
                       RowChange::RemoveAKeptRow, "r0 r2 r7 r9"},
        HostChangeCase{"a_kept_row_removed_in_row_count_changed", "RowCountChanged",
                       RowChange::RemoveAKeptRow, "r0 r2 r7 r9"},
        HostChangeCase{"a_selected_row_removed_in_selection_changed", "SelectionChanged",
                       RowChange::RemoveASelectedRow, "r0 r2 r5 r7 r9"},
        HostChangeCase{"a_row_added_first_in_row_count_changed", "RowCountChanged",
                       RowChange::AddARow, "new r0 r2 r5 r7 r9"},
        HostChangeCase{"filtered_in_selection_changed", "SelectionChanged", RowChange::Filter,
                       "r0 r2 r5 r7 r9"}),
    [](const auto& test) { return std::string(test.param.name); });

// The rows shown in another order than they were added: the positions removed are not the
// records removed, and the totals, formats and order must follow the records.
TEST(DeleteSelectedTest, SortedRowsKeepTheirOrderTotalsAndFormats) {
    // After the sort, positions 0 to 6 show 7 6 5 4 3 2 1. Removing positions 0, 1 and 4 leaves 5
    // 4 2 1, which add up to 12.
    GridFixture f;
    f.fill({{"A", lgNumeric}}, {"1", "2", "3", "4", "5", "6"});
    f.model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 21);             // the first records are summed already
    f.model.AddRow({QStringLiteral("7")});                  // one record not yet summed
    EXPECT_TRUE(f.model.Sort(0, lgSTAscending).asItWas());  // greatest first
    EXPECT_TRUE(f.model.LetCellBackColor(1, 0, 77).asItWas());  // the row showing 6
    const int16_t entry = f.model.rowAt(1).Cells[0].FormatIndex;
    for (int32_t p = 0; p <= f.model.lastRow(); ++p)  // 7, 6 and 3
        EXPECT_TRUE(f.model.LetRowSelected(p, p == 0 || p == 1 || p == 4).asItWas());
    EXPECT_TRUE(f.model.DeleteSelected().asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"5", "4", "2", "1"}));
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 12);
    EXPECT_EQ(f.model.cellFormats().at(entry).RefCount, 0);
    // A row added after the sort goes to the end, not to its sorted place, and takes the total
    // from 12 to 22.
    f.model.AddRow({QStringLiteral("10")});
    EXPECT_EQ(f.column(0).last(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 22);
}

TEST(DeleteSelectedTest, EveryRowSelectedEmptiesTheGrid) {
    GridFixture f;
    f.fill({{"A", lgNumeric}}, {"1", "2"});
    f.model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    EXPECT_TRUE(f.model.LetRowSelected(0, true).asItWas());
    EXPECT_TRUE(f.model.LetRowSelected(1, true).asItWas());
    EXPECT_TRUE(f.model.DeleteSelected().asItWas());
    EXPECT_EQ(f.model.Rows(), 0);
    EXPECT_EQ(f.model.currentRow(), -1);
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 0);
    // The total must start again from 0, with nothing left over from the removed 1 and 2.
    f.model.AddRow({QStringLiteral("4")});
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 4);
}

// No row is selected through LetRowSelected here: under single selection, making position 1
// current is enough for DeleteSelected to remove b.
TEST(DeleteSelectedTest, SingleSelectRemovesTheCurrentRow) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b", "c"});
    EXPECT_TRUE(f.model.SetRowCol(1, f.model.currentColPos(), false, true).asItWas());
    EXPECT_TRUE(f.model.DeleteSelected().asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"a", "c"}));
}

}  // namespace
}  // namespace grid
