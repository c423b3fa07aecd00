// What follows a commit in a plain QApplication host, as another program hosts the grid: the
// commit's AfterEdit handler removes the edited record, or another row, and the input that
// committed goes on as far as with the other row removed. No error report is installed: a
// runtime error of the grid's own making that left Qt's event handling would end the process,
// so the cases that could raise one record it instead.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <functional>

#include "activex/text_box.h"
#include "grid/edit/cell_editor.h"
#include "hook_running_grid.h"
#include "runtime/unhandled_error.h"
#include "testsupport/events.h"

namespace grid {
namespace {

// Drags the text over the grid's point and drops it there, as a drag from another program does.
void dropText(LedgerGrid* grid, const QString& text, QPoint at) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(grid, &enter);
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(grid, &dropped);
}

// Thirty rows "row 0" to "row 29" whose Amount falls (290 to 0), row 3 current with its Name
// open in the editor, holding "edited". The first AfterEdit's handler removes a row.
struct EditedList {
    testing::RunningGridHost h;
    QStringList raised;

    explicit EditedList(std::function<void(GridModel&)> inAfterEdit) {
        h.load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        QStringList rows;
        for (int r = 0; r < 30; ++r)
            rows << QStringLiteral("row %1\t%2").arg(r).arg(290 - 10 * r);
        h.addRows(rows);
        LedgerGrid* g = h.grid;
        g->setProperty(QStringLiteral("AllowEdit"), true);
        g->setProperty(QStringLiteral("AllowColumnSort"), true);
        g->setRedraw(true);
        g->setRow(3);
        g->setCol(0);
        g->setFocus();
        testsupport::processPending();
        QObject::connect(g, &LedgerGrid::AfterEdit, g,
                         [this, inAfterEdit, g](int32_t, int32_t, QString&, bool&) {
                             if (!raised.contains(QStringLiteral("AfterEdit")))
                                 inAfterEdit(g->model());
                             raised << QStringLiteral("AfterEdit");
                         });
        QObject::connect(g, &LedgerGrid::SortComplete, g,
                         [this] { raised << QStringLiteral("SortComplete"); });
        QObject::connect(g, &LedgerGrid::Scroll, g, [this] { raised << QStringLiteral("Scroll"); });
        g->ForceCellEdit(3, 0);
        g->interaction().editor().txtEdit().setText(QStringLiteral("edited"));
    }
    LedgerGrid* grid() const { return h.grid; }
    // The texts of a column, in the rows' order.
    QStringList column(int32_t col) const {
        QStringList texts;
        for (int32_t p = 0; p <= h.grid->model().lastRow(); ++p)
            texts << h.grid->model().CellText(p, col);
        return texts;
    }
    QPoint header(int32_t colPos) {
        h.grid->interaction().sync();
        return QPoint(
            h.cellPoint(0, colPos).x(),
            h.grid->contentsRect().top() + h.grid->interaction().geometry().HeaderBottom / 2);
    }
};

void removeTheEditedRecord(GridModel& m) {
    nothingFollows(m.RemoveRow(m.currentRow()));
}
void removeTheRowAfter(GridModel& m) {
    nothingFollows(m.RemoveRow(m.currentRow() + 1));
}

// What an input left: the events after the commit, the current row, whether an edit is open,
// what the host's call answered and whether the surface shows the rows as a repaint would.
struct Outcome {
    QString events;
    int32_t row = -1;
    bool editOpen = false;
    QVariant answer;
    bool shownAsPainted = false;
    QStringList names;
    QStringList amounts;
};

struct FollowingInput {
    const char* name;
    std::function<QVariant(EditedList&)> input;
    std::function<void(const Outcome&)> expect;
};

Outcome outcomeOf(const FollowingInput& c, void (*inAfterEdit)(GridModel&)) {
    EditedList list(inAfterEdit);
    Outcome out;
    out.answer = c.input(list);
    testsupport::processPending();
    out.events = list.raised.join(QStringLiteral(", "));
    out.row = list.grid()->Row();
    out.editOpen = list.grid()->EditPending();
    out.names = list.column(0);
    out.amounts = list.column(1);
    const QImage shown = list.grid()->grab().toImage();
    nothingFollows(list.grid()->DrawGrid(true, false));
    out.shownAsPainted = shown == list.grid()->grab().toImage();
    return out;
}

bool risingNumbers(const QStringList& texts) {
    for (qsizetype i = 1; i < texts.size(); ++i)
        if (texts[i].toInt() < texts[i - 1].toInt()) return false;
    return true;
}

TEST(PlainHostedCommit, TheInputGoesOnAfterAnAfterEditThatRemovedTheEditedRecord) {
    const FollowingInput inputs[] = {
        {"a header click sorts",
         [](EditedList& l) {
             testsupport::mouseClick(l.grid(), l.header(1));
             return QVariant();
         },
         [](const Outcome& o) {
             EXPECT_EQ(o.events.toStdString(), "AfterEdit, SortComplete");
             EXPECT_TRUE(risingNumbers(o.amounts)) << o.amounts.join(", ").toStdString();
         }},
        {"the host's Sort sorts",
         [](EditedList& l) {
             return l.grid()->invoke(QStringLiteral("Sort"), {1, lgSTDescending});
         },
         [](const Outcome& o) {
             EXPECT_EQ(o.events.toStdString(), "AfterEdit, SortComplete");
             EXPECT_TRUE(risingNumbers(o.amounts)) << o.amounts.join(", ").toStdString();
         }},
        {"the wheel scrolls and repaints",
         [](EditedList& l) {
             testsupport::turnWheel(l.grid(), l.h.cellPoint(5, 1), -1);
             return QVariant();
         },
         [](const Outcome& o) {
             EXPECT_EQ(o.events.toStdString(), "AfterEdit, Scroll");
             EXPECT_TRUE(o.shownAsPainted);
         }},
        {"UpdateCell (True) moves down",
         [](EditedList& l) {
             l.grid()->setProperty(QStringLiteral("EditMove"), lgMoveDown);
             return l.grid()->invoke(QStringLiteral("UpdateCell"), {true});
         },
         [](const Outcome& o) {
             EXPECT_EQ(o.row, 4);
             EXPECT_EQ(o.answer, QVariant(true));
         }},
        {"the host's UpdateCell answers True with no edit open",
         [](EditedList& l) { return l.grid()->invoke(QStringLiteral("UpdateCell"), {}); },
         [](const Outcome& o) {
             EXPECT_EQ(o.row, 3);
             EXPECT_EQ(o.answer, QVariant(true));
         }},
        {"Enter moves down",
         [](EditedList& l) {
             l.grid()->setProperty(QStringLiteral("EditMove"), lgMoveDown);
             testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             return QVariant();
         },
         [](const Outcome& o) { EXPECT_EQ(o.row, 4); }},
    };
    for (const FollowingInput& c : inputs) {
        SCOPED_TRACE(c.name);
        const Outcome another = outcomeOf(c, removeTheRowAfter);
        const Outcome edited = outcomeOf(c, removeTheEditedRecord);
        {
            SCOPED_TRACE("the host removed the row after");
            c.expect(another);
            EXPECT_FALSE(another.editOpen);
        }
        {
            SCOPED_TRACE("the host removed the edited record");
            c.expect(edited);
            EXPECT_FALSE(edited.editOpen);
            EXPECT_FALSE(edited.names.contains(QStringLiteral("edited")));
        }
    }
}

// The host's UpdateCell answers False only where its AfterEdit refused the value: the edit is
// then still open, on its record, whatever else the handler removed.
TEST(PlainHostedCommit, TheHostsUpdateCellAnswersFalseOnlyWithTheEditOpen) {
    EditedList list([](GridModel& m) { nothingFollows(m.RemoveRow(0)); });
    QObject::connect(list.grid(), &LedgerGrid::AfterEdit, list.grid(),
                     [](int32_t, int32_t, QString&, bool& cancel) { cancel = true; });
    EXPECT_EQ(list.grid()->invoke(QStringLiteral("UpdateCell"), {}), QVariant(false));
    ASSERT_TRUE(list.grid()->EditPending());
    CellEditor& editor = list.grid()->interaction().editor();
    EXPECT_EQ(list.grid()->model().CellText(editor.EditRow(), 0), QStringLiteral("row 3"));
    EXPECT_EQ(editor.txtEdit().Text(), QStringLiteral("edited"));
}

// Eight rows, each with its id in column K beside column A; an edit open on row 3 holds "5"
// and the user drops "7" on column A of row 6, the record id6. The commit's AfterEdit keeps
// the 5 and changes the rows or the columns: the 7 goes into A of id6 wherever it went, and
// nowhere once id6 is gone.
struct DropAfterAChange {
    const char* name;
    std::function<void(GridModel&)> inAfterEdit;
    const char* droppedInto;  // the id of the record whose A holds the 7; empty for none
};

TEST(PlainHostedCommit, TextDroppedAfterTheCommitGoesIntoTheRecordAndColumnItWasDroppedOn) {
    const DropAfterAChange cases[] = {
        {"nothing changed", [](GridModel&) {}, "id6"},
        {"a row inserted first",
         [](GridModel& m) {
             RowSpec first{QStringLiteral("new\tid8")};
             first.Row = 0;
             m.AddRow(first);
         },
         "id6"},
        {"a row removed before", [](GridModel& m) { nothingFollows(m.RemoveRow(0)); }, "id6"},
        {"the edited record removed", removeTheEditedRecord, "id6"},
        {"sorted", [](GridModel& m) { nothingFollows(m.Sort(1, lgSTAscending)); }, "id6"},
        {"column A moved", [](GridModel& m) { m.moveColumnPosition(0, 1); }, "id6"},
        {"the dropped-on record removed", [](GridModel& m) { nothingFollows(m.RemoveRow(6)); }, ""},
    };
    for (const DropAfterAChange& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RunningGridHost h;
        h.load({{"A", lgString, 100}, {"K", lgString, 100}});
        for (int r = 0; r < 8; ++r)
            h.grid->model().AddRow(RowSpec{QStringLiteral("a%1\tid%1").arg(r)});
        h.grid->setProperty(QStringLiteral("AllowEdit"), true);
        h.grid->setRedraw(true);
        h.grid->setFocus();
        testsupport::processPending();
        QStringList edits;
        QObject::connect(h.grid, &LedgerGrid::AfterEdit, h.grid,
                         [&](int32_t row, int32_t col, QString& value, bool&) {
                             edits << QStringLiteral("%1 %2 %3")
                                          .arg(h.grid->model().CellText(row, 1))
                                          .arg(col)
                                          .arg(value);
                             if (edits.size() == 1) c.inAfterEdit(h.grid->model());
                         });
        h.grid->ForceCellEdit(3, 0);
        h.grid->interaction().editor().txtEdit().setText(QStringLiteral("5"));
        dropText(h.grid, QStringLiteral("7"), h.cellPoint(6, 0));
        testsupport::processPending();

        EXPECT_FALSE(h.grid->EditPending());
        QStringList sevens;
        const GridModel& m = h.grid->model();
        for (int32_t p = 0; p <= m.lastRow(); ++p)
            for (int32_t col = 0; col < m.Cols(); ++col)
                if (m.CellText(p, col) == QStringLiteral("7"))
                    sevens << QStringLiteral("%1 %2").arg(m.CellText(p, 1)).arg(col);
        const QString into = QString::fromLatin1(c.droppedInto);
        EXPECT_EQ(sevens.join(", ").toStdString(),
                  into.isEmpty() ? "" : (into + QStringLiteral(" 0")).toStdString());
        // Only the edit's own record and the dropped-on one are edited.
        QStringList expected{QStringLiteral("id3 0 5")};
        if (!into.isEmpty()) expected << into + QStringLiteral(" 0 7");
        EXPECT_EQ(edits.join(", ").toStdString(), expected.join(", ").toStdString());
    }
}

// A handler of the drop's BeforeEdit or EditKeyPress that empties the grid, columns and all:
// the drop ends with nothing stored and nothing raised out of the grid.
TEST(PlainHostedCommit, TextDroppedOnAGridAHandlerEmptiedEndsQuietly) {
    for (const char* event : {"BeforeEdit", "EditKeyPress"}) {
        SCOPED_TRACE(event);
        QStringList errors;
        rt::setUnhandledErrorReport([&](const rt::RuntimeError& e) {
            errors << QStringLiteral("runtime error %1: %2").arg(e.number()).arg(e.description());
        });
        testing::RunningGridHost h;
        h.showThirtyItems();
        h.grid->setProperty(QStringLiteral("AllowEdit"), true);
        const auto clearAll = [&] { nothingFollows(h.grid->model().ClearAll()); };
        if (QLatin1String(event) == QLatin1String("BeforeEdit"))
            QObject::connect(h.grid, &LedgerGrid::BeforeEdit, h.grid,
                             [clearAll](int32_t, int32_t, bool&) { clearAll(); });
        else
            QObject::connect(h.grid, &LedgerGrid::EditKeyPress, h.grid,
                             [clearAll](int32_t, int&) { clearAll(); });
        int afterEdits = 0;
        QObject::connect(h.grid, &LedgerGrid::AfterEdit, h.grid,
                         [&](int32_t, int32_t, QString&, bool&) { ++afterEdits; });
        dropText(h.grid, QStringLiteral("dropped"), h.cellPoint(2, 0));
        testsupport::processPending();
        rt::setUnhandledErrorReport({});
        EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
        EXPECT_EQ(afterEdits, 0);
        EXPECT_EQ(h.grid->model().Rows(), 0);
        EXPECT_EQ(h.grid->model().Cols(), 0);
    }
}

}  // namespace
}  // namespace grid
