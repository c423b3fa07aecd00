// Editing a running grid from the keyboard: a commit or a cancel leaves the focus on the grid
// (not on the window's next widget), and an AfterEdit handler may unload the grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "activex/text_box.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

struct HostedEdit : ::testing::Test, testing::RunningGridHost {
    HostedEdit() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}, {"Due", lgDate, 80}});
        addRows({QStringLiteral("alpha\t10\t1.2.2026"), QStringLiteral("beta\t20\t")});
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        // The widget Qt hands the focus to when the focused editor disappears.
        host.add<QLineEdit>(QRect(10, 270, 100, 24));
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        grid->setFocus();
        testsupport::processPending();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    ax::TextBox& editor() { return grid->interaction().editor().txtEdit(); }
    // F2 opens the edit of the current cell, whose text the typing replaces.
    void editCurrentCell(const QString& text) {
        testsupport::keyClick(focus(), Qt::Key_F2);
        ASSERT_TRUE(editor().isAncestorOf(focus()));
        testsupport::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        testsupport::typeText(focus(), text);
    }
};

TEST_F(HostedEdit, EndingAnEditByKeyLeavesTheFocusOnTheGrid) {
    struct Case {
        const char* name;
        Qt::Key key;
        const char* cellText;  // afterwards
    };
    const Case cases[] = {
        {"enter commits", Qt::Key_Return, "delta"},
        {"escape cancels", Qt::Key_Escape, "delta"},  // the committed text stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        editCurrentCell(QStringLiteral("delta%1").arg(c.key == Qt::Key_Escape ? "x" : ""));
        testsupport::keyClick(focus(), c.key);
        EXPECT_EQ(focus(), grid);
        EXPECT_TRUE(editor().isHidden());
        EXPECT_FALSE(grid->interaction().editor().EditPending());
        EXPECT_EQ(grid->model().rowAt(0).Cells[0].Text, QString::fromLatin1(c.cellText));
    }
}

// Numeric and date columns accept only some characters; Enter and Escape still end the edit.
TEST_F(HostedEdit, EnterAndEscapeEndTheEditInColumnsWithAnInputFilter) {
    struct Case {
        const char* name;
        int32_t col;
        const char* typed;
        Qt::Key key;
        const char* cellText;  // afterwards
    };
    const Case cases[] = {
        {"numeric, enter commits", 1, "42", Qt::Key_Return, "42"},
        {"numeric, escape cancels", 1, "77", Qt::Key_Escape, "42"},
        {"date, enter commits", 2, "3.4.2026", Qt::Key_Enter, "3.4.2026"},
        {"date, escape cancels", 2, "5.6.2027", Qt::Key_Escape, "3.4.2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(grid->model().column(c.col).InputFilter.isEmpty());
        EXPECT_TRUE(grid->model().RowColSet(0, c.col).asItWas());
        editCurrentCell(QString::fromLatin1(c.typed));
        testsupport::keyClick(focus(), c.key);
        EXPECT_EQ(focus(), grid);
        EXPECT_TRUE(editor().isHidden());
        EXPECT_FALSE(grid->interaction().editor().EditPending());
        EXPECT_EQ(grid->model().rowAt(0).Cells[size_t(c.col)].Text,
                  QString::fromLatin1(c.cellText));
    }
}

// The host moves the current row; F2 and ForceCellEdit then edit the current column of it.
TEST_F(HostedEdit, EditsOpenInTheCurrentColumnAfterTheHostSetsTheRow) {
    EXPECT_TRUE(grid->model().RowColSet(0, 1).asItWas());
    grid->setRow(1);
    EXPECT_EQ(grid->col(), 1);
    testsupport::keyClick(focus(), Qt::Key_F2);
    EXPECT_TRUE(grid->EditPending());
    EXPECT_EQ(editor().Text(), QStringLiteral("20"));
    testsupport::keyClick(focus(), Qt::Key_Escape);

    grid->setRow(0);
    grid->setProperty("MultiSelect", 0);
    grid->ForceCellEdit();
    EXPECT_TRUE(grid->EditPending());
    EXPECT_EQ(grid->interaction().editor().EditRow(), 0);
    EXPECT_EQ(grid->interaction().editor().EditCol(), 1);
    EXPECT_EQ(editor().Text(), QStringLiteral("10"));
}

// A row-number column appearing under an open editor would leave the editor over the wrong
// cell: while an edit is open the row-number settings are ignored.
TEST_F(HostedEdit, RowNumberSettingsWaitUntilNoEditIsOpen) {
    for (const QString& name :
         {QStringLiteral("ShowRowNumbers"), QStringLiteral("ShowRowNumbersVary")}) {
        SCOPED_TRACE(name.toStdString());
        const bool before = grid->getProperty(name).toBool();
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        testsupport::keyClick(focus(), Qt::Key_F2);
        ASSERT_TRUE(grid->EditPending());
        const QRect placed = editor().geometry();
        grid->setProperty(name, !before);
        EXPECT_EQ(grid->getProperty(name).toBool(), before);
        EXPECT_EQ(grid->paintState().RowNumberWidth, 0);
        EXPECT_EQ(editor().geometry(), placed);

        testsupport::keyClick(focus(), Qt::Key_Escape);
        grid->setProperty(name, !before);
        EXPECT_EQ(grid->getProperty(name).toBool(), !before);
        grid->setProperty(name, before);
    }
}

// Code may open an edit while the user may not; for that edit AllowEdit reads True.
TEST_F(HostedEdit, ForceCellEditAllowsEditingWhileItOpensTheEdit) {
    grid->setProperty("AllowEdit", false);
    QList<bool> allowedInBeforeEdit;
    QObject::connect(grid, &LedgerGrid::BeforeEdit, grid, [&](int32_t, int32_t, bool&) {
        allowedInBeforeEdit << grid->getProperty("AllowEdit").toBool();
    });
    grid->ForceCellEdit(1, 0);
    EXPECT_TRUE(grid->EditPending());
    EXPECT_EQ(allowedInBeforeEdit, QList<bool>{true});
    EXPECT_FALSE(grid->getProperty("AllowEdit").toBool());
    testsupport::keyClick(focus(), Qt::Key_Escape);
    testsupport::keyClick(focus(), Qt::Key_F2);  // the user still may not
    EXPECT_FALSE(grid->EditPending());
}

// Delete comes with the text DEL from the keyboard, yet types nothing: it neither starts an
// edit of the cell nor puts a character into the open editor.
TEST_F(HostedEdit, DeleteTypesNoCharacter) {
    const auto pressDelete = [] {
        QTest::sendKeyEvent(QTest::Press, focus(), Qt::Key_Delete, QStringLiteral("\x7f"),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, focus(), Qt::Key_Delete, QStringLiteral("\x7f"),
                            Qt::NoModifier);
        testsupport::processPending();
    };
    pressDelete();
    EXPECT_FALSE(grid->interaction().editor().EditPending());
    EXPECT_EQ(grid->model().rowAt(0).Cells[0].Text, QStringLiteral("alpha"));

    editCurrentCell(QStringLiteral("delta"));
    testsupport::keyClick(focus(), Qt::Key_Home);
    pressDelete();
    EXPECT_EQ(editor().Text(), QStringLiteral("elta"));
    testsupport::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(grid->model().rowAt(0).Cells[0].Text, QStringLiteral("elta"));
}

TEST_F(HostedEdit, AnAfterEditHandlerMayUnloadTheGrid) {
    struct Case {
        const char* name;
        bool byEnter;  // else the host's UpdateCell call commits
    };
    for (const Case& c : {Case{"enter", true}, Case{"UpdateCell", false}}) {
        SCOPED_TRACE(c.name);
        if (!grid) {
            grid = host.add<LedgerGrid>(QRect(10, 10, 400, 240));
            load({{"Name", lgString, 120}});
            addRows({QStringLiteral("alpha")});
            grid->setProperty(QStringLiteral("AllowEdit"), true);
            EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
            grid->setFocus();
        }
        const QPointer<LedgerGrid> alive(grid);
        QObject::connect(grid, &LedgerGrid::AfterEdit, grid, [this] { delete grid; });
        editCurrentCell(QStringLiteral("delta"));
        if (c.byEnter)
            testsupport::keyClick(focus(), Qt::Key_Return);
        else
            EXPECT_TRUE(grid->UpdateCell(false));
        EXPECT_TRUE(alive.isNull());
        grid = nullptr;
    }
}

// A host may change the rows in the event that ends an edit (AfterEdit of Enter) or in the one
// of the key that starts a typed edit (KeyPress): remove one, add one, sort, remove the
// selected. The edit goes on with its own record wherever that now stands, or ends when the
// record is gone: what was typed goes into that record or nowhere, never into another,
// however the user goes on. An AfterEdit handler that changes the rows and refuses the value
// leaves the edit open on its record with what was typed, as a refusal does on its own.
enum class HostChange {
    RemoveFirst,
    RemoveEdited,
    RemoveLast,
    AddFirst,
    AddLast,
    SortReversed,
    DeleteSelected
};

// Ten records "row 00".."row 09" (RowData 0 to 9) under Name and Amount, the fourth current and
// the seventh selected too, in a grid the user may edit.
struct TenRecords : testing::RunningGridHost {
    static constexpr int32_t kEdited = 3;  // the record "row 03", shown at position 3

    TenRecords() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        for (int32_t r = 0; r < 10; ++r) {
            RowSpec row;
            row.Item = QStringLiteral("row %1\t%2").arg(r, 2, 10, QLatin1Char('0')).arg(r);
            row.RowData = r;
            grid->model().AddRow(row);
        }
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        grid->setProperty(QStringLiteral("MultiSelect"), lgMultiStandard);
        host.add<QLineEdit>(QRect(10, 270, 100, 24));
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(kEdited, 0).asItWas());
        EXPECT_TRUE(grid->model().LetRowSelected(6, true).asItWas());
        grid->setFocus();
        testsupport::processPending();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    void change(HostChange what) {
        GridModel& m = grid->model();
        switch (what) {
            case HostChange::RemoveFirst:
                EXPECT_TRUE(m.RemoveRow(0).asItWas());
                break;
            case HostChange::RemoveEdited:
                EXPECT_TRUE(m.RemoveRow(kEdited).asItWas());
                break;
            case HostChange::RemoveLast:
                EXPECT_TRUE(m.RemoveRow(m.lastRow()).asItWas());
                break;
            case HostChange::AddFirst:
            case HostChange::AddLast: {
                RowSpec row;
                row.Item = QStringLiteral("added\t99");
                row.Row = what == HostChange::AddFirst ? 0 : -1;
                row.RowData = 99;
                EXPECT_GE(m.AddRow(row), 0);
                break;
            }
            case HostChange::SortReversed:
                EXPECT_TRUE(m.Sort(1, lgSTAscending).asItWas());
                break;
            case HostChange::DeleteSelected:
                static_cast<void>(m.DeleteSelected());
                break;
        }
    }
    // The position showing the record with this RowData; -1 for none.
    int32_t positionOf(int32_t record) const {
        const GridModel& m = grid->model();
        for (int32_t p = 0; p <= m.lastRow(); ++p)
            if (m.RowData(p) == record) return p;
        return -1;
    }
    ax::TextBox& editor() { return grid->interaction().editor().txtEdit(); }
};

struct MovedUnderEditCase {
    const char* name;
    bool typedEdit;  // the edit starts by typing (KeyPress), else by F2 and ends by Enter
    HostChange change;
    bool cancelled = false;  // AfterEdit's handler also refuses the value
};

struct RowsMovedUnderAnEdit : ::testing::TestWithParam<MovedUnderEditCase>, TenRecords {};

TEST_P(RowsMovedUnderAnEdit, TheTypedTextGoesIntoItsOwnRecordOrNowhere) {
    const MovedUnderEditCase& c = GetParam();
    testsupport::ScriptedMessageBoxes boxes;
    int raised = 0;
    const auto hostChanges = [&] {
        if (raised++ == 0) change(c.change);
    };
    if (c.typedEdit) {
        grid->setProperty(QStringLiteral("EditTrigger"), lgAnyKey);
        QObject::connect(grid, &LedgerGrid::KeyPress, grid, [&](int&) { hostChanges(); });
        testsupport::typeText(focus(), QStringLiteral("7"));
        testsupport::keyClick(focus(), Qt::Key_Return);
    } else {
        QObject::connect(grid, &LedgerGrid::AfterEdit, grid,
                         [&](int32_t, int32_t, QString&, bool& cancel) {
                             cancel = c.cancelled;
                             hostChanges();
                         });
        testsupport::keyClick(focus(), Qt::Key_F2);
        testsupport::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        testsupport::typeText(focus(), QStringLiteral("7"));
        testsupport::keyClick(focus(), Qt::Key_Return);
        if (c.cancelled) {
            // Refused: the edit stays open on its record, with the editor and what was typed;
            // the user gives it up.
            EXPECT_TRUE(grid->EditPending());
            EXPECT_EQ(grid->interaction().editor().EditRow(), positionOf(kEdited));
            EXPECT_TRUE(editor().isVisible());
            EXPECT_EQ(editor().Text(), QStringLiteral("7"));
            testsupport::keyClick(focus(), Qt::Key_Escape);
        }
        // The edit ended with its value stored, or given up, and what was stored is shown at
        // once.
        EXPECT_FALSE(grid->EditPending());
        EXPECT_FALSE(grid->model().repaintPending());
    }
    // The user goes on: a click on another row, then the focus to another widget.
    testsupport::mouseClick(grid, cellPoint(7, 1));
    testsupport::mouseClick(host.widget(), QPoint(40, 280));
    testsupport::processPending();

    // Only the edit's own end raised AfterEdit: no commit of the typed text followed.
    if (!c.typedEdit) {
        EXPECT_EQ(raised, 1);
    }
    EXPECT_FALSE(grid->EditPending());
    const GridModel& m = grid->model();
    for (int32_t p = 0; p <= m.lastRow(); ++p) {
        const int32_t record = m.RowData(p);
        const QString name = m.CellText(p, 0);
        if (record == kEdited && !c.cancelled) {
            EXPECT_EQ(name, QStringLiteral("7")) << "position " << p;
        } else if (record != 99) {
            EXPECT_EQ(name, QStringLiteral("row %1").arg(record, 2, 10, QLatin1Char('0')))
                << "position " << p << " shows " << name.toStdString();
        }
    }
    for (const auto& box : boxes.shown())
        ADD_FAILURE() << box.prompt.toStdString();
}

std::string movedUnderEditName(const ::testing::TestParamInfo<MovedUnderEditCase>& test) {
    return test.param.name;
}

// A host may change the rows in BeforeEdit (a data-entry list that keeps one empty row at its
// end appends one): the edit opens all the same, on the record BeforeEdit named, wherever that
// now stands, and what the user types goes into it. None opens when the host removed it.
enum class EditOpener { TypedKey, F2, DoubleClick, Enter };

struct ChangedInBeforeEditCase {
    const char* name;
    EditOpener opener;
    HostChange change;
};

struct RowsChangedInBeforeEdit : ::testing::TestWithParam<ChangedInBeforeEditCase>, TenRecords {
    QStringList keyPresses;
};

TEST_P(RowsChangedInBeforeEdit, TheEditOpensOnItsRecordAndTakesWhatIsTyped) {
    const ChangedInBeforeEditCase& c = GetParam();
    testsupport::ScriptedMessageBoxes boxes;
    int raised = 0;
    QObject::connect(grid, &LedgerGrid::BeforeEdit, grid, [&](int32_t row, int32_t, bool&) {
        EXPECT_EQ(row, kEdited);
        if (raised++ == 0) change(c.change);
    });
    QObject::connect(grid, &LedgerGrid::KeyPress, grid,
                     [&](int& key) { keyPresses << QString::number(key); });
    const bool removed = c.change == HostChange::RemoveEdited;
    switch (c.opener) {
        case EditOpener::TypedKey:
            grid->setProperty(QStringLiteral("EditTrigger"), lgAnyKey);
            testsupport::typeText(focus(), QStringLiteral("7"));
            // The character opened the edit and is its text; the host heard it.
            EXPECT_EQ(keyPresses, QStringList{QStringLiteral("55")});
            break;
        case EditOpener::F2:
            testsupport::keyClick(focus(), Qt::Key_F2);
            break;
        case EditOpener::DoubleClick:
            testsupport::mouseClick(grid, cellPoint(kEdited, 0));
            testsupport::mouseDoubleClick(grid, cellPoint(kEdited, 0));
            break;
        case EditOpener::Enter:
            grid->setProperty(QStringLiteral("EditTrigger"), lgF2Key);
            testsupport::keyClick(focus(), Qt::Key_Return);
            break;
    }
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(grid->EditPending(), !removed);
    if (removed) return;
    EXPECT_EQ(grid->interaction().editor().EditRow(), positionOf(kEdited));
    EXPECT_TRUE(editor().isVisible());
    if (c.opener != EditOpener::TypedKey) {
        EXPECT_EQ(editor().Text(), QStringLiteral("row 03"));
        testsupport::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        testsupport::typeText(focus(), QStringLiteral("7"));
    }
    EXPECT_EQ(editor().Text(), QStringLiteral("7"));
    testsupport::keyClick(focus(), Qt::Key_Return);
    EXPECT_FALSE(grid->EditPending());
    const GridModel& m = grid->model();
    for (int32_t p = 0; p <= m.lastRow(); ++p) {
        const int32_t record = m.RowData(p);
        const QString expected =
            record == kEdited ? QStringLiteral("7")
            : record == 99    ? QStringLiteral("added")
                              : QStringLiteral("row %1").arg(record, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(m.CellText(p, 0), expected) << "position " << p;
    }
    for (const auto& box : boxes.shown())
        ADD_FAILURE() << box.prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RowsChangedInBeforeEdit,
    ::testing::Values(
        ChangedInBeforeEditCase{"TypedKey_AddLast", EditOpener::TypedKey, HostChange::AddLast},
        ChangedInBeforeEditCase{"TypedKey_AddFirst", EditOpener::TypedKey, HostChange::AddFirst},
        ChangedInBeforeEditCase{"TypedKey_RemoveLast", EditOpener::TypedKey,
                                HostChange::RemoveLast},
        ChangedInBeforeEditCase{"TypedKey_SortReversed", EditOpener::TypedKey,
                                HostChange::SortReversed},
        ChangedInBeforeEditCase{"TypedKey_RemoveEdited", EditOpener::TypedKey,
                                HostChange::RemoveEdited},
        ChangedInBeforeEditCase{"F2_AddLast", EditOpener::F2, HostChange::AddLast},
        ChangedInBeforeEditCase{"F2_RemoveFirst", EditOpener::F2, HostChange::RemoveFirst},
        ChangedInBeforeEditCase{"F2_RemoveEdited", EditOpener::F2, HostChange::RemoveEdited},
        ChangedInBeforeEditCase{"DoubleClick_AddLast", EditOpener::DoubleClick,
                                HostChange::AddLast},
        ChangedInBeforeEditCase{"DoubleClick_RemoveLast", EditOpener::DoubleClick,
                                HostChange::RemoveLast},
        ChangedInBeforeEditCase{"Enter_AddLast", EditOpener::Enter, HostChange::AddLast}),
    [](const ::testing::TestParamInfo<ChangedInBeforeEditCase>& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Changes, RowsMovedUnderAnEdit,
    ::testing::Values(
        MovedUnderEditCase{"AfterEdit_RemoveFirst", false, HostChange::RemoveFirst},
        MovedUnderEditCase{"AfterEdit_RemoveEdited", false, HostChange::RemoveEdited},
        MovedUnderEditCase{"AfterEdit_RemoveLast", false, HostChange::RemoveLast},
        MovedUnderEditCase{"AfterEdit_AddFirst", false, HostChange::AddFirst},
        MovedUnderEditCase{"AfterEdit_SortReversed", false, HostChange::SortReversed},
        MovedUnderEditCase{"AfterEdit_DeleteSelected", false, HostChange::DeleteSelected},
        MovedUnderEditCase{"AfterEditCancelled_AddFirst", false, HostChange::AddFirst, true},
        MovedUnderEditCase{"AfterEditCancelled_SortReversed", false, HostChange::SortReversed,
                           true},
        MovedUnderEditCase{"AfterEditCancelled_AddLast", false, HostChange::AddLast, true},
        MovedUnderEditCase{"KeyPress_RemoveFirst", true, HostChange::RemoveFirst},
        MovedUnderEditCase{"KeyPress_RemoveEdited", true, HostChange::RemoveEdited},
        MovedUnderEditCase{"KeyPress_RemoveLast", true, HostChange::RemoveLast},
        MovedUnderEditCase{"KeyPress_AddFirst", true, HostChange::AddFirst},
        MovedUnderEditCase{"KeyPress_SortReversed", true, HostChange::SortReversed},
        MovedUnderEditCase{"KeyPress_DeleteSelected", true, HostChange::DeleteSelected}),
    movedUnderEditName);

}  // namespace
}  // namespace grid
