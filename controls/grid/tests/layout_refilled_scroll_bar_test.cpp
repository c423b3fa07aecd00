// A running grid reloaded as the program reloads a list (emptied, filled, its columns sized
// with drawing off, drawing back on) ends with its vertical bar as its final rows need, and
// on screen the bar goes or comes only when that final state differs from before: it is not
// hidden while the grid is empty and shown again.

#include <gtest/gtest.h>

#include <QScrollBar>

#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"
#include "testsupport/visibility_changes.h"

namespace grid {
namespace {

struct Reload {
    const char* name;
    int rowsBefore;
    int rowsAfter;
    bool barAfter;
};

void PrintTo(const Reload& c, std::ostream* os) {
    *os << c.name;
}

// 240 pixels of grid hold about ten rows.
const Reload kReloads[] = {
    {"AsManyRowsKeepsItsBar", 30, 30, true}, {"FewRowsLosesItsBar", 30, 2, false},
    {"NoRowsLosesItsBar", 30, 0, false},     {"ManyRowsGetsItsBar", 2, 30, true},
    {"FewRowsAgainHasNoBar", 2, 3, false},
};

class RefilledGrid : public ::testing::TestWithParam<Reload>, public testing::RunningGridHost {
  protected:
    QScrollBar* bar = nullptr;
    QPoint arrow;  // the middle of the bar's up arrow, in the grid
    testsupport::Colour arrowColour = 0;
    testsupport::VisibilityChanges changes;

    void SetUp() override {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        reload(30);
        testsupport::processPending();
        for (QScrollBar* b : grid->findChildren<QScrollBar*>())
            if (b->orientation() == Qt::Vertical) bar = b;
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        arrow = bar->geometry().topLeft() + QPoint(bar->width() / 2, 4);
        arrowColour = testsupport::pixelAt(bar->grab().toImage(), bar->width() / 2, 4);
        reload(GetParam().rowsBefore);
        testsupport::processPending();
        ASSERT_EQ(bar->isVisible(), GetParam().rowsBefore == 30);
        bar->installEventFilter(&changes);
    }

    void reload(int rows) {
        EXPECT_TRUE(grid->model().Clear().asItWas());
        for (int r = 0; r < rows; ++r)
            grid->model().AddRow(RowSpec{QStringLiteral("item %1\t%2").arg(r).arg(r * 10)});
        grid->setRedraw(false);
        EXPECT_TRUE(grid->ColWidthAutoSize(-1).asItWas());
        grid->setRedraw(true);
    }

    testsupport::Colour shownAtArrow() const {
        return testsupport::pixelAt(grid->grab().toImage(), arrow.x(), arrow.y());
    }
};

TEST_P(RefilledGrid, EndsWithTheBarItsRowsNeedWithoutHidingAndShowingItOnTheWay) {
    const Reload& c = GetParam();
    const bool barBefore = bar->isVisible();
    reload(c.rowsAfter);
    EXPECT_EQ(grid->scrollBars().SBGetVisible(1), c.barAfter);

    testsupport::processPending();
    EXPECT_EQ(bar->isVisible(), c.barAfter);
    EXPECT_EQ(changes.count, barBefore == c.barAfter ? 0 : 1);
    if (c.barAfter)
        EXPECT_EQ(shownAtArrow(), arrowColour);
    else
        EXPECT_NE(shownAtArrow(), arrowColour);
}

INSTANTIATE_TEST_SUITE_P(Reloaded, RefilledGrid, ::testing::ValuesIn(kReloads),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace grid
