// A grid placed anew; resizing keeps a running grid on its current row; the grid's end stops
// everything that could call into it later, and a host handler may destroy the grid from
// inside its events.

#include <gtest/gtest.h>

#include <QPointer>

#include "activex/container_ambient.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

TEST(NewGrid, SavedAtOnceKeepsItsColumnResizingAndTheKeysAlwaysWritten) {
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::HostWindow host;
    auto* grid = host.add<LedgerGrid>(QRect(10, 10, 300, 200));
    grid->InitNew();
    QStringList keys = grid->WriteProperties().keys();
    keys.removeAll(QStringLiteral("Font"));
    keys.removeAll(QStringLiteral("FontHeader"));
    EXPECT_EQ(keys, (QStringList{"ColumnHeaderSmall", "TotalsLineShow",
                                 "FocusRowHighlightKeepTextForecolor", "ShowRowNumbers",
                                 "ShowRowNumbersVary", "AllowColumnResizing"}));
    EXPECT_FALSE(grid->WriteProperties().readBoolean(QStringLiteral("ShowRowNumbersVary"), true));
    EXPECT_EQ(grid->BorderStyle(), 1);
    EXPECT_EQ(grid->BackColor(), grid->look().BackColorBkg);
    // Created by the running program, it is ready like a loaded grid.
    EXPECT_TRUE(grid->interaction().hook().isHooked(grid));
    EXPECT_FALSE(grid->Redraw());
    grid->ReadProperties(ax::PropertyBag());
    EXPECT_TRUE(grid->interaction().hook().isHooked(grid));
    EXPECT_TRUE(boxes.shown().empty());  // no second hook tried
}

struct ResizeCase {
    const char* name;
    bool running;
    int32_t currentRow;  // -1: none
    int32_t scrolledTo;
    int32_t expected;  // -1: where it was
};

TEST(GridResize, ARunningGridScrollsToItsCurrentRowOrTheTop) {
    const ResizeCase cases[] = {
        {"current row 7", true, 7, 20, 7},
        {"no current row", true, -1, 12, 0},
        {"design mode", false, 7, 12, -1},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RunningGridHost h;
        if (!c.running) ax::ContainerAmbient::of(h.host.widget()).setUserMode(false);
        h.load({{"Name", lgString, 120}});
        for (int r = 0; r < 40; ++r)
            h.addRows({QStringLiteral("item %1").arg(r)});
        h.grid->setRedraw(true);
        EXPECT_TRUE(h.grid->model().RowColSet(c.currentRow, c.currentRow < 0 ? -1 : 0).asItWas());
        h.grid->SBSetValue(1, c.scrolledTo);
        const int32_t before = h.grid->SBGetValue(1);
        h.grid->resize(380, 200);
        testsupport::processPending();
        EXPECT_EQ(h.grid->SBGetValue(1), c.expected == -1 ? before : c.expected);
    }
}

struct EndingGrid : ::testing::Test, testing::RunningGridHost {
    QPointer<LedgerGrid> watched;
    EndingGrid() {
        load({{"Name", lgString, 120}});
        for (int r = 0; r < 40; ++r)
            addRows({QStringLiteral("item %1").arg(r)});
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        watched = grid;
    }
};

TEST_F(EndingGrid, AGridEndsWithItsEditorHoldingTheFocus) {
    grid->setProperty(QStringLiteral("AllowEdit"), true);
    grid->ForceCellEdit(2, 0);
    ASSERT_TRUE(grid->EditPending());
    // The focus leaves the editor as the grid's windows go: nothing may commit into it then.
    delete grid;
    testsupport::processPending();
    EXPECT_TRUE(watched.isNull());
}

// Host handlers that delete the grid from inside its pointer and scroll events.
TEST_F(EndingGrid, AHandlerMayDestroyTheGridFromInsideItsEvents) {
    struct Trigger {
        const char* name;
        std::function<QMetaObject::Connection(LedgerGrid*)> deleteOn;
        std::function<void(EndingGrid&)> cause;
    };
    const auto deleting = [](LedgerGrid* g, auto signal) {
        return QObject::connect(g, signal, g, [g](auto&&...) { delete g; });
    };
    const Trigger triggers[] = {
        {"MouseEnter", [&](LedgerGrid* g) { return deleting(g, &LedgerGrid::MouseEnter); },
         [](EndingGrid& f) { testsupport::mouseMove(f.grid, QPoint(30, 60)); }},
        {"Scroll", [&](LedgerGrid* g) { return deleting(g, &LedgerGrid::Scroll); },
         [](EndingGrid& f) { testsupport::turnWheel(f.grid, QPoint(30, 60), -1); }},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.name);
        if (!watched) {
            grid = host.add<LedgerGrid>(QRect(10, 10, 400, 240));
            watched = grid;
            load({{"Name", lgString, 120}});
            for (int r = 0; r < 40; ++r)
                addRows({QStringLiteral("item %1").arg(r)});
            grid->setRedraw(true);
        }
        testsupport::mouseMove(host.widget(), QPoint(450, 310));
        t.deleteOn(grid);
        t.cause(*this);
        EXPECT_TRUE(watched.isNull());
    }
}

}  // namespace
}  // namespace grid
