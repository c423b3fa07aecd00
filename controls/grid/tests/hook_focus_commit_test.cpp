// An open edit in a running grid is committed when the focus leaves the grid or its editor
// for another widget of the window, wherever the pointer is; moving between the grid and its
// editor, or another window taking the activation, keeps it open with its text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include "activex/container_ambient.h"
#include "activex/text_box.h"
#include "gdi/color.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"

namespace grid {
namespace {

struct EditingGrid : ::testing::Test, testing::RunningGridHost {
    QLineEdit* other = host.add<QLineEdit>(QRect(10, 270, 200, 24));

    EditingGrid() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        addRows(
            {QStringLiteral("alpha\t10"), QStringLiteral("beta\t20"), QStringLiteral("gamma\t30")});
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        grid->setRedraw(true);
        grid->setFocus();
        testsupport::processPending();
    }
    ax::TextBox& editor() { return grid->interaction().editor().txtEdit(); }
    // Opens the edit of row 1's name and types over its text.
    void typeIntoRow1(const QString& text) {
        grid->ForceCellEdit(1, 0);
        testsupport::processPending();
        ASSERT_TRUE(grid->EditPending());
        ASSERT_TRUE(editor().editor()->hasFocus());
        editor().editor()->selectAll();
        testsupport::typeText(editor().editor(), text);
    }
    QString row1() { return grid->model().CellText(1, 0); }
};

struct LeaveCase {
    const char* name;
    bool pointerOverGrid;
    bool focusOnGrid;  // the focus went back to the grid while the edit stayed open
    bool byClick;      // a click on the other field, else the focus set to it
};

TEST_F(EditingGrid, FocusLeavingForAnotherFieldCommitsTheTypedText) {
    const LeaveCase cases[] = {
        {"from the editor, pointer over the grid", true, false, false},
        {"from the editor, pointer outside", false, false, false},
        {"from the editor by a click elsewhere", false, false, true},
        {"from the grid, pointer over the grid", true, true, false},
    };
    int n = 0;
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString typed = QStringLiteral("typed %1").arg(++n);
        testsupport::mouseMove(grid, c.pointerOverGrid ? cellPoint(2, 1) : QPoint(-5, -5));
        typeIntoRow1(typed);
        if (c.focusOnGrid) {
            grid->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(grid->EditPending());
        }
        if (c.byClick)
            testsupport::mouseClick(other, QPoint(20, 10));
        else
            other->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_FALSE(grid->EditPending());
        EXPECT_EQ(row1(), typed);
        grid->setFocus();
    }
}

// The editor closing after a commit of its own hands the focus on: that is no second commit.
TEST_F(EditingGrid, ACommitByKeyRaisesAfterEditOnce) {
    QSignalSpy afterEdits(grid, &LedgerGrid::AfterEdit);
    typeIntoRow1(QStringLiteral("by key"));
    testsupport::keyClick(editor().editor(), Qt::Key_Return);
    EXPECT_FALSE(grid->EditPending());
    EXPECT_EQ(row1(), QStringLiteral("by key"));
    EXPECT_EQ(afterEdits.count(), 1);
}

TEST_F(EditingGrid, AVetoedCommitKeepsTheEditOpenWithItsText) {
    QObject::connect(grid, &LedgerGrid::AfterEdit,
                     [](int32_t, int32_t, QString&, bool& cancel) { cancel = true; });
    typeIntoRow1(QStringLiteral("kept"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(grid->EditPending());
    EXPECT_EQ(editor().Text(), QStringLiteral("kept"));
    EXPECT_EQ(row1(), QStringLiteral("beta"));
}

TEST_F(EditingGrid, AnotherWindowTakingTheActivationLeavesTheEditOpen) {
    typeIntoRow1(QStringLiteral("still here"));
    QWidget dialog;
    dialog.setGeometry(500, 40, 120, 80);
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    field->setFocus();
    testsupport::processPending();
    EXPECT_TRUE(grid->EditPending());
    EXPECT_EQ(editor().Text(), QStringLiteral("still here"));
}

TEST_F(EditingGrid, AnOpenEditorShowsOverItsCell) {
    typeIntoRow1(QStringLiteral("Edited text"));
    const QImage picture = host.widget()->grab().toImage();
    EXPECT_TRUE(picture.save(testsupport::outputPath(QStringLiteral("ledger_grid_editor.png"))));
    // The editor's background colour under the typed text.
    gdi::COLORREF editBack = 0;
    ASSERT_TRUE(gdi::OleTranslateColor(0x80000018, &editBack));
    const QRect cell = editor().geometry().translated(grid->mapTo(host.widget(), QPoint()));
    EXPECT_GT(testsupport::countPixels(picture, cell, editBack), cell.width() * cell.height() / 2);
    EXPECT_GT(testsupport::countPixels(picture, cell, 0x000000), 10);  // the typed text
}

// A grid in a designer has no hook: no pointer reports, no scroll bars, no focus commit.
TEST(DesignModeGrid, LoadingInstallsNoHook) {
    testsupport::HostWindow host;
    ax::ContainerAmbient::of(host.widget()).setUserMode(false);
    auto* grid = host.add<LedgerGrid>(QRect(10, 10, 300, 200));
    grid->ReadProperties(ax::PropertyBag());
    EXPECT_FALSE(grid->interaction().hook().isHooked(grid));
    EXPECT_EQ(grid->scrollBars().window(), nullptr);
    EXPECT_TRUE(grid->MouseIcon().isNull());
    QSignalSpy enters(grid, &LedgerGrid::MouseEnter);
    testsupport::mouseMove(grid, QPoint(40, 40));
    EXPECT_EQ(enters.count(), 0);
}

}  // namespace
}  // namespace grid
