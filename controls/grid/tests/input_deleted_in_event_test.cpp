// A host may unload the grid from any of its event handlers (a Click that closes the window),
// clear it, clear and refill it (a ColumnClick that rebuilds the list), or change part of it:
// remove one row, add one, sort, filter, or move the current cell. The grid's own handling must
// touch nothing of the deleted control, go on with none of the positions it had, and change no
// row the host left but the records its input works on, found by identity; no runtime error
// of its own may end the input. Input goes through the
// host window, as the window system delivers it, so that what follows the event reaches
// whatever is left.

#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

struct DeletedInEvent : ::testing::Test, testing::RunningGridHost {
    testsupport::SteppedClock clock;  // drives the drag selection's auto-scroll

    DeletedInEvent() {
        load({{"Name", lgString, 120},
              {"Amount", lgNumeric, 80},
              {"Done", lgBoolean, 60},
              {"Act", lgButton, 50},
              {"Own", lgCustom, 60}});
        for (int32_t r = 0; r < 40; ++r) {
            RowSpec row;
            row.Item =
                QStringLiteral("item %1\t%2\tFalse\tgo\t%3").arg(r).arg((r * 7) % 40).arg(r % 5);
            row.RowData = r;  // the record's identity, whatever position shows it
            grid->model().AddRow(row);
        }
        grid->setProperty(QStringLiteral("AllowColumnSort"), true);
        grid->setProperty(QStringLiteral("AllowInsert"), true);
        grid->setProperty(QStringLiteral("AllowDelete"), true);
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        grid->setRedraw(true);
        grid->setRow(2);
        grid->setCol(0);
        grid->setFocus();
        testsupport::processPending();
    }
    void set(const char* property, const QVariant& value) {
        grid->setProperty(QString::fromLatin1(property), value);
        testsupport::processPending();
    }
    // A point of the host window over the grid's point p.
    QPoint onHost(QPoint p) { return grid->mapTo(host.widget(), p); }
    QPoint cell(int32_t row, int32_t colPos) { return onHost(cellPoint(row, colPos)); }
    QPoint header(int32_t colPos) {
        grid->interaction().sync();
        const int y = grid->interaction().geometry().HeaderBottom / 2;
        return onHost(QPoint(cellPoint(0, colPos).x(), y + grid->contentsRect().top()));
    }
    // On the header band, on the right edge of the column at colPos.
    QPoint divider(int32_t colPos) {
        grid->interaction().sync();
        gdi::RECT edges;
        ColumnLeft(grid->model(), grid->interaction().geometry(), colPos, edges);
        return QPoint(onHost(QPoint(edges.right + grid->contentsRect().left(), 0)).x(),
                      header(colPos).y());
    }
    // A point on the check box of the Boolean cell.
    QPoint checkBox(int32_t row) {
        grid->interaction().sync();
        gdi::RECT box;
        CellPartRect(grid->model(), grid->interaction().geometry(), row, 2,
                     RowTop(grid->model(), grid->interaction().geometry(), row), box, cpCheckBox);
        const QPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return onHost(centre + grid->contentsRect().topLeft());
    }
    QWidget* window() { return host.widget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window()->windowHandle(), k, modifiers);
        testsupport::processPending();
    }
    void press(Qt::Key k) {
        QTest::keyPress(window()->windowHandle(), k);
        testsupport::processPending();
    }
};

// Connects a host's handler to one of the grid's events.
using HostHandler = std::function<void(LedgerGrid*, std::function<void()>)>;

template <typename... Args>
HostHandler on(void (LedgerGrid::*signal)(Args...)) {
    return [signal](LedgerGrid* g, std::function<void()> handler) {
        QObject::connect(g, signal, g, [handler = std::move(handler)](Args...) { handler(); });
    };
}

struct DeletionCase {
    const char* name;
    HostHandler connect;
    std::function<void(DeletedInEvent&)> act;
    std::function<void(DeletedInEvent&)> before = {};  // settings and steps before the handler
    // The input moves the current cell no further after the event: a Row or col the host sets
    // in it is where the input leaves the current cell.
    bool hostsCellStays = false;
    // The rows (by their look) of the records the input goes on with after the host's change,
    // wherever the change moved them: the one it removes, empties, ticks or inserts. Whether it
    // does no more and no less to them than with a handler that does nothing is the event
    // table's to check (control_event_table_tests).
    std::function<bool(const QString& look)> itsOwn = {};
    bool sorts = false;  // the input goes on to sort the rows the host left
};

// The case, going on after the host's change with the rows `own` picks.
DeletionCase goesOnWith(DeletionCase c, std::function<bool(const QString&)> own,
                        bool sorts = false) {
    c.itsOwn = std::move(own);
    c.sorts = sorts;
    return c;
}

// The row of the record with this identity.
std::function<bool(const QString&)> record(int32_t id) {
    return [prefix = QStringLiteral("%1|").arg(id)](const QString& look) {
        return look.startsWith(prefix);
    };
}

// What the host's handler does, the first time the event is raised.
enum class HostAction {
    Delete,
    Clear,
    ClearAndRefill,
    RemoveRowBeforeCurrent,
    RemoveCurrentRow,
    RemoveRowAfterCurrent,
    AddRowFirst,
    SortGreatestFirst,
    SortSmallestFirst,
    Filter,
    SetRow,
    SetCol,
};
constexpr int32_t kRefilledRows = 25;

// What a row shows: its record's identity, whether it is shown, and its texts.
QString rowLook(const GridModel& m, int32_t p) {
    QStringList look{QString::number(m.RowData(p)), m.RowVisible(p) ? "shown" : "hidden"};
    for (int32_t c = 0; c <= m.lastCol(); ++c)
        look << m.CellText(p, c);
    return look.join(QLatin1Char('|'));
}

QStringList rowLooks(const GridModel& m) {
    QStringList looks;
    for (int32_t p = 0; p <= m.lastRow(); ++p)
        looks << rowLook(m, p);
    return looks;
}

struct HostActsInEach : DeletedInEvent,
                        ::testing::WithParamInterface<std::tuple<DeletionCase, HostAction>> {
    QStringList leftByHost;  // the rows as the host's handler left them

    void hostAction(HostAction action) {
        GridModel& m = grid->model();
        const int32_t current = std::max(m.currentRow(), 0);
        switch (action) {
            case HostAction::Delete:
                delete grid;
                return;
            case HostAction::Clear:
            case HostAction::ClearAndRefill:
                nothingFollows(m.Clear());
                if (action == HostAction::Clear) return;
                for (int r = 0; r < kRefilledRows; ++r)
                    m.AddRow(RowSpec{
                        QStringLiteral("new %1\t%2\tTrue\tgo\t%3").arg(r).arg(r).arg(r % 5)});
                grid->setRedraw(true);
                return;
            case HostAction::RemoveRowBeforeCurrent:
                nothingFollows(m.RemoveRow(std::max(current - 1, 0)));
                break;
            case HostAction::RemoveCurrentRow:
                nothingFollows(m.RemoveRow(current));
                break;
            case HostAction::RemoveRowAfterCurrent:
                nothingFollows(m.RemoveRow(std::min(current + 1, m.lastRow())));
                break;
            case HostAction::AddRowFirst: {
                RowSpec row;
                row.Item = QStringLiteral("added\t99\tTrue\tgo\t1");
                row.Row = 0;
                row.RowData = 99;
                m.AddRow(row);
                break;
            }
            case HostAction::SortGreatestFirst:
                nothingFollows(m.Sort(1, lgSTAscending));
                break;
            case HostAction::SortSmallestFirst:
                nothingFollows(m.Sort(1, lgSTDescending));
                break;
            case HostAction::Filter:
                nothingFollows(m.FilterOn(QStringLiteral("1"), 1, lgSMLike));
                break;
            case HostAction::SetRow:
                grid->setRow(10);
                return;
            case HostAction::SetCol:
                grid->setCol(1);
                return;
        }
        leftByHost = rowLooks(m);
    }
};

TEST_P(HostActsInEach, TheGridGoesOnOnlyWithWhatTheHostLeft) {
    const auto& [c, action] = GetParam();
    testsupport::ScriptedMessageBoxes boxes;  // a runtime error's box would show here
    if (c.before) c.before(*this);
    const QPointer<LedgerGrid> alive(grid);
    int raised = 0;
    // Once: a refilled grid may raise the event again.
    c.connect(grid, [this, &raised, action = action] {
        if (raised++ == 0) hostAction(action);
    });
    c.act(*this);
    // The grid went no further with the rows the host left: it removed, added, moved or wrote
    // none of them, but for its input's own records and the text typed into an open edit,
    // which goes into the edit's own record (the one shown at the current row 2 when the edit
    // opened), or nowhere.
    const auto others = [&c = c](QStringList looks) {
        if (c.itsOwn) looks.removeIf(c.itsOwn);
        if (c.sorts) looks.sort();
        return looks.join(QLatin1Char('\n')).toStdString();
    };
    const auto expectRowsLeftByHost = [&] {
        if (leftByHost.isEmpty()) return;
        QStringList left = rowLooks(grid->model());
        for (QString& look : left)
            if (look.startsWith(QLatin1String("2|")))
                look.replace(QStringLiteral("|x|"), QStringLiteral("|item 2|"));
        EXPECT_EQ(others(left), others(leftByHost));
    };
    if (action == HostAction::Delete) {
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(alive.isNull());
        grid = nullptr;
    } else {
        EXPECT_GE(raised, 1);
        ASSERT_FALSE(alive.isNull());
        EXPECT_LE(grid->model().Row(), grid->model().lastRow());
        if (c.hostsCellStays && action == HostAction::SetRow) {
            EXPECT_EQ(grid->Row(), 10);
        }
        if (c.hostsCellStays && action == HostAction::SetCol) {
            EXPECT_EQ(grid->col(), 1);
        }
        // The host's rows, beside the blank one Insert goes on to add after a clear.
        QStringList hostsRows = rowLooks(grid->model());
        hostsRows.removeIf(
            [](const QString& look) { return look.startsWith(QLatin1String("0|shown||")); });
        if (action == HostAction::Clear) {
            EXPECT_EQ(hostsRows.size(), 0);
        } else if (action == HostAction::ClearAndRefill) {
            EXPECT_EQ(hostsRows.size(), kRefilledRows);
            EXPECT_TRUE(hostsRows.value(0).startsWith(QLatin1String("0|shown|new 0|")));
        }
        expectRowsLeftByHost();
    }
    // The host window goes on taking input, and the timers of the grid stay quiet. The input
    // commits what may still be open: nothing of it lands in another record.
    clock.advance(200);
    testsupport::mouseClick(window(), QPoint(100, 100));
    QTest::keyClick(window()->windowHandle(), Qt::Key_Down);
    testsupport::processPending();
    if (grid) expectRowsLeftByHost();
    for (const auto& box : boxes.shown())
        ADD_FAILURE() << box.prompt.toStdString();
}

void click(DeletedInEvent& t, QPoint at) {
    testsupport::mouseClick(t.window(), at);
}
void rowFocus(DeletedInEvent& t) {
    t.set("FocusRectMode", lgRow);
}
void columnFocus(DeletedInEvent& t) {
    t.set("FocusRectMode", lgCol);
}
// The character of the key (Space, Ctrl+A) opens no edit of the current cell that the input
// after the event would then commit.
void noTypedEdits(DeletedInEvent& t) {
    t.set("EditTrigger", 4);
}
void openEditWithF2(DeletedInEvent& t) {
    t.key(Qt::Key_F2);
    t.key(Qt::Key_X);
}

const DeletionCase kCases[] = {
    // The mouse.
    {"MouseDown", on(&LedgerGrid::MouseDown),
     [](DeletedInEvent& t) {
         const QPoint at = t.cell(3, 0);
         testsupport::mousePress(t.window(), at);
         testsupport::mouseRelease(t.window(), at);
     }},
    // Qt follows a right press with a context-menu event to the widget it picked for the press.
    {"MouseDownOfTheRightButton", on(&LedgerGrid::MouseDown),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.window(), t.cell(3, 0), Qt::RightButton); }},
    {"MouseUp",
     on(&LedgerGrid::MouseUp),
     [](DeletedInEvent& t) { click(t, t.cell(3, 0)); },
     {},
     true},
    {"MouseMove", on(&LedgerGrid::MouseMove),
     [](DeletedInEvent& t) { testsupport::mouseMove(t.window(), t.cell(4, 1)); }},
    {"MouseEnter", on(&LedgerGrid::MouseEnter),
     [](DeletedInEvent& t) { testsupport::mouseMove(t.window(), t.cell(4, 1)); },
     [](DeletedInEvent& t) { testsupport::mouseMove(t.window(), QPoint(440, 300)); }},
    {"MouseLeave", on(&LedgerGrid::MouseLeave),
     [](DeletedInEvent& t) { testsupport::mouseMove(t.window(), QPoint(440, 300)); },
     [](DeletedInEvent& t) { testsupport::mouseMove(t.window(), t.cell(4, 1)); }},
    {"Click", on(&LedgerGrid::Click), [](DeletedInEvent& t) { click(t, t.cell(3, 0)); }, {}, true},
    {"CellClick",
     on(&LedgerGrid::CellClick),
     [](DeletedInEvent& t) { click(t, t.cell(3, 1)); },
     {},
     true},
    {"DblClick", on(&LedgerGrid::DblClick),
     [](DeletedInEvent& t) {
         click(t, t.cell(3, 1));
         testsupport::mouseDoubleClick(t.window(), t.cell(3, 1));
     }},
    {"ColumnClickOnAHeader", on(&LedgerGrid::ColumnClick),
     [](DeletedInEvent& t) { click(t, t.header(1)); }},
    {"ColumnClickOnACell", on(&LedgerGrid::ColumnClick),
     [](DeletedInEvent& t) { click(t, t.cell(4, 1)); }},
    {"CellButtonClick", on(&LedgerGrid::CellButtonClick),
     [](DeletedInEvent& t) { click(t, t.cell(4, 3)); }},
    {"RowColChangedOfAClick",
     on(&LedgerGrid::RowColChanged),
     [](DeletedInEvent& t) { click(t, t.cell(5, 0)); },
     {},
     true},
    {"SelectionChangedOfAClick", on(&LedgerGrid::SelectionChanged),
     [](DeletedInEvent& t) { click(t, t.cell(5, 0)); }},
    {"SortComplete", on(&LedgerGrid::SortComplete),
     [](DeletedInEvent& t) { click(t, t.header(1)); }},
    goesOnWith({"CustomSort", on(&LedgerGrid::CustomSort),
                [](DeletedInEvent& t) { click(t, t.header(4)); }},
               {}, true),
    {"RowCheckedByItsBox", on(&LedgerGrid::RowChecked),
     [](DeletedInEvent& t) { click(t, t.onHost(QPoint(8, t.cellPoint(3, 0).y()))); },
     [](DeletedInEvent& t) { t.set("RowCheckBoxes", true); }},
    goesOnWith({"BeforeEditOfACheckBox", on(&LedgerGrid::BeforeEdit),
                [](DeletedInEvent& t) { click(t, t.checkBox(3)); }},
               record(3)),
    goesOnWith({"AfterEditOfACheckBox", on(&LedgerGrid::AfterEdit),
                [](DeletedInEvent& t) { click(t, t.checkBox(3)); }},
               record(3)),
    {"BeforeEditOfAClick", on(&LedgerGrid::BeforeEdit),
     [](DeletedInEvent& t) { click(t, t.cell(2, 0)); },
     [](DeletedInEvent& t) { t.set("EditTrigger", 8); }},
    {"BeforeEditOfADoubleClick", on(&LedgerGrid::BeforeEdit),
     [](DeletedInEvent& t) {
         click(t, t.cell(3, 0));
         testsupport::mouseDoubleClick(t.window(), t.cell(3, 0));
     }},
    // The open edit is committed by the press on the header, before the sort it starts.
    goesOnWith({"AfterEditOfAHeaderClick", on(&LedgerGrid::AfterEdit),
                [](DeletedInEvent& t) { click(t, t.header(1)); }, openEditWithF2},
               {}, true),
    {"ColumnSizeChangedWhileADividerIsDragged", on(&LedgerGrid::ColumnSizeChanged),
     [](DeletedInEvent& t) {
         const QPoint at = t.divider(0);
         testsupport::mouseMove(t.window(), at);
         testsupport::mousePress(t.window(), at);
         testsupport::mouseMove(t.window(), at + QPoint(30, 0));
         testsupport::mouseRelease(t.window(), at + QPoint(30, 0));
     },
     [](DeletedInEvent& t) { t.set("AllowColumnResizing", true); }},
    {"ColumnOrderChangedOfAHeaderSwap", on(&LedgerGrid::ColumnOrderChanged),
     [](DeletedInEvent& t) {
         testsupport::mousePress(t.window(), t.header(0));
         testsupport::mouseMove(t.window(), t.header(1));
         testsupport::mouseRelease(t.window(), t.header(1));
     },
     [](DeletedInEvent& t) { t.set("AllowColumnSwap", true); }},
    // The bar is a child of the grid, destroyed inside its own press.
    {"ScrollByTheBarsArrow", on(&LedgerGrid::Scroll),
     [](DeletedInEvent& t) {
         QScrollBar* bar = nullptr;
         for (QScrollBar* b : t.grid->findChildren<QScrollBar*>())
             if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
         ASSERT_NE(bar, nullptr);
         const QPoint downArrow(bar->width() / 2, bar->height() - 4);
         click(t, bar->mapTo(t.window(), downArrow));
     }},
    {"ScrollByTheWheel", on(&LedgerGrid::Scroll),
     [](DeletedInEvent& t) { testsupport::turnWheel(t.window(), t.cell(3, 0), -1); }},
    {"ScrollOfADragSelectionsAutoScroll", on(&LedgerGrid::Scroll),
     [](DeletedInEvent& t) {
         testsupport::mousePress(t.window(), t.cell(3, 0));
         const QPoint below(t.cell(3, 0).x(), t.onHost(QPoint(0, t.grid->height() + 10)).y());
         testsupport::mouseMove(t.window(), below);
         t.clock.advance(100);
         testsupport::mouseRelease(t.window(), below);
     },
     [](DeletedInEvent& t) { t.set("MultiSelect", lgMultiStandard); }},
    {"RequestRowData", on(&LedgerGrid::RequestRowData),
     [](DeletedInEvent& t) { t.key(Qt::Key_End, Qt::ControlModifier); }},
    // The keyboard.
    {"KeyDown", on(&LedgerGrid::KeyDown), [](DeletedInEvent& t) { t.key(Qt::Key_Down); }, {}, true},
    {"KeyPress", on(&LedgerGrid::KeyPress), [](DeletedInEvent& t) { t.key(Qt::Key_Q); },
     [](DeletedInEvent& t) { t.set("EditTrigger", 4); }},
    {"KeyUp", on(&LedgerGrid::KeyUp), [](DeletedInEvent& t) { t.key(Qt::Key_Down); }, {}, true},
    {"RowColChangedOfAnArrow",
     on(&LedgerGrid::RowColChanged),
     [](DeletedInEvent& t) { t.key(Qt::Key_Down); },
     {},
     true},
    {"SelectionChangedOfShiftEnd", on(&LedgerGrid::SelectionChanged),
     [](DeletedInEvent& t) { t.key(Qt::Key_End, Qt::ShiftModifier); },
     [](DeletedInEvent& t) { t.set("MultiSelect", lgMultiStandard); }},
    {"SelectionChangedOfCtrlA", on(&LedgerGrid::SelectionChanged),
     [](DeletedInEvent& t) { t.key(Qt::Key_A, Qt::ControlModifier); },
     [](DeletedInEvent& t) {
         t.set("MultiSelect", lgMultiLatch);
         noTypedEdits(t);
     },
     true},
    {"BeforeEditOfF2", on(&LedgerGrid::BeforeEdit), [](DeletedInEvent& t) { t.key(Qt::Key_F2); }},
    {"EditKeyPressOfTyping", on(&LedgerGrid::EditKeyPress), openEditWithF2},
    {"AfterEditOfEnter", on(&LedgerGrid::AfterEdit),
     [](DeletedInEvent& t) { t.key(Qt::Key_Return); }, openEditWithF2},
    goesOnWith({"BeforeInsert", on(&LedgerGrid::BeforeInsert),
                [](DeletedInEvent& t) { t.key(Qt::Key_Insert); }},
               [](const QString& look) { return look.startsWith(QLatin1String("0|shown||")); }),
    {"RowCountChangedOfInsert", on(&LedgerGrid::RowCountChanged),
     [](DeletedInEvent& t) { t.key(Qt::Key_Insert); }},
    {"AfterInsert", on(&LedgerGrid::AfterInsert), [](DeletedInEvent& t) { t.key(Qt::Key_Insert); }},
    // Delete removes the row in row focus, clears the cell in column focus.
    goesOnWith({"BeforeDelete", on(&LedgerGrid::BeforeDelete),
                [](DeletedInEvent& t) { t.key(Qt::Key_Delete); }, rowFocus},
               record(2)),
    // Every record there was when the rows were selected.
    goesOnWith(
        {"BeforeDeleteOfEveryRowSelected", on(&LedgerGrid::BeforeDelete),
         [](DeletedInEvent& t) {
             t.key(Qt::Key_A, Qt::ControlModifier);
             t.key(Qt::Key_Delete);
         },
         [](DeletedInEvent& t) {
             rowFocus(t);
             t.set("MultiSelect", lgMultiLatch);
             t.set("EditTrigger", 4);  // Ctrl+A's character opens no edit
         }},
        [](const QString& look) { return look.section(QLatin1Char('|'), 0, 0).toInt() < 40; }),
    {"RowCountChangedOfDelete", on(&LedgerGrid::RowCountChanged),
     [](DeletedInEvent& t) { t.key(Qt::Key_Delete); }, rowFocus},
    {"AfterDelete", on(&LedgerGrid::AfterDelete), [](DeletedInEvent& t) { t.key(Qt::Key_Delete); },
     rowFocus},
    goesOnWith({"BeforeEditOfDeleteInColumnFocus", on(&LedgerGrid::BeforeEdit),
                [](DeletedInEvent& t) { t.key(Qt::Key_Delete); }, columnFocus},
               record(2)),
    goesOnWith({"BeforeDeleteInColumnFocus", on(&LedgerGrid::BeforeDelete),
                [](DeletedInEvent& t) { t.key(Qt::Key_Delete); }, columnFocus},
               record(2)),
    {"AfterEditOfDeleteInColumnFocus", on(&LedgerGrid::AfterEdit),
     [](DeletedInEvent& t) { t.key(Qt::Key_Delete); }, columnFocus},
    {"AfterDeleteInColumnFocus", on(&LedgerGrid::AfterDelete),
     [](DeletedInEvent& t) { t.key(Qt::Key_Delete); }, columnFocus},
    {"RowCheckedBySpace", on(&LedgerGrid::RowChecked),
     [](DeletedInEvent& t) { t.key(Qt::Key_Space); },
     [](DeletedInEvent& t) {
         t.set("RowCheckBoxes", true);
         noTypedEdits(t);
     }},
    goesOnWith({"BeforeEditOfSpaceOnACheckBox", on(&LedgerGrid::BeforeEdit),
                [](DeletedInEvent& t) { t.key(Qt::Key_Space); },
                [](DeletedInEvent& t) { t.grid->setCol(2); }},
               record(2)),
    goesOnWith({"AfterEditOfSpaceOnACheckBox", on(&LedgerGrid::AfterEdit),
                [](DeletedInEvent& t) { t.key(Qt::Key_Space); },
                [](DeletedInEvent& t) { t.grid->setCol(2); }},
               record(2)),
    {"CellButtonClickBySpace", on(&LedgerGrid::CellButtonClick),
     [](DeletedInEvent& t) { t.key(Qt::Key_Space); },
     [](DeletedInEvent& t) {
         t.grid->setCol(3);
         noTypedEdits(t);
     }},
};

std::string caseName(const ::testing::TestParamInfo<std::tuple<DeletionCase, HostAction>>& test) {
    static const char* const kActions[] = {"Delete",
                                           "Clear",
                                           "ClearAndRefill",
                                           "RemoveRowBeforeCurrent",
                                           "RemoveCurrentRow",
                                           "RemoveRowAfterCurrent",
                                           "AddRowFirst",
                                           "SortGreatestFirst",
                                           "SortSmallestFirst",
                                           "Filter",
                                           "SetRow",
                                           "SetCol"};
    return std::string(std::get<0>(test.param).name) + "_" + kActions[int(std::get<1>(test.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Events, HostActsInEach,
    ::testing::Combine(
        ::testing::ValuesIn(kCases),
        ::testing::Values(HostAction::Delete, HostAction::Clear, HostAction::ClearAndRefill,
                          HostAction::RemoveRowBeforeCurrent, HostAction::RemoveCurrentRow,
                          HostAction::RemoveRowAfterCurrent, HostAction::AddRowFirst,
                          HostAction::SortGreatestFirst, HostAction::SortSmallestFirst,
                          HostAction::Filter, HostAction::SetRow, HostAction::SetCol)),
    caseName);

}  // namespace
}  // namespace grid
