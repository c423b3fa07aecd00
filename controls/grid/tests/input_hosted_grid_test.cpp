// A loaded grid in a host window (hooked, as the program runs it) hears real keys and clicks:
// they reach its own handling past the window hook, and its events come in the order the
// program relies on when it reads Row and Text in its Click and DblClick handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>

#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

struct HostedGrid : ::testing::Test, testing::RunningGridHost {
    QStringList raised;

    HostedGrid() {
        showThirtyItems();
        record();
    }

    void record() {
        auto add = [this](const QString& s) { raised << s; };
        QObject::connect(grid, &LedgerGrid::RowColChanged, [add] { add("RowColChanged"); });
        QObject::connect(grid, &LedgerGrid::SelectionChanged, [add] { add("SelectionChanged"); });
        QObject::connect(grid, &LedgerGrid::MouseDown,
                         [add](int&, int&, float&, float&) { add("MouseDown"); });
        QObject::connect(grid, &LedgerGrid::MouseUp,
                         [add](int&, int&, float&, float&) { add("MouseUp"); });
        // The program's handlers read Row and Text.
        QObject::connect(grid, &LedgerGrid::Click, [this, add] {
            add(QStringLiteral("Click %1 %2").arg(grid->Row()).arg(grid->Text()));
        });
        QObject::connect(grid, &LedgerGrid::DblClick, [this, add] {
            add(QStringLiteral("DblClick %1 %2").arg(grid->Row()).arg(grid->Text()));
        });
        QObject::connect(grid, &LedgerGrid::CellClick, [add](int32_t r, int32_t c, int&) {
            add(QStringLiteral("CellClick %1 %2").arg(r).arg(c));
        });
        QObject::connect(grid, &LedgerGrid::KeyDown,
                         [add](int& k, int&) { add(QStringLiteral("KeyDown %1").arg(k)); });
        QObject::connect(grid, &LedgerGrid::KeyPress,
                         [add](int& k) { add(QStringLiteral("KeyPress %1").arg(k)); });
        QObject::connect(grid, &LedgerGrid::KeyUp,
                         [add](int& k, int&) { add(QStringLiteral("KeyUp %1").arg(k)); });
    }
    // A point in the header band over the column at colPos.
    QPoint headerPoint(int32_t colPos) {
        const QPoint cell = cellPoint(0, colPos);
        return QPoint(cell.x(), grid->interaction().geometry().HeaderBottom / 2);
    }
};

TEST_F(HostedGrid, KeysThroughTheWindowReachTheGrid) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t row, colPos;
    };
    const Case cases[] = {
        {"down", Qt::Key_Down, Qt::NoModifier, 1, 0},
        {"down again", Qt::Key_Down, Qt::NoModifier, 2, 0},
        {"up", Qt::Key_Up, Qt::NoModifier, 1, 0},
        {"ctrl end", Qt::Key_End, Qt::ControlModifier, 29, 0},
        {"ctrl home", Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {"right", Qt::Key_Right, Qt::NoModifier, 0, 1},
        {"right wraps", Qt::Key_Right, Qt::NoModifier, 0, 0},
    };
    QWindow* window = host.widget()->windowHandle();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(window, c.key, c.modifiers);
        testsupport::processPending();
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->model().currentColPos(), c.colPos);
    }
    raised.clear();
    testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(raised.filter(QStringLiteral("Key")),
              (QStringList{QStringLiteral("KeyDown 40"), QStringLiteral("KeyUp 40")}));
}

TEST_F(HostedGrid, DeleteKeepsACurrentRowUntilTheGridIsEmpty) {
    grid->setProperty("AllowDelete", true);
    grid->setRow(5);
    testsupport::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->Rows(), 29);
    EXPECT_EQ(grid->Row(), 5);  // the row that followed the removed one
    EXPECT_EQ(grid->Text(), QStringLiteral("item 6"));

    grid->setRow(28);  // the last row
    for (int expected = 27; expected >= 0; --expected) {
        testsupport::keyClick(grid, Qt::Key_Delete);
        ASSERT_EQ(grid->Rows(), expected + 1);
        ASSERT_EQ(grid->Row(), expected);  // the new last row
        ASSERT_TRUE(grid->model().RowSelected(expected));
    }
    testsupport::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->Rows(), 0);
    EXPECT_EQ(grid->Row(), -1);
    testsupport::keyClick(grid, Qt::Key_Delete);  // an empty grid: nothing happens
    EXPECT_EQ(grid->Rows(), 0);
}

TEST_F(HostedGrid, TypedCharactersReachTheGridAndItsTypeAhead) {
    testsupport::SteppedClock clock;
    EXPECT_TRUE(grid->model().LetCellText(12, 0, QStringLiteral("zulu")).asItWas());
    QTest::keyClick(host.widget()->windowHandle(), Qt::Key_Z);
    testsupport::processPending();
    EXPECT_EQ(grid->Row(), 12);
    EXPECT_TRUE(raised.contains(QStringLiteral("KeyPress 122")));
}

// A host may change the rows in RowColChanged of the type-ahead's move: the character is still
// reported, as with a handler that does nothing, and the move stays on the record it found.
TEST_F(HostedGrid, TypeAheadGoesOnWhereRowColChangedChangedTheRows) {
    struct Case {
        const char* name;
        std::function<void(GridModel&)> change;
    };
    const Case cases[] = {
        {"a row added last", [](GridModel& m) { m.AddRow(RowSpec{QStringLiteral("added\t0")}); }},
        {"a later row removed", [](GridModel& m) { nothingFollows(m.RemoveRow(20)); }},
    };
    testsupport::SteppedClock clock;
    grid->setProperty("EditTrigger", lgF2Key);
    EXPECT_TRUE(grid->model().LetCellText(12, 0, QStringLiteral("romeo")).asItWas());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.advance(2000);  // a new search
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        int moves = 0;
        const QMetaObject::Connection handler =
            QObject::connect(grid, &LedgerGrid::RowColChanged, grid, [&] {
                if (moves++ == 0) c.change(grid->model());
            });
        raised.clear();
        QTest::keyClick(host.widget()->windowHandle(), Qt::Key_R);
        testsupport::processPending();
        QObject::disconnect(handler);
        EXPECT_EQ(moves, 1);
        EXPECT_EQ(grid->Text(), QStringLiteral("romeo"));
        EXPECT_EQ(raised.filter(QStringLiteral("Key")),
                  (QStringList{QStringLiteral("KeyDown 82"), QStringLiteral("KeyPress 114"),
                               QStringLiteral("KeyUp 82")}));
    }
}

// Insert after a BeforeInsert whose handler removed the current row (the row that took its
// place is current at its position) or cleared the rows (none is current): a blank row goes in
// at the current position, or at the top, becomes current and AfterInsert reports it.
TEST(HostedGridInsert, InsertGoesOnWhereBeforeInsertRemovedTheCurrentRowOrClearedTheRows) {
    struct Case {
        const char* name;
        bool clear;  // else the current row is removed
        int32_t rows, inserted;
        const char* below;  // the text of the row under the inserted one
    };
    const Case cases[] = {
        {"current row removed", false, 30, 3, "item 4"},
        {"rows cleared", true, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RunningGridHost t;
        t.showThirtyItems();
        QStringList raised;
        t.grid->setProperty("AllowInsert", true);
        t.grid->setRow(3);
        QObject::connect(t.grid, &LedgerGrid::BeforeInsert, t.grid, [&](int32_t row, bool&) {
            raised << QStringLiteral("BeforeInsert %1").arg(row);
            GridModel& m = t.grid->model();
            nothingFollows(c.clear ? m.Clear() : m.RemoveRow(3));
        });
        QObject::connect(t.grid, &LedgerGrid::AfterInsert, t.grid,
                         [&](int32_t row) { raised << QStringLiteral("AfterInsert %1").arg(row); });
        raised.clear();
        testsupport::keyClick(t.grid, Qt::Key_Insert);
        EXPECT_EQ(t.grid->Rows(), c.rows);
        EXPECT_EQ(t.grid->Row(), c.inserted);
        EXPECT_EQ(t.grid->model().CellText(c.inserted, 0), QString());
        if (c.inserted + 1 < c.rows) {
            EXPECT_EQ(t.grid->model().CellText(c.inserted + 1, 0), QString::fromLatin1(c.below));
        }
        const QStringList inserts = raised.filter(QStringLiteral("Insert"));
        EXPECT_EQ(inserts, (QStringList{QStringLiteral("BeforeInsert 3"),
                                        QStringLiteral("AfterInsert %1").arg(c.inserted)}));
    }
}

TEST_F(HostedGrid, OneClickAndOneDoubleClickRaiseTheirEventsInOrder) {
    testsupport::mouseClick(grid, cellPoint(3, 1));
    const QStringList click{QStringLiteral("RowColChanged"),  QStringLiteral("SelectionChanged"),
                            QStringLiteral("MouseDown"),      QStringLiteral("MouseUp"),
                            QStringLiteral("Click 3 item 3"), QStringLiteral("CellClick 3 1")};
    EXPECT_EQ(raised, click);

    raised.clear();
    testsupport::mouseDoubleClick(grid, cellPoint(5, 0));
    QStringList doubleClick = click;
    doubleClick.replace(4, QStringLiteral("Click 5 item 5"));
    doubleClick.replace(5, QStringLiteral("CellClick 5 0"));
    doubleClick << QStringLiteral("DblClick 5 item 5") << QStringLiteral("MouseUp");
    EXPECT_EQ(raised, doubleClick);
}

// A press and its release that arrive together (tap-to-click, a busy machine): the painting
// the press causes lets pending events run, yet the release waits until the press is handled.
TEST_F(HostedGrid, AQuickClickRaisesItsEventsInOrder) {
    testsupport::queueClick(grid, cellPoint(3, 1));
    testsupport::processPending();
    EXPECT_EQ(raised,
              (QStringList{QStringLiteral("RowColChanged"), QStringLiteral("SelectionChanged"),
                           QStringLiteral("MouseDown"), QStringLiteral("MouseUp"),
                           QStringLiteral("Click 3 item 3"), QStringLiteral("CellClick 3 1")}));
}

TEST_F(HostedGrid, HeaderClicksRaiseNoClickAndADividerDoubleClickSizesTheColumn) {
    testsupport::mouseClick(grid, headerPoint(1));
    EXPECT_TRUE(raised.filter(QStringLiteral("Click")).isEmpty());

    grid->setProperty(QStringLiteral("AllowColumnResizing"), true);
    grid->model().resizeColumn(0, 300, std::nullopt);
    EXPECT_TRUE(grid->DrawGrid(true, false).asItWas());
    // The divider right of column 0, in the header band.
    const QPoint divider(headerPoint(0).x() - 6 + 300, headerPoint(0).y());
    testsupport::mouseMove(grid, divider);
    ASSERT_EQ(grid->MousePointer(), 9);
    raised.clear();
    testsupport::mouseDoubleClick(grid, divider);
    EXPECT_LT(grid->model().column(0).WidthPixels, 300);
    EXPECT_TRUE(raised.filter(QStringLiteral("Click")).isEmpty());
}

// Space on a button cell whose CellButtonClick handler moves the focus to another control: the
// key's release goes there. A click back on a text cell and a typed 7 open that cell's edit all
// the same, and the 7 is stored in it.
TEST(HostedGridWithAButtonColumn, ACharacterTypedAfterSpaceSentTheFocusAwayOpensAnEdit) {
    testing::RunningGridHost h;
    h.load({{"Name", lgString, 120}, {"Act", lgButton, 60}});
    h.addRows({QStringLiteral("one\tgo"), QStringLiteral("two\tgo"), QStringLiteral("three\tgo")});
    h.grid->setProperty("AllowEdit", true);
    auto* other = h.host.add<QLineEdit>(QRect(10, 270, 100, 24));
    h.grid->setRedraw(true);
    h.grid->setRow(0);
    h.grid->setCol(1);
    h.grid->setFocus();
    testsupport::processPending();
    int clicks = 0;
    QObject::connect(h.grid, &LedgerGrid::CellButtonClick, h.grid, [&](int32_t, int32_t) {
        ++clicks;
        other->setFocus();
    });
    QWindow* window = h.host.widget()->windowHandle();
    QTest::keyClick(window, Qt::Key_Space);
    testsupport::processPending();
    ASSERT_EQ(clicks, 1);
    ASSERT_EQ(QApplication::focusWidget(), other);

    testsupport::mouseClick(h.grid, h.cellPoint(2, 0));
    ASSERT_EQ(QApplication::focusWidget(), h.grid);
    QTest::keyClick(window, Qt::Key_7);
    testsupport::processPending();
    EXPECT_TRUE(h.grid->EditPending());
    QTest::keyClick(window, Qt::Key_Return);
    testsupport::processPending();
    EXPECT_EQ(h.grid->model().CellText(2, 0).toStdString(), "7");
    EXPECT_EQ(h.grid->model().CellText(0, 0).toStdString(), "one");
}

// Space on a check box cell ticks it before AfterEdit is raised, and the tick stands whatever
// the handler sets Cancel to; a click on the check box is the host's to refuse in AfterEdit.
TEST(HostedGridWithACheckBoxColumn, SpacesTickStandsWhileAClickOnTheBoxMayBeRefused) {
    testing::RunningGridHost h;
    h.load({{"Name", lgString, 120}, {"Done", lgBoolean, 60}});
    h.addRows({QStringLiteral("one\tFalse"), QStringLiteral("two\tFalse")});
    h.grid->setProperty("AllowEdit", true);
    h.grid->setRedraw(true);
    h.grid->setRow(0);
    h.grid->setCol(1);
    h.grid->setFocus();
    testsupport::processPending();
    QStringList seen;  // the cell as AfterEdit's handler reads it, and the value it is given
    QObject::connect(h.grid, &LedgerGrid::AfterEdit, h.grid,
                     [&](int32_t row, int32_t col, QString& value, bool& cancel) {
                         seen << h.grid->model().CellText(row, col) + QLatin1Char(' ') + value;
                         cancel = true;
                     });

    QTest::keyClick(h.host.widget()->windowHandle(), Qt::Key_Space);
    testsupport::processPending();
    EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(), "True True");
    EXPECT_EQ(h.grid->model().CellText(0, 1).toStdString(), "True");
    EXPECT_TRUE(h.grid->model().CellChecked(0, 1));
    EXPECT_TRUE(h.grid->model().CellChanged(0, 1));

    seen.clear();
    h.grid->interaction().sync();
    const HitGeometry& g = h.grid->interaction().geometry();
    gdi::RECT box;
    CellPartRect(h.grid->model(), g, 1, 1, RowTop(h.grid->model(), g, 1), box, cpCheckBox);
    testsupport::mouseClick(h.grid, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2) +
                                        h.grid->contentsRect().topLeft());
    EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(), "False True");
    EXPECT_EQ(h.grid->model().CellText(1, 1).toStdString(), "False");
    EXPECT_FALSE(h.grid->model().CellChecked(1, 1));
}

}  // namespace
}  // namespace grid
