// The cell tool tip in a running grid, with time stepped by hand: the 1500 ms pause, which
// cells get a tip, what ends the pause or hides the tip, and a grid that goes away meanwhile.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>

#include "activex/picture_box.h"
#include "gdi/color.h"
#include "grid/tooltip/cell_tool_tip.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"
#include "window/placement.h"

namespace grid {
namespace {

const QString kLong = QStringLiteral("A description far too long for its narrow column");

// Columns: a narrow text column, a Boolean one, a wide one; ten rows.
struct ToolTipGrid : ::testing::Test, testing::RunningGridHost {
    testsupport::SteppedClock clock;

    ToolTipGrid() {
        load({{"Description", lgString, 90}, {"Done", lgBoolean, 50}, {"Code", lgString, 120}});
        for (int r = 0; r < 10; ++r)
            addRows({kLong + QStringLiteral(" %1\tTrue\tok %1").arg(r)});
        grid->setRedraw(true);
    }
    ax::PictureBox* tip() { return grid->toolTip().picToolTip(); }
    bool tipShown() { return tip() && tip()->isVisible(); }
    void rest(int32_t row, int32_t colPos) { testsupport::mouseMove(grid, cellPoint(row, colPos)); }
    QPoint cellOnScreen(int32_t row, int32_t colPos) {
        return wnd::GetWindowRect(grid).topLeft() + cellPoint(row, colPos) - QPoint(6, 5) -
               grid->contentsRect().topLeft();
    }
};

TEST_F(ToolTipGrid, AfterResting1500MsTheWholeTextFloatsOverTheCell) {
    rest(2, 0);
    clock.advance(1499);
    EXPECT_FALSE(tipShown());
    clock.advance(1);
    ASSERT_TRUE(tipShown());
    EXPECT_TRUE(tip()->isWindow());
    EXPECT_EQ(tip()->pos(), cellOnScreen(2, 0));
    EXPECT_GE(tip()->height(), grid->model().rowAt(2).Height);
    EXPECT_GT(tip()->width(), 90);

    // The tip's background, a frame round it and dark text inside.
    const QImage picture = tip()->grab().toImage();
    gdi::COLORREF background = 0;
    ASSERT_TRUE(gdi::OleTranslateColor(0x80000018, &background));
    const QRect inside = picture.rect().adjusted(2, 2, -2, -2);
    EXPECT_GT(testsupport::countPixels(picture, inside, background), inside.width());
    EXPECT_GT(testsupport::countPixels(picture, inside, 0x000000), 20);
    EXPECT_NE(testsupport::pixelAt(picture, 0, picture.height() / 2), background);

    // For people: the host window with the tip where it floats.
    QImage scene = host.widget()->grab().toImage();
    QPainter painter(&scene);
    painter.drawImage(tip()->pos() - host.widget()->pos(), picture);
    painter.end();
    EXPECT_TRUE(scene.save(testsupport::outputPath(QStringLiteral("ledger_grid_tooltip.png"))));
}

struct NoTipCase {
    const char* name;
    int32_t colPos;
    std::function<void(LedgerGrid&)> prepare;
};

TEST_F(ToolTipGrid, NoTipForAFittingTextABooleanCellAnOpenEditOrWithToolTipsOff) {
    const NoTipCase cases[] = {
        {"text fits", 2, [](LedgerGrid&) {}},
        {"Boolean column", 1, [](LedgerGrid&) {}},
        {"edit open", 0, [](LedgerGrid& g) { g.ForceCellEdit(5, 2); }},
        {"AutoToolTips off", 0,
         [](LedgerGrid& g) { g.setProperty(QStringLiteral("AutoToolTips"), false); }},
    };
    int32_t row = 0;
    for (const NoTipCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*grid);
        rest(row++, c.colPos);
        clock.advance(2000);
        EXPECT_FALSE(tipShown());
    }
}

TEST_F(ToolTipGrid, APressDuringThePausePreventsTheTip) {
    rest(3, 0);
    clock.advance(700);
    testsupport::mouseClick(grid, cellPoint(3, 0));
    clock.advance(2000);
    EXPECT_FALSE(tipShown());
    EXPECT_FALSE(grid->toolTip().TipWaiting());
}

TEST_F(ToolTipGrid, LeavingTheRowsDuringThePauseEndsIt) {
    rest(3, 0);
    clock.advance(700);
    testsupport::mouseMove(grid, QPoint(30, 4));  // over the header band
    clock.advance(2000);
    EXPECT_FALSE(tipShown());
}

TEST_F(ToolTipGrid, TheTipIsForTheCellUnderThePointerWhenThePauseEnds) {
    rest(1, 0);
    const uint32_t started = grid->toolTip().TipStartTick();
    clock.advance(600);
    rest(4, 2);  // fits: no new pause, the running one goes on
    clock.advance(300);
    rest(6, 0);
    clock.advance(599);
    EXPECT_FALSE(tipShown());
    clock.advance(1);
    ASSERT_TRUE(tipShown());
    EXPECT_EQ(rt::GetTickCount() - started, 1500u);
    EXPECT_EQ(tip()->pos(), cellOnScreen(6, 0));
}

// A cancellation asked for while no pause runs (a press, or the pointer off the rows) is
// not kept for the next pause.
TEST_F(ToolTipGrid, ACancellationWithoutAPauseDoesNotKillTheNextTip) {
    const std::function<void()> cancelWithoutPause[] = {
        [this] { testsupport::mouseClick(grid, cellPoint(0, 1)); },  // Boolean: no pause
        [this] { testsupport::mouseMove(grid, QPoint(30, 4)); },     // the header band
    };
    int32_t row = 2;
    for (const auto& cancel : cancelWithoutPause) {
        cancel();
        EXPECT_FALSE(grid->toolTip().TipWaiting());
        rest(row++, 0);
        clock.advance(1500);
        EXPECT_TRUE(tipShown());
        testsupport::mouseMove(grid, cellPoint(0, 1));
    }
}

TEST_F(ToolTipGrid, AShownTipHidesOnKeysScrollingAndThePointerLeaving) {
    const std::function<void()> hiders[] = {
        [this] { testsupport::keyClick(grid, Qt::Key_Down); },
        [this] { testsupport::turnWheel(grid, cellPoint(2, 0), -1); },
        [this] { testsupport::mouseMove(host.widget(), QPoint(440, 300)); },
        [this] { EXPECT_TRUE(grid->model().Clear().asItWas()); },
    };
    int32_t row = 1;
    for (const auto& hide : hiders) {
        rest(row++, 0);  // another cell each time: the pointer coming back to one starts none
        clock.advance(1500);
        ASSERT_TRUE(tipShown());
        hide();
        EXPECT_FALSE(tipShown());
        testsupport::mouseMove(host.widget(), QPoint(440, 300));
    }
}

TEST_F(ToolTipGrid, AShownTipHidesWithTheGridsWindow) {
    rest(2, 0);
    clock.advance(1500);
    ASSERT_TRUE(tipShown());
    host.widget()->hide();
    testsupport::processPending();
    EXPECT_FALSE(tipShown());
}

TEST_F(ToolTipGrid, AGridDestroyedDuringThePauseTakesItsTipAlong) {
    rest(2, 0);
    clock.advance(700);
    const QPointer<ax::PictureBox> window = tip();
    delete grid;
    EXPECT_TRUE(window.isNull());
    clock.advance(2000);  // the pause's timer went with the grid
}

}  // namespace
}  // namespace grid
