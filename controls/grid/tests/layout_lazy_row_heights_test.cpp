// Automatic row heights measured as rows are reached: a long word-wrapped list measures the
// rows its user comes to, and every way of reaching rows (paging, Ctrl+End, Ctrl+Home, Row =,
// the arrows, reading RowHeight) shows the same rows at the same heights as a grid whose rows
// were all measured at once.

#include <gtest/gtest.h>

#include <functional>

#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

constexpr int kLazyRows = 300;
constexpr float kLeastHeight = 40;  // pixels

struct WrappedList : testing::RunningGridHost {
    explicit WrappedList(bool measureAtOnce) {
        load({{"Name", lgString, 90}, {"Note", lgString, 160}});
        grid->Font()->setSize(14);
        grid->model().setSetting(&GridSettings::AllowWordWrap, true);
        grid->model().LetColWordWrap(1, true);
        QStringList rows;
        for (int r = 0; r < kLazyRows; ++r)
            rows << QStringLiteral("item %1\t%2")
                        .arg(r)
                        .arg(QStringLiteral("wrapped words ").repeated(1 + (r * 7) % 9));
        addRows(rows);
        grid->setRedraw(false);
        if (measureAtOnce) {
            for (int32_t r = 0; r < kLazyRows; ++r) {
                EXPECT_TRUE(grid->model().LetRowHeight(r, -1).asItWas());
                if (grid->model().RowHeight(r) < kLeastHeight) {
                    EXPECT_TRUE(grid->model().LetRowHeight(r, kLeastHeight).asItWas());
                }
            }
        } else {
            EXPECT_TRUE(grid->model().LetRowHeightsAutomatic(kLeastHeight).asItWas());
        }
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        testsupport::processPending();
    }
    int32_t top() const { return grid->scrollBars().SBGetValue(1); }
};

TEST(LazyRowHeights, RowsReachedShowAsWhenAllWereMeasuredAtOnce) {
    WrappedList eager(true);
    WrappedList lazy(false);
    ASSERT_TRUE(lazy.grid->scrollBars().SBGetVisible(1));
    ASSERT_GT(eager.grid->model().RowHeight(3), eager.grid->model().RowHeight(0));  // wrapped
    // Only what was shown is measured so far.
    EXPECT_TRUE(lazy.grid->model().rowAt(kLazyRows / 2).HeightPending);
    EXPECT_EQ(lazy.grid->scrollBars().SBGetMax(1), eager.grid->scrollBars().SBGetMax(1));

    using Action = std::function<void(LedgerGrid*)>;
    const auto keys = [](Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
        return [=](LedgerGrid* g) {
            for (int i = 0; i < times; ++i)
                testsupport::keyClick(g, key, modifiers);
        };
    };
    struct Case {
        const char* name;
        Action act;
    };
    const Case cases[] = {
        {"first page", [](LedgerGrid*) {}},
        {"page down three times", keys(Qt::Key_PageDown, 3)},
        {"down ten times", keys(Qt::Key_Down, 10)},
        {"row = 200", [](LedgerGrid* g) { g->setRow(200); }},
        {"ctrl end", keys(Qt::Key_End, 1, Qt::ControlModifier)},
        {"up seven times", keys(Qt::Key_Up, 7)},
        {"page up twice", keys(Qt::Key_PageUp, 2)},
        {"ctrl home", keys(Qt::Key_Home, 1, Qt::ControlModifier)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (WrappedList* list : {&eager, &lazy}) {
            list->grid->setFocus();
            c.act(list->grid);
            testsupport::processPending();
        }
        const GridModel& e = eager.grid->model();
        const GridModel& l = lazy.grid->model();
        EXPECT_EQ(lazy.top(), eager.top());
        EXPECT_EQ(l.currentRow(), e.currentRow());
        EXPECT_EQ(l.painted().first, e.painted().first);
        EXPECT_EQ(l.painted().lastWhole, e.painted().lastWhole);
        ASSERT_EQ(l.painted().lastPainted, e.painted().lastPainted);
        for (int32_t r = l.painted().first; r <= l.painted().lastPainted; ++r) {
            EXPECT_FALSE(l.rowAt(r).HeightPending) << r;
            EXPECT_EQ(l.rowAt(r).Height, e.rowAt(r).Height) << r;
        }
    }
    // Any row read gets the height measuring all at once gave it.
    for (int32_t r = 0; r < kLazyRows; ++r)
        ASSERT_EQ(lazy.grid->model().RowHeight(r), eager.grid->model().RowHeight(r)) << r;
}

}  // namespace
}  // namespace grid
