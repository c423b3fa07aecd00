/*
 * Sends window messages to a bare QWidget and records which of them a WindowHook passes to its
 * callback, and in which phase. Each test hooks the window first, then lists messages, because
 * listing or releasing without a hook raises an error. SendMessage returns after both phases have
 * run, so the record can be checked straight away.
 */
#include "explorerbar/window_hook.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "runtime/error.h"

namespace {

using explorerbar::HookAfter;
using explorerbar::HookBefore;
using explorerbar::WindowHook;

struct Seen {
    bool before;
    uint32_t msg;
};

class WindowHookTest : public ::testing::Test {
  protected:
    // The callback reads handleBefore at each message, so a test can switch it on after the hook
    // is built.
    WindowHookTest()
        : hook([this](bool before, bool& handled, int64_t&, wnd::HWND, uint32_t msg, uint64_t,
                      int64_t) {
              seen.push_back({before, msg});
              if (before && handleBefore) handled = true;
          }) {}

    std::vector<Seen> seen;
    bool handleBefore = false;
    QWidget window;
    // Declared last and so destroyed first: its destructor releases the window while that still
    // exists.
    WindowHook hook;
};

TEST_F(WindowHookTest, ReportsOnlyListedMessagesInTheirPhase) {
    hook.SubclassWindow(&window);
    hook.SubclassAddMsg(&window, wnd::WM_THEMECHANGED, HookAfter);
    hook.SubclassAddMsg(&window, wnd::WM_SYSCOLORCHANGE, HookBefore | HookAfter);
    wnd::SendMessage(&window, wnd::WM_THEMECHANGED, 0, 0);
    wnd::SendMessage(&window, wnd::WM_SYSCOLORCHANGE, 0, 0);
    wnd::SendMessage(&window, wnd::WM_TIMER, 0, 0);
    // One report for the theme message and two for the colour message, before and after. The timer
    // message is on no list.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].before);
    EXPECT_TRUE(seen[1].before);
    EXPECT_FALSE(seen[2].before);

    seen.clear();
    hook.SubclassDelMsg(&window, wnd::WM_THEMECHANGED, HookAfter);
    wnd::SendMessage(&window, wnd::WM_THEMECHANGED, 0, 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowHookTest, HandledBeforeSkipsTheAfterPhase) {
    hook.SubclassWindow(&window);
    hook.SubclassAddMsg(&window, explorerbar::kEveryMessage, HookBefore | HookAfter);
    handleBefore = true;
    wnd::SendMessage(&window, wnd::WM_THEMECHANGED, 0, 0);
    // Both phases are listed, so the single report shows that handling the message early ended it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].before);
}

TEST_F(WindowHookTest, ReleasedWindowIsQuietAndCanBeHookedAgain) {
    const int32_t first = hook.SubclassWindow(&window);
    hook.SubclassAddMsg(&window, wnd::WM_THEMECHANGED, HookAfter);
    hook.SubclassRelease(&window);
    wnd::SendMessage(&window, wnd::WM_THEMECHANGED, 0, 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(hook.SubclassWindow(&window), first);  // the free record is used again
    // The used-again record starts with empty lists, so the message must be listed anew.
    hook.SubclassAddMsg(&window, wnd::WM_THEMECHANGED, HookAfter);
    wnd::SendMessage(&window, wnd::WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(WindowHookTest, WindowWithoutHookIsASubscriptError) {
    try {
        hook.SubclassRelease(&window);
        // Reached only when the release raises nothing.
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
    }
    EXPECT_THROW(hook.SubclassAddMsg(&window, wnd::WM_TIMER, HookAfter), rt::RuntimeError);
}

}  // namespace
