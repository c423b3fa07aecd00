// Text dropped on a running grid enters a cell only as typing could put it there: while the
// grid may be edited, not into a locked row or column, through the column's input filter and
// the host's BeforeEdit and AfterEdit, which may refuse or change it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include "activex/text_box.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

// One drop and its outcome. Columns are given as screen positions, which cell() turns into column
// indexes before reading the model.
struct DropCase {
    const char* name;
    const char* text;
    int32_t row, colPos;   // where the text is dropped
    const char* expected;  // the cell's text afterwards
    bool taken;            // the drop answers an effect (copy)
};

// A running grid of three rows with a free text column, a digits column and an upper-case column,
// its last row locked. The flags play the host's part in BeforeEdit and AfterEdit, and raised
// keeps what the host was told.
struct DropOnGrid : ::testing::Test, testing::RunningGridHost {
    bool cancelBefore = false;
    bool cancelAfter = false;
    QString rewrite;  // AfterEdit's replacement value, when not empty
    QStringList raised;

    DropOnGrid() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}, {"Code", lgString, 80}});
        addRows({QStringLiteral("alpha\t10\tab"), QStringLiteral("beta\t20\tcd"),
                 QStringLiteral("gamma\t30\tef")});
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        grid->model().LetColInputFilter(1, QStringLiteral("0123456789"));
        // ">" is not a list of accepted characters: it makes the text upper case, as the "xy" case
        // shows.
        grid->model().LetColInputFilter(2, QStringLiteral(">"));
        EXPECT_TRUE(grid->model().LetRowLocked(2, true).asItWas());
        grid->setRedraw(true);
        testsupport::processPending();
        // The handlers are connected after the setup, so raised holds nothing from loading the
        // grid.
        QObject::connect(grid, &LedgerGrid::BeforeEdit, [this](int32_t r, int32_t c, bool& cancel) {
            raised << QStringLiteral("BeforeEdit %1 %2").arg(r).arg(c);
            cancel = cancelBefore;
        });
        QObject::connect(grid, &LedgerGrid::AfterEdit,
                         [this](int32_t r, int32_t c, QString& value, bool& cancel) {
                             // Logged before the rewrite, so the entry shows the value the grid
                             // offered, not the host's replacement.
                             raised
                                 << QStringLiteral("AfterEdit %1 %2 %3").arg(r).arg(c).arg(value);
                             if (!rewrite.isEmpty()) value = rewrite;
                             cancel = cancelAfter;
                         });
    }
    // Drags the text over the cell and drops it there; the action the grid answered.
    Qt::DropAction drop(const QString& text, int32_t row, int32_t colPos) {
        // The events keep a pointer to this object, not a copy. It may live on the stack because
        // sendEvent handles each event before it returns.
        QMimeData data;
        data.setText(text);
        const QPoint at = cellPoint(row, colPos);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid, &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid, &dropped);
        // An event that was not accepted can still carry a proposed action, so acceptance is
        // checked first.
        return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
    }
    QString cell(int32_t row, int32_t colPos) {
        return grid->model().CellText(row, grid->model().columnAt(colPos));
    }
};

// The cases run in order on one grid, each on a cell of its own. Text with a line break is cut at
// the break, while "4x5" is refused whole rather than reduced to "45".
TEST_F(DropOnGrid, DroppedTextPassesTheChecksOfTyping) {
    const DropCase cases[] = {
        {"plain text", "delta", 0, 0, "delta", true},
        {"first line only", "one\r\ntwo", 1, 0, "one", true},
        {"digits into a digit column", "45", 0, 1, "45", true},
        {"a letter the filter refuses", "4x5", 1, 1, "20", false},
        {"upper case forced", "xy", 0, 2, "XY", true},
        {"locked row", "zeta", 2, 0, "gamma", false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Qt::DropAction action = drop(QString::fromLatin1(c.text), c.row, c.colPos);
        EXPECT_EQ(cell(c.row, c.colPos), QString::fromLatin1(c.expected));
        EXPECT_EQ(action, c.taken ? Qt::CopyAction : Qt::IgnoreAction);
    }
    // The total follows the accepted drop, 10 to 45, and keeps the 20 whose drop was refused: 45 +
    // 20 + 30 = 95.
    EXPECT_EQ(grid->model().TotalsCol(1), 45 + 20 + 30);
}

TEST_F(DropOnGrid, TheHostMayRefuseOrChangeADrop) {
    cancelBefore = true;
    drop(QStringLiteral("one"), 0, 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("alpha"));
    // The list holds this one entry, so a refusal in BeforeEdit ends the drop before AfterEdit is
    // raised.
    EXPECT_EQ(raised, QStringList{QStringLiteral("BeforeEdit 0 0")});

    cancelBefore = false;
    // Now the drop gets as far as AfterEdit, which sees the dropped text, and the cancel there
    // still keeps "alpha".
    cancelAfter = true;
    drop(QStringLiteral("two"), 0, 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("alpha"));
    EXPECT_TRUE(raised.contains(QStringLiteral("AfterEdit 0 0 two")));

    cancelAfter = false;
    rewrite = QStringLiteral("host value");
    drop(QStringLiteral("three"), 0, 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("host value"));
}

TEST_F(DropOnGrid, NothingIsTakenWhileTheGridMayNotBeEditedOrTheColumnIsLocked) {
    EXPECT_TRUE(grid->model().LetColLocked(0, true).asItWas());
    EXPECT_EQ(drop(QStringLiteral("one"), 0, 0), Qt::IgnoreAction);
    EXPECT_EQ(cell(0, 0), QStringLiteral("alpha"));
    grid->setProperty(QStringLiteral("AllowEdit"), false);
    // Row 1 and column 2 are not locked, so AllowEdit alone accounts for this refusal.
    EXPECT_EQ(drop(QStringLiteral("two"), 1, 2), Qt::IgnoreAction);
    EXPECT_EQ(cell(1, 2), QStringLiteral("cd"));
    // Locks and AllowEdit are checked before the host is asked, so neither drop raised an event.
    EXPECT_TRUE(raised.isEmpty());
}

TEST_F(DropOnGrid, AnOpenEditIsCommittedBeforeTheDrop) {
    grid->ForceCellEdit(1, 0);
    grid->interaction().editor().txtEdit().setText(QStringLiteral("typed"));
    // The drop goes to another row than the open edit. The typed text must be stored in its own
    // cell first, neither lost nor overwritten by the dropped text.
    drop(QStringLiteral("dropped"), 0, 0);
    EXPECT_FALSE(grid->EditPending());
    EXPECT_EQ(cell(1, 0), QStringLiteral("typed"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("dropped"));
}

}  // namespace
}  // namespace grid
