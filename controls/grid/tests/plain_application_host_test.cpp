// The grid hosted by a plain QApplication, as another program would host the control library:
// its input keeps its order without the application object of our program.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QWindow>
#include <functional>

#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

struct PlainHostedGrid : ::testing::Test, testing::RunningGridHost {
    QStringList raised;

    PlainHostedGrid() {
        showThirtyItems();
        // A host's Click handler reads the row and its text.
        QObject::connect(grid, &LedgerGrid::Click, [this] {
            raised << QStringLiteral("Click %1 %2").arg(grid->Row()).arg(grid->Text());
        });
        QObject::connect(grid, &LedgerGrid::Scroll, [this] { raised << QStringLiteral("Scroll"); });
    }
    std::string events() const { return raised.join(QStringLiteral(", ")).toStdString(); }

    // A wheel notch towards the user that waits in the window system's queue (its delivery is
    // asynchronous), as a quick click does.
    void queueWheelDown(QPoint pos) {
        testsupport::mouseMove(grid, pos);
        QWindow* window = grid->window()->windowHandle();
        const QPoint global = grid->mapToGlobal(pos);
        QWindowSystemInterface::handleWheelEvent(window, window->mapFromGlobal(global),
                                                 QPointF(global), QPoint(),
                                                 QPoint(0, -QWheelEvent::DefaultDeltasPerStep));
    }
};

TEST_F(PlainHostedGrid, RunsUnderQtsOwnApplicationObject) {
    EXPECT_EQ(qApp->metaObject(), &QApplication::staticMetaObject);
}

// A press and its release that arrive together: the painting the press causes lets pending
// events run, yet the release waits until the press has made its row current.
TEST_F(PlainHostedGrid, AQuickClickOnARowReportsThatRow) {
    struct Case {
        int32_t row;
        const char* events;
    };
    const Case cases[] = {{3, "Click 3 item 3"}, {7, "Click 7 item 7"}, {2, "Click 2 item 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        raised.clear();
        testsupport::queueClick(grid, cellPoint(c.row, 0));
        testsupport::processPending();
        EXPECT_EQ(events(), c.events);
    }
}

// The wheel reaches the grid through its window hook: the click queued behind it waits until
// the rows have scrolled, and lands on the row scrolled under the pointer.
TEST_F(PlainHostedGrid, AClickQueuedBehindAWheelTurnLandsOnTheScrolledRow) {
    const QPoint row5 = cellPoint(5, 0);
    queueWheelDown(row5);
    testsupport::queueClick(grid, row5);
    testsupport::processPending();
    EXPECT_EQ(events(), "Scroll, Click 8 item 8");
}

// No error report is installed here: a runtime error of the grid's own making that left Qt's
// event handling would end the process. A host that empties the list in BeforeDelete ends the
// key's work there (the cell it was to empty is gone); the grid takes the next keys with no
// rows.
TEST(PlainHostedGridOfSixty, ClearingInBeforeDeleteEndsTheKeysWork) {
    testing::RunningGridHost h;
    h.load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
    QStringList rows;
    for (int r = 0; r < 60; ++r)
        rows << QStringLiteral("item %1\t%2").arg(r).arg(r * 10);
    h.addRows(rows);
    h.grid->setProperty(QStringLiteral("AllowDelete"), true);
    h.grid->setProperty(QStringLiteral("AllowEdit"), true);
    h.grid->setProperty(QStringLiteral("FocusRectMode"), lgCol);  // Delete empties the cell
    h.grid->setRedraw(true);
    h.grid->setRow(3);
    h.grid->setCol(0);
    h.grid->setFocus();
    testsupport::processPending();
    int raised = 0;
    QObject::connect(h.grid, &LedgerGrid::BeforeDelete, h.grid, [&](int32_t, bool&) {
        ++raised;
        nothingFollows(h.grid->model().Clear());
    });
    testsupport::keyClick(h.grid, Qt::Key_Delete);
    testsupport::keyClick(h.grid, Qt::Key_Down);
    testsupport::keyClick(h.grid, Qt::Key_Delete);
    testsupport::processPending();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(h.grid->model().Rows(), 0);
}

// A host that sorts in the events of DeleteSelected, either way: the rows left are exactly the
// unselected ones, each position shows a row, and the closing paint throws nothing out of the
// grid (here it would end the process).
TEST(PlainHostedGridOfTen, DeleteSelectedKeepsTheUnselectedRowsWhateverTheHostSorts) {
    struct Case {
        const char* event;
        int32_t sortType;
    };
    for (const Case c :
         {Case{"SelectionChanged", lgSTAscending}, Case{"SelectionChanged", lgSTDescending},
          Case{"RowCountChanged", lgSTAscending}, Case{"RowCountChanged", lgSTDescending}}) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.sortType));
        testing::RunningGridHost h;
        h.load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        for (int32_t r = 0; r < 10; ++r)
            h.grid->model().AddRow(RowSpec{QStringLiteral("row %1\t%2").arg(r).arg(r)});
        h.grid->setProperty(QStringLiteral("MultiSelect"), lgMultiStandard);
        h.grid->setRedraw(true);
        for (int32_t r : {1, 2, 5, 6, 9})
            EXPECT_TRUE(h.grid->model().LetRowSelected(r, true).asItWas());
        testsupport::processPending();
        bool sorted = false;
        const auto sortOnce = [&] {
            if (!sorted) nothingFollows(h.grid->model().Sort(1, c.sortType));
            sorted = true;
        };
        if (QLatin1String(c.event) == QLatin1String("SelectionChanged"))
            QObject::connect(h.grid, &LedgerGrid::SelectionChanged, h.grid, sortOnce);
        else
            QObject::connect(h.grid, &LedgerGrid::RowCountChanged, h.grid, sortOnce);

        EXPECT_FALSE(h.grid->model().DeleteSelected().asItWas());
        testsupport::processPending();

        EXPECT_TRUE(sorted);
        QStringList left;
        for (int32_t p = 0; p <= h.grid->model().lastRow(); ++p)
            left << h.grid->model().CellText(p, 0);
        left.sort();
        EXPECT_EQ(left.join(QLatin1Char(',')).toStdString(), "row 0,row 3,row 4,row 7,row 8");
    }
}

// F2 on the row showing "row 03", 7, Return, while the host removes the first row in
// AfterEdit; then a click on another row. The 7 is in row 03's record and in no other.
TEST(PlainHostedGridOfTen, AnEditEndedWhileTheHostRemovesARowStaysInItsRecord) {
    testing::RunningGridHost h;
    h.load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
    for (int32_t r = 0; r < 10; ++r)
        h.grid->model().AddRow(
            RowSpec{QStringLiteral("row %1\t%2").arg(r, 2, 10, QLatin1Char('0')).arg(r)});
    h.grid->setProperty(QStringLiteral("AllowEdit"), true);
    h.grid->setRedraw(true);
    h.grid->setRow(3);
    h.grid->setCol(0);
    h.grid->setFocus();
    testsupport::processPending();
    int afterEdits = 0;
    QObject::connect(h.grid, &LedgerGrid::AfterEdit, h.grid,
                     [&](int32_t, int32_t, QString&, bool&) {
                         if (afterEdits++ == 0) nothingFollows(h.grid->model().RemoveRow(0));
                     });
    testsupport::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    testsupport::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(QApplication::focusWidget(), QStringLiteral("7"));
    testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    testsupport::mouseClick(h.grid, h.cellPoint(6, 1));
    testsupport::processPending();

    EXPECT_EQ(afterEdits, 1);
    EXPECT_FALSE(h.grid->EditPending());
    QStringList names;
    for (int32_t p = 0; p <= h.grid->model().lastRow(); ++p)
        names << h.grid->model().CellText(p, 0);
    EXPECT_EQ(names.join(QLatin1Char(',')).toStdString(),
              "row 01,row 02,7,row 04,row 05,row 06,row 07,row 08,row 09");
}

// Forty rows with row 38 current, and a host that loads thirty more when RequestRowData tells
// it the end of its rows came into view (or one that has no more to give). The user's input
// completes alike: the same current row, selection, top row and events, the rows loaded shown.
struct LoadingOnDemand {
    const char* name;
    int32_t row;  // where the input leaves the current row
    std::function<void(testing::RunningGridHost&)> input;
};

struct InputWhileRowsLoad {
    int32_t row = -1;
    QList<int32_t> selected;
    int32_t top = -1;
    QStringList events;
    int32_t rows = 0;
    bool repaintPending = true;
};

InputWhileRowsLoad inputWhileRowsLoad(const LoadingOnDemand& c, int32_t rowsToLoad) {
    testing::RunningGridHost h;
    h.load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
    QStringList items;
    for (int r = 0; r < 40; ++r)
        items << QStringLiteral("item %1\t%2").arg(r).arg(r * 10);
    h.addRows(items);
    h.grid->setRedraw(true);
    h.grid->setRow(38);
    h.grid->setCol(0);
    h.grid->setFocus();
    testsupport::processPending();
    InputWhileRowsLoad after;
    const auto add = [&after](const QString& event) { after.events << event; };
    LedgerGrid* g = h.grid;
    QObject::connect(g, &LedgerGrid::RowColChanged, g, [add] { add("RowColChanged"); });
    QObject::connect(g, &LedgerGrid::SelectionChanged, g, [add] { add("SelectionChanged"); });
    QObject::connect(g, &LedgerGrid::Scroll, g, [add] { add("Scroll"); });
    QObject::connect(g, &LedgerGrid::KeyDown, g,
                     [add](int& k, int&) { add(QStringLiteral("KeyDown %1").arg(k)); });
    QObject::connect(g, &LedgerGrid::KeyUp, g,
                     [add](int& k, int&) { add(QStringLiteral("KeyUp %1").arg(k)); });
    QObject::connect(g, &LedgerGrid::MouseDown, g,
                     [add](int&, int&, float&, float&) { add("MouseDown"); });
    QObject::connect(g, &LedgerGrid::MouseUp, g,
                     [add](int&, int&, float&, float&) { add("MouseUp"); });
    QObject::connect(g, &LedgerGrid::Click, g,
                     [add, g] { add(QStringLiteral("Click %1 %2").arg(g->Row()).arg(g->Text())); });
    int left = rowsToLoad;
    QObject::connect(g, &LedgerGrid::RequestRowData, g, [&left, g](int32_t) {
        if (left == 0) return;
        g->setRedraw(false);
        for (; left > 0; --left)
            g->model().AddRow(RowSpec{QStringLiteral("loaded %1\t0").arg(g->Rows())});
        g->setRedraw(true);
    });
    c.input(h);
    testsupport::processPending();
    after.row = g->Row();
    for (int32_t r = 0; r < g->Rows(); ++r)
        if (g->model().RowSelected(r)) after.selected << r;
    after.top = g->RowFirstVisible();
    after.rows = g->Rows();
    after.repaintPending = g->model().repaintPending();
    return after;
}

TEST(PlainHostedGridOfForty, InputCompletesWhileItsPaintLoadsMoreRows) {
    const LoadingOnDemand cases[] = {
        {"Down", 39,
         [](testing::RunningGridHost& h) { testsupport::keyClick(h.grid, Qt::Key_Down); }},
        {"CtrlEnd", 39,
         [](testing::RunningGridHost& h) {
             testsupport::keyClick(h.grid, Qt::Key_End, Qt::ControlModifier);
         }},
        {"ClickOnRow32", 32,
         [](testing::RunningGridHost& h) {
             ASSERT_LE(h.grid->RowFirstVisible(), 32);
             testsupport::mouseClick(h.grid, h.cellPoint(32, 1));
         }},
        {"WheelTowardsTheUser", 38,
         [](testing::RunningGridHost& h) {
             // Three rows above the end: a notch brings it into view.
             h.grid->scrollBars().SBSetValue(1, h.grid->RowFirstVisible() - 3);
             nothingFollows(h.grid->DrawGrid(true, false));
             testsupport::processPending();
             testsupport::turnWheel(h.grid, h.cellPoint(h.grid->RowFirstVisible() + 1, 0), -1);
         }},
    };
    for (const LoadingOnDemand& c : cases) {
        SCOPED_TRACE(c.name);
        const InputWhileRowsLoad alone = inputWhileRowsLoad(c, 0);
        const InputWhileRowsLoad loading = inputWhileRowsLoad(c, 30);
        EXPECT_EQ(alone.row, c.row);
        EXPECT_EQ(alone.selected, QList<int32_t>{c.row});
        EXPECT_EQ(loading.row, alone.row);
        EXPECT_EQ(loading.selected, alone.selected);
        EXPECT_EQ(loading.top, alone.top);
        EXPECT_EQ(loading.events.join(", ").toStdString(), alone.events.join(", ").toStdString());
        EXPECT_EQ(alone.rows, 40);
        EXPECT_EQ(loading.rows, 70);
        EXPECT_FALSE(loading.repaintPending);
    }
}

}  // namespace
}  // namespace grid

// Qt's own application object, not the program's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
