// Mouse gestures on a running grid, by real pointer events: hot and pressed headers, column
// and row sizing, drag selection that scrolls on by itself, and header moves and sorts on a
// grid whose columns were reordered (column arguments are column indexes throughout).

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>

#include "gdi/image_list.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

struct GestureGrid : ::testing::Test, testing::RunningGridHost {
    testsupport::SteppedClock clock;  // drives the auto-scroll timer

    GestureGrid() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}, {"Code", lgString, 80}});
        QStringList rows;
        for (int r = 0; r < 40; ++r)
            rows << QStringLiteral("item %1\t%2\tc%3").arg(r).arg((r * 7) % 40).arg(r);
        addRows(rows);
        grid->setRedraw(true);
        testsupport::processPending();
    }
    const HitGeometry& geometry() {
        grid->interaction().sync();
        return grid->interaction().geometry();
    }
    QPoint headerPoint(int32_t colPos) {
        return QPoint(cellPoint(0, colPos).x(), geometry().HeaderBottom / 2);
    }
    // The x of the right edge of the column at colPos, in the grid's window.
    int dividerX(int32_t colPos) {
        gdi::RECT edges;
        ColumnLeft(grid->model(), geometry(), colPos, edges);
        return edges.right + grid->contentsRect().left();
    }
    // The y of the bottom edge of the row at row position r, in the grid's window.
    int rowBottom(int32_t r) {
        return RowTop(grid->model(), geometry(), r) + grid->model().rowAt(r).Height +
               grid->contentsRect().top();
    }
    QList<int32_t> selected() {
        QList<int32_t> rows;
        for (int32_t r = 0; r <= grid->model().lastRow(); ++r)
            if (grid->model().RowSelected(r)) rows << r;
        return rows;
    }
};

TEST_F(GestureGrid, HeadersLightUpUnderThePointerAndLookPressedWhileHeld) {
    grid->setProperty(QStringLiteral("AllowColumnSort"), true);
    const GridPaintState& paint = grid->paintState();
    testsupport::mouseMove(grid, headerPoint(1));
    EXPECT_EQ(paint.HotHeader, 1);
    testsupport::mouseMove(grid, headerPoint(2));
    EXPECT_EQ(paint.HotHeader, 2);
    testsupport::mouseMove(grid, cellPoint(3, 0));
    EXPECT_EQ(paint.HotHeader, -1);

    // The pressed header's look follows the pointer leaving and coming back.
    const QPoint inside = headerPoint(0) - QPoint(4, 0);
    const auto headerPixel = [&] {
        return grid->Image().pixel(inside - grid->contentsRect().topLeft());
    };
    testsupport::mouseMove(grid, headerPoint(2));
    const QRgb normal = headerPixel();
    testsupport::mousePress(grid, headerPoint(0));
    const QRgb pressed = headerPixel();
    testsupport::mouseMove(grid, headerPoint(1));
    EXPECT_EQ(headerPixel(), normal);
    testsupport::mouseMove(grid, headerPoint(0));
    EXPECT_EQ(headerPixel(), pressed);
    testsupport::mouseRelease(grid, headerPoint(0));
}

TEST_F(GestureGrid, ADividerDragSizesTheColumnOnlyBeyondFourPixels) {
    struct Case {
        int width;  // dragged to
        int expected;
        int events;
    };
    const Case cases[] = {{3, 120, 0}, {4, 120, 0}, {5, 5, 1}, {150, 150, 2}};
    grid->setProperty(QStringLiteral("AllowColumnResizing"), true);
    int sized = 0;
    QObject::connect(grid, &LedgerGrid::ColumnSizeChanged, [&](int32_t, int32_t) { ++sized; });
    const int y = headerPoint(0).y();
    const int left = dividerX(0) - 120;
    testsupport::mouseMove(grid, QPoint(dividerX(0), y));
    ASSERT_EQ(grid->MousePointer(), 9);
    testsupport::mousePress(grid, QPoint(dividerX(0), y));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        testsupport::mouseMove(grid, QPoint(left + c.width, y));
        EXPECT_EQ(grid->model().column(0).WidthPixels, c.expected);
        EXPECT_EQ(sized, c.events);
    }
    testsupport::mouseRelease(grid, QPoint(left + 150, y));
    EXPECT_EQ(grid->interaction().mouse().ResizeCol, -1);
}

TEST_F(GestureGrid, ARowDividerDragSizesTheRowAboveIt) {
    grid->setProperty(QStringLiteral("AllowRowResizing"), true);
    GridModel& m = grid->model();
    const int32_t h = m.rowAt(1).Height;
    const int x = cellPoint(1, 0).x();
    // Just below the divider of rows 1 and 2, over row 2 whose height differs.
    m.resizeRow(2, h + 20);
    const int y = rowBottom(1) + 2;
    testsupport::mouseMove(grid, QPoint(x, y));
    ASSERT_EQ(grid->MousePointer(), 7);
    testsupport::mousePress(grid, QPoint(x, y));
    testsupport::mouseMove(grid, QPoint(x, y + 1));
    EXPECT_EQ(m.rowAt(1).Height, h + 1);  // from its own height, not row 2's
    testsupport::mouseMove(grid, QPoint(x, y + 12));
    EXPECT_EQ(m.rowAt(1).Height, h + 12);
    testsupport::mouseMove(grid, QPoint(x, y - h));  // below the default height: kept
    EXPECT_EQ(m.rowAt(1).Height, h + 12);
    testsupport::mouseRelease(grid, QPoint(x, y - h));
    EXPECT_EQ(m.rowAt(2).Height, h + 20);
}

TEST_F(GestureGrid, DragSelectionScrollsOnBelowTheGridUntilThePointerComesBack) {
    grid->setProperty(QStringLiteral("MultiSelect"), lgMultiStandard);
    testsupport::mousePress(grid, cellPoint(0, 0));
    testsupport::mouseMove(grid, cellPoint(3, 0));
    EXPECT_EQ(selected(), (QList<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(grid->Row(), 3);

    testsupport::mouseMove(grid, QPoint(cellPoint(3, 0).x(), grid->height() + 10));
    EXPECT_EQ(grid->scrollBars().AutoScrolled(), 2);
    clock.advance(3 * 25);  // one row at once, then one every 25 ms
    EXPECT_EQ(grid->SBGetValue(1), 4);
    EXPECT_TRUE(grid->model().RowSelected(grid->Row()));

    // The first move back only ends the scrolling; the next one selects up to the pointer.
    testsupport::mouseMove(grid, cellPoint(5, 0));
    EXPECT_EQ(grid->scrollBars().AutoScrolled(), 0);
    clock.advance(100);
    EXPECT_EQ(grid->SBGetValue(1), 4);
    testsupport::mouseMove(grid, cellPoint(6, 0));
    EXPECT_EQ(selected().first(), 0);
    EXPECT_EQ(selected().last(), 6);
    testsupport::mouseRelease(grid, cellPoint(6, 0));
}

TEST_F(GestureGrid, CellImagesReportClicksAndAWrappedCellsImageTogglesItsRow) {
    auto images = std::make_shared<gdi::ImageList>();
    images->setImageSize(16, 16);
    QImage square(16, 16, QImage::Format_RGB32);
    square.fill(Qt::red);
    images->Add(gdi::Picture::fromImage(square, gdi::PICTYPE_BITMAP));
    grid->look().ImageList = images;
    grid->CalcMetrics();
    GridModel& m = grid->model();
    EXPECT_TRUE(m.LetCellImage(1, 2, 1).asItWas());
    m.setSetting(&GridSettings::AllowWordWrap, true);
    grid->setProperty(QStringLiteral("ExpandRowImage"), 1);
    EXPECT_TRUE(
        m.LetCellText(3, 0,
                      QStringLiteral("a long text that wraps over several lines in its column"))
            .asItWas());
    EXPECT_TRUE(m.LetCellWordWrap(3, 0, true).asItWas());
    EXPECT_TRUE(grid->DrawGrid(true, false).asItWas());
    QStringList clicks;
    QObject::connect(grid, &LedgerGrid::CellImageClick, [&](int32_t r, int32_t c) {
        clicks << QStringLiteral("%1 %2").arg(r).arg(c);
    });
    const auto imagePoint = [&](int32_t row, int32_t colPos) {
        gdi::RECT part;
        CellPartRect(m, geometry(), row, colPos, RowTop(m, geometry(), row), part, cpImage);
        return QPoint(part.left + 8, part.top + 8) + grid->contentsRect().topLeft();
    };

    testsupport::mouseClick(grid, imagePoint(1, 2));
    testsupport::mouseClick(grid, imagePoint(1, 2) + QPoint(40, 0));  // beside the image
    EXPECT_EQ(clicks, QStringList{QStringLiteral("1 2")});

    // One text line high (without a minimum row height, the default row height).
    const int32_t oneLine = m.defaultRowHeight();
    EXPECT_TRUE(m.LetRowHeight(3, float(oneLine)).asItWas());
    testsupport::mouseClick(grid, imagePoint(3, 0));
    EXPECT_GT(m.rowAt(3).Height, oneLine);  // fitted to the whole text
    testsupport::mouseClick(grid, imagePoint(3, 0));
    EXPECT_EQ(m.rowAt(3).Height, oneLine);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(GestureGrid, OnReorderedColumnsMovesAndSortsKeepTheirColumns) {
    GridModel& m = grid->model();
    ASSERT_TRUE(m.setColumnOrder({2, 0, 1}));  // Code, Name, Amount
    EXPECT_TRUE(grid->DrawGrid(true, false).asItWas());
    grid->setCol(0);
    EXPECT_EQ(m.currentColPos(), 1);
    EXPECT_EQ(grid->col(), 0);

    // A click on Amount makes it the chosen column; moving Code to the end keeps it current.
    grid->setProperty(QStringLiteral("AllowColumnDrag"), true);
    testsupport::mouseClick(grid, cellPoint(1, 2));
    ASSERT_EQ(grid->col(), 1);
    testsupport::mousePress(grid, headerPoint(0));
    testsupport::mouseMove(grid, headerPoint(1));
    testsupport::mouseMove(grid, headerPoint(2));
    testsupport::mouseRelease(grid, headerPoint(2));
    EXPECT_EQ(m.columnOrder(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(m.currentColPos(), 1);

    // A header click sorts the column it shows and makes that column current.
    grid->setProperty(QStringLiteral("AllowColumnDrag"), false);
    grid->setProperty(QStringLiteral("AllowColumnSort"), true);
    ASSERT_TRUE(m.setColumnOrder({1, 2, 0}));  // Amount, Code, Name
    EXPECT_TRUE(grid->DrawGrid(true, false).asItWas());
    testsupport::mouseClick(grid, headerPoint(0));
    EXPECT_EQ(m.sortPrimaryCol(), 1);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(m.currentColPos(), 0);
    std::vector<int> amounts;
    for (int32_t r = 0; r <= m.lastRow(); ++r)
        amounts.push_back(m.CellText(r, 1).toInt());
    EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end()) ||
                std::is_sorted(amounts.rbegin(), amounts.rend()));
}

// A host that removes a row or moves the columns in MouseDown: the drag selection still runs
// from the row the user pressed, wherever that now stands, and a header swap whose header the
// host moved away ends without exchanging columns the user did not drag.
TEST_F(GestureGrid, GesturesGoOnFromWhatWasPressedAfterTheHostMovesRowsOrColumns) {
    GridModel& m = grid->model();
    grid->setProperty(QStringLiteral("MultiSelect"), lgMultiStandard);
    QMetaObject::Connection removing = QObject::connect(
        grid, &LedgerGrid::MouseDown, grid,
        [&](int&, int&, float&, float&) { EXPECT_TRUE(m.RemoveRow(0).asItWas()); });
    testsupport::mousePress(grid, cellPoint(3, 0));  // "item 3", then shown at 2
    QObject::disconnect(removing);
    testsupport::mouseMove(grid, cellPoint(6, 0));
    testsupport::mouseRelease(grid, cellPoint(6, 0));
    EXPECT_EQ(selected(), (QList<int32_t>{2, 3, 4, 5, 6}));
    EXPECT_EQ(m.CellText(2, 0), QStringLiteral("item 3"));

    grid->setProperty(QStringLiteral("AllowColumnSwap"), true);
    QObject::connect(grid, &LedgerGrid::MouseDown, grid, [&](int&, int&, float&, float&) {
        EXPECT_TRUE(m.setColumnOrder({2, 0, 1}));  // Code, Name, Amount
    });
    testsupport::mousePress(grid, headerPoint(0));  // Name
    testsupport::mouseMove(grid, headerPoint(1));
    testsupport::mouseRelease(grid, headerPoint(1));
    EXPECT_EQ(m.columnOrder(), (std::vector<int32_t>{2, 0, 1}));
}

}  // namespace
}  // namespace grid
