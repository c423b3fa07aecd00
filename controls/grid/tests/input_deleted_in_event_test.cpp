// A host may unload the grid from any of its event handlers (a Click that closes the window,
// a ColumnClick that rebuilds the list): the grid's own handling must stop at the event and
// touch nothing of the deleted control. Input goes through the host window, as the window
// system delivers it, so that what follows the deleting event reaches whatever is left.

#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

struct DeletedInEvent : ::testing::Test, testing::RunningGridHost {
    DeletedInEvent() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}, {"Done", lgBoolean, 60}});
        QStringList rows;
        for (int r = 0; r < 40; ++r)
            rows << QStringLiteral("item %1\t%2\tFalse").arg(r).arg((r * 7) % 40);
        addRows(rows);
        grid->setProperty(QStringLiteral("AllowColumnSort"), true);
        grid->setProperty(QStringLiteral("AllowInsert"), true);
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        grid->setRedraw(true);
        grid->model().RowColSet(2, 0);
        grid->setFocus();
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
    // A point on the check box of the Boolean cell.
    QPoint checkBox(int32_t row) {
        grid->interaction().sync();
        gdi::RECT box;
        CellPartRect(grid->model(), grid->interaction().geometry(), row, 2,
                     RowTop(grid->model(), grid->interaction().geometry(), row), box, cpCheckBox);
        const QPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return onHost(centre + grid->contentsRect().topLeft());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(host.widget()->windowHandle(), k, modifiers);
        testsupport::processPending();
    }
};

// Connects a handler that deletes the grid to one of its events.
using Deleter = std::function<void(LedgerGrid*, std::function<void()>)>;

template <typename... Args>
Deleter on(void (LedgerGrid::*signal)(Args...)) {
    return [signal](LedgerGrid* g, std::function<void()> unload) {
        QObject::connect(g, signal, g, [unload = std::move(unload)](Args...) { unload(); });
    };
}

struct Case {
    const char* name;
    Deleter connect;
    std::function<void(DeletedInEvent&)> act;
};

struct DeletedInEach : DeletedInEvent, ::testing::WithParamInterface<Case> {};

TEST_P(DeletedInEach, TheGridStopsAtTheEventThatDeletedIt) {
    const QPointer<LedgerGrid> alive(grid);
    int raised = 0;
    GetParam().connect(grid, [this, &raised] {
        ++raised;
        delete grid;
    });
    GetParam().act(*this);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(alive.isNull());
    grid = nullptr;
    // The host window goes on taking input.
    testsupport::mouseClick(host.widget(), QPoint(100, 100));
}

const Case kCases[] = {
    {"MouseDown", on(&LedgerGrid::MouseDown),
     [](DeletedInEvent& t) {
         const QPoint at = t.cell(3, 0);
         testsupport::mousePress(t.host.widget(), at);
         testsupport::mouseRelease(t.host.widget(), at);
     }},
    {"Click", on(&LedgerGrid::Click),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.host.widget(), t.cell(3, 0)); }},
    {"CellClick", on(&LedgerGrid::CellClick),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.host.widget(), t.cell(3, 1)); }},
    {"DblClick", on(&LedgerGrid::DblClick),
     [](DeletedInEvent& t) {
         const QPoint at = t.cell(3, 0);
         testsupport::mouseClick(t.host.widget(), at);
         testsupport::mouseDoubleClick(t.host.widget(), at);
     }},
    {"ColumnClickOnAHeader", on(&LedgerGrid::ColumnClick),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.host.widget(), t.header(1)); }},
    {"ColumnClickOnACell", on(&LedgerGrid::ColumnClick),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.host.widget(), t.cell(4, 1)); }},
    {"SortComplete", on(&LedgerGrid::SortComplete),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.host.widget(), t.header(1)); }},
    {"BeforeInsert", on(&LedgerGrid::BeforeInsert),
     [](DeletedInEvent& t) { t.key(Qt::Key_Insert); }},
    {"AfterEditOfACheckBox", on(&LedgerGrid::AfterEdit),
     [](DeletedInEvent& t) { testsupport::mouseClick(t.host.widget(), t.checkBox(3)); }},
    {"RequestRowData", on(&LedgerGrid::RequestRowData),
     [](DeletedInEvent& t) { t.key(Qt::Key_End, Qt::ControlModifier); }},
    // Qt follows a right press with a context-menu event to the widget it picked for the press.
    {"MouseDownOfTheRightButton", on(&LedgerGrid::MouseDown),
     [](DeletedInEvent& t) {
         testsupport::mouseClick(t.host.widget(), t.cell(3, 0), Qt::RightButton);
     }},
    // The bar is a child of the grid, destroyed inside its own press.
    {"ScrollByTheBarsArrow", on(&LedgerGrid::Scroll),
     [](DeletedInEvent& t) {
         QScrollBar* bar = nullptr;
         for (QScrollBar* b : t.grid->findChildren<QScrollBar*>())
             if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
         ASSERT_NE(bar, nullptr);
         const QPoint downArrow(bar->width() / 2, bar->height() - 4);
         testsupport::mouseClick(t.host.widget(), bar->mapTo(t.host.widget(), downArrow));
     }},
};

INSTANTIATE_TEST_SUITE_P(Events, DeletedInEach, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace grid
