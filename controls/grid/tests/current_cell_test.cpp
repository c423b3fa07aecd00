// The current cell moves that sorting, row removal and the Row property make.

#include <gtest/gtest.h>

#include <functional>

#include "fake_view.h"

namespace grid {
namespace {

using testing::GridFixture;

// Row 5 of a three-row grid is clamped to 2, the last position. No column has been current yet, so
// the column stays -1. The event text is compared whole, which fixes the order and shows that the
// earlier LetRowSelected recorded no event of its own.
TEST(CurrentCellTest, RowLetClampsSelectsAndClearsOtherSelections) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}}, {"a", "b", "c"});
    EXPECT_TRUE(f.model.LetRowSelected(0, true).asItWas());
    EXPECT_TRUE(f.model.LetRow(5).asItWas());
    EXPECT_EQ(f.model.Row(), 2);
    EXPECT_EQ(f.model.currentColPos(), -1);
    EXPECT_FALSE(f.model.RowSelected(0));
    EXPECT_TRUE(f.model.RowSelected(2));
    EXPECT_EQ(f.events.raised.join(QLatin1Char(' ')),
              QStringLiteral("RowColChanged SelectionChanged"));
}

// Each case starts from row 0 with the current column at position 2 and must leave that position
// alone, whether it passes -1, passes nothing or reaches the move through a sort.
TEST(CurrentCellTest, MovesThatNameNoColumnKeepTheCurrentOne) {
    struct Case {
        const char* name;
        std::function<ax::AfterHost(GridModel&)> move;
        int32_t row;  // afterwards
    };
    const Case cases[] = {
        {"Row let", [](GridModel& m) { return m.LetRow(2); }, 2},
        {"RowColSet with defaults", [](GridModel& m) { return m.RowColSet(); }, 0},
        {"RowColSet of a row", [](GridModel& m) { return m.RowColSet(1, -1); }, 1},
        // Greatest first by the first column: "a" moves from position 0 to position 2.
        {"a sort that moves the current row", [](GridModel& m) { return m.Sort(0, lgSTAscending); },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, since a move or a sort would otherwise change the starting
        // point of the next one.
        GridFixture f;
        f.fill({{"A", lgString}, {"B", lgString}, {"C", lgString}}, {"a\t1", "b\t2", "c\t3"});
        ASSERT_TRUE(f.model.setColumnOrder({2, 0, 1}));
        EXPECT_TRUE(f.model.RowColSet(0, 1).asItWas());  // column index 1 is shown at position 2
        ASSERT_EQ(f.model.currentColPos(), 2);
        EXPECT_TRUE(c.move(f.model).asItWas());
        EXPECT_EQ(f.model.Row(), c.row);
        EXPECT_EQ(f.model.currentColPos(), 2);
    }
}

TEST(CurrentCellTest, ColumnArgumentIsAColumnIndex) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}, {"C", lgString}}, {"a\tb\tc"});
    ASSERT_TRUE(f.model.setColumnOrder({2, 0, 1}));
    EXPECT_TRUE(f.model.RowColSet(0, 1).asItWas());  // column index 1 is shown at position 2
    EXPECT_EQ(f.model.currentColPos(), 2);
    // Had the argument been a position, 1 would have meant column index 0 and the text would be
    // "a".
    EXPECT_EQ(f.model.CellText(), QStringLiteral("b"));
}

TEST(CurrentCellTest, HiddenTargetsChangeNothing) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}}, {"a", "b"});
    EXPECT_TRUE(f.model.LetColVisible(1, false).asItWas());
    // The hidden column is refused before the row is looked at, so no row becomes current.
    EXPECT_TRUE(f.model.RowColSet(1, 1).asItWas());
    EXPECT_EQ(f.model.Row(), -1);
    EXPECT_TRUE(f.model.LetRowVisible(1, false).asItWas());
    EXPECT_TRUE(f.model.RowColSet(1, 0).asItWas());
    EXPECT_EQ(f.model.Row(), -1);
    EXPECT_EQ(f.model.currentColPos(), 0);  // the column step ran before the row was refused
}

TEST(CurrentCellTest, SelectRangeEitherWayAndWritesBackDefaults) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b", "c", "d", "e", "f", "g", "h"});
    int32_t from = 7;
    int32_t to = 3;
    EXPECT_TRUE(f.model.SelectRange(true, from, to));
    for (int32_t p = 0; p < 8; ++p)
        EXPECT_EQ(f.model.RowSelected(p), p >= 3) << p;
    // Repeating the same range changes nothing, and the result says so by being false.
    EXPECT_FALSE(f.model.SelectRange(true, from, to));
    from = -1;
    to = -1;
    // Both bounds are passed by reference. -1 means the open end, and the call writes back what it
    // used: 0 and 7 for eight rows.
    EXPECT_TRUE(f.model.SelectRange(false, from, to));
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 7);
}

}  // namespace
}  // namespace grid
