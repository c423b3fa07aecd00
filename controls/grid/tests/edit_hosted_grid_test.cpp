// Editing a running grid from the keyboard: a commit or a cancel leaves the focus on the grid
// (not on the window's next widget), and an AfterEdit handler may unload the grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "activex/text_box.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

struct HostedEdit : ::testing::Test, testing::RunningGridHost {
    HostedEdit() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        addRows({QStringLiteral("alpha\t10"), QStringLiteral("beta\t20")});
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        // The widget Qt hands the focus to when the focused editor disappears.
        host.add<QLineEdit>(QRect(10, 270, 100, 24));
        grid->setRedraw(true);
        grid->model().RowColSet(0, 0);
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
        grid->model().RowColSet(0, 0);
        editCurrentCell(QStringLiteral("delta%1").arg(c.key == Qt::Key_Escape ? "x" : ""));
        testsupport::keyClick(focus(), c.key);
        EXPECT_EQ(focus(), grid);
        EXPECT_TRUE(editor().isHidden());
        EXPECT_FALSE(grid->interaction().editor().EditPending());
        EXPECT_EQ(grid->model().rowAt(0).Cells[0].Text, QString::fromLatin1(c.cellText));
    }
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
            grid->model().RowColSet(0, 0);
            grid->setFocus();
        }
        const QPointer<LedgerGrid> alive(grid);
        QObject::connect(grid, &LedgerGrid::AfterEdit, grid, [this] { delete grid; });
        editCurrentCell(QStringLiteral("delta"));
        if (c.byEnter)
            testsupport::keyClick(focus(), Qt::Key_Return);
        else
            EXPECT_FALSE(grid->UpdateCell(false));
        EXPECT_TRUE(alive.isNull());
        grid = nullptr;
    }
}

}  // namespace
}  // namespace grid
