// The grid's message hook: installation, message tables, phases and error reports.

#include <gtest/gtest.h>

#include <QWidget>

#include "grid/hook/message_hook.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

// Drives a MessageHook on a plain widget, without a grid. A window is hooked with sc_Subclass
// first, then messages are listed for the before or after phase, and SendMessage shows which of
// them reach the handler. The fixture's handler logs every call under the message number, so this
// probe appears as 1024. Errors are not thrown but shown in message boxes, which the scripted
// boxes collect for lastBox to read.
constexpr uint32_t kProbe = 0x0400;  // a message without default handling

struct HookFixture : ::testing::Test {
    testsupport::ScriptedMessageBoxes boxes;
    QWidget window;
    QStringList seen;  // "before 1024", "after 1024"
    bool handleBefore = false;
    // Declared after the window, the boxes and the log, so it is destroyed before them and its
    // handler never outlives what it uses.
    MessageHook hook{
        QStringLiteral("LedgerGrid"), [this](bool before, bool& handled, int64_t& result,
                                             const wnd::Message& m, int32_t& userData) {
            seen << QStringLiteral("%1 %2").arg(before ? "before" : "after").arg(m.msg);
            // userData is a reference to the number kept for the hooked window, so this counts
            // handler calls across messages.
            ++userData;
            if (before && handleBefore) {
                handled = true;
                result = 42;
            }
            return ax::AfterHost::AsItWas;
        }};

    // Joins title and prompt, so one comparison checks both the routine named in the title and the
    // reason given.
    QString lastBox() const {
        if (boxes.shown().empty()) return {};
        const auto& b = boxes.shown().back();
        return b.title + QStringLiteral(" | ") + b.prompt;
    }
};

TEST_F(HookFixture, ReportsInstallationErrorsAndKeepsTheFirstHook) {
    EXPECT_FALSE(hook.sc_Subclass(nullptr));
    EXPECT_EQ(lastBox(),
              QStringLiteral("Error in LedgerGrid.sc_Subclass | Invalid window handle."));
    EXPECT_EQ(boxes.shown().back().style, forms::vbExclamation);

    ASSERT_TRUE(hook.sc_Subclass(&window));
    hook.HookAddMsg(&window, int32_t(kProbe), hpAfter);
    EXPECT_FALSE(hook.sc_Subclass(&window));
    EXPECT_EQ(lastBox(),
              QStringLiteral("Error in LedgerGrid.sc_Subclass | Window handle is already "
                             "subclassed."));
    // A single log entry shows that the refused second call neither hooked the window twice nor
    // cleared the first hook's table.
    wnd::SendMessage(&window, kProbe, 0, 0);
    EXPECT_EQ(seen, QStringList{QStringLiteral("after 1024")});
}

// Two reasons are told apart: no window hooked at all, and a hook that exists but not for this
// window.
TEST_F(HookFixture, TableOperationsWithoutAHookReportAndChangeNothing) {
    hook.HookAddMsg(&window, int32_t(kProbe), hpAfter);
    EXPECT_EQ(lastBox(),
              QStringLiteral("Error in LedgerGrid.zMap_hWnd | Subclassing hasn't been started."));
    hook.sc_Subclass(&window);
    QWidget other;
    hook.HookAddMsg(&other, int32_t(kProbe), hpAfter);
    EXPECT_EQ(lastBox(),
              QStringLiteral("Error in LedgerGrid.zMap_hWnd | Window handle isn't subclassed."));
}

TEST_F(HookFixture, TablesReuseFreedEntriesAndHoldThirtyTwoMessages) {
    ASSERT_TRUE(hook.sc_Subclass(&window));
    // The pointer is fetched once and read after every change below, so the table has to stay in
    // place while it fills.
    const MessageTable* before = hook.messageTable(&window, hpBefore);
    for (uint32_t m = 1; m <= 3; ++m)
        hook.HookAddMsg(&window, int32_t(m), hpBefore);
    hook.HookDelMsg(&window, 2, hpBefore);
    // Message 40 takes the entry that 2 left, at index 1, so the count stays 3.
    hook.HookAddMsg(&window, 40, hpBefore);
    EXPECT_EQ(before->count, 3);
    EXPECT_EQ(before->entries[1], 40u);

    // These 29 messages join the three entries in use and fill the table to exactly 32 without an
    // error.
    for (uint32_t m = 4; m <= 32; ++m)
        hook.HookAddMsg(&window, int32_t(m), hpBefore);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(before->count, 32);
    const QString overflow = QStringLiteral(
        "Error in LedgerGrid.zAddMsg | Message table overflow. Either increase the value of "
        "Const MSG_ENTRIES or use ALL_MESSAGES instead of specific message values.");
    // A full table refuses every further message, one already listed and one that a freed
    // entry could hold alike, and says so.
    struct Case {
        const char* name;
        uint32_t deleted;  // 0: none
        uint32_t added;
    };
    for (const Case& c : {Case{"new", 0, 33}, Case{"listed", 0, 7}, Case{"freed entry", 5, 33}}) {
        SCOPED_TRACE(c.name);
        // Freeing an entry does not lower the count, so the table still counts as full when 33 is
        // added.
        if (c.deleted) hook.HookDelMsg(&window, int32_t(c.deleted), hpBefore);
        boxes.clear();
        hook.HookAddMsg(&window, int32_t(c.added), hpBefore);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(lastBox(), overflow);
        EXPECT_EQ(before->count, 32);
        EXPECT_FALSE(before->matches(33));
    }

    // Asking for all messages works even on a full table: the count itself becomes the
    // kAllMessages mark, and messages that were never listed match.
    hook.HookAddMsg(&window, kAllMessages, hpBefore);
    EXPECT_EQ(before->count, kAllMessages);
    EXPECT_TRUE(before->matches(0x9999));

    // Each phase has its own table: the before table now takes every message, yet the after table
    // has no entry for 256, which the prompt writes in hexadecimal as &H100.
    hook.HookDelMsg(&window, 256, hpAfter);
    EXPECT_EQ(lastBox(), QStringLiteral("Error in LedgerGrid.zDelMsg | Message &H100 not found in "
                                        "table."));
}

TEST_F(HookFixture, PhasesSeeOnlyTheirListedMessages) {
    ASSERT_TRUE(hook.sc_Subclass(&window, 7));
    hook.HookAddMsg(&window, int32_t(kProbe), hpBefore | hpAfter);
    wnd::SendMessage(&window, kProbe, 0, 0);
    // The next message number is not listed, so it adds nothing to the log or to the user data.
    wnd::SendMessage(&window, kProbe + 1, 0, 0);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("before 1024"), QStringLiteral("after 1024")}));
    // Starts at 7 from sc_Subclass and gains one in each of the two phases.
    EXPECT_EQ(hook.HookUserDataGet(&window), 9);  // the handler's changes are kept
    EXPECT_EQ(hook.callDepth(&window), 0);

    seen.clear();
    handleBefore = true;
    // Once the before phase marks the message handled, its result 42 goes back to the sender and
    // the after phase is skipped, though it is listed. The call depth must return to 0 on this
    // shorter path too.
    EXPECT_EQ(wnd::SendMessage(&window, kProbe, 0, 0), 42);
    EXPECT_EQ(seen, QStringList{QStringLiteral("before 1024")});
    EXPECT_EQ(hook.callDepth(&window), 0);
}

TEST_F(HookFixture, RemovedHooksAreNotCalledAgain) {
    ASSERT_TRUE(hook.sc_Subclass(&window));
    hook.HookAddMsg(&window, kAllMessages, hpAfter);
    hook.sc_UnSubclass(&window);
    wnd::SendMessage(&window, kProbe, 0, 0);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_FALSE(hook.isHooked(&window));

    // A window that was released can be hooked again, this time to check that HookTerminate also
    // ends the calls.
    ASSERT_TRUE(hook.sc_Subclass(&window));
    hook.HookAddMsg(&window, kAllMessages, hpAfter);
    hook.HookTerminate();
    wnd::SendMessage(&window, kProbe, 0, 0);
    EXPECT_TRUE(seen.isEmpty());
    hook.sc_UnSubclass(&window);
    EXPECT_EQ(
        lastBox(),
        QStringLiteral("Error in LedgerGrid.sc_UnSubclass | Window handle isn't subclassed."));
}

}  // namespace
}  // namespace grid
