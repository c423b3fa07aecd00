/*
 * Checks hooks wrapped around a window's message handling. Each hook is called with `before` true
 * ahead of the default handling, newest first, and with `before` false after it, oldest first, and
 * all of them work on one shared result. Sent, posted and broadcast messages go through this
 * chain, and so do real Qt mouse and key events. Several tests change the chain or destroy the
 * window while a message is still on its way, which the chain has to survive.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <string>

#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/subclass.h"

using namespace wnd;

namespace {

// The default answer to this message is 0, so the result is just what the hooks add: two tracers
// give 2.
constexpr uint32_t kPing = WM_USER + 1;

// A widget that notes the key and mouse presses its own handlers get.
class KeyTarget : public QWidget {
  public:
    std::vector<int> keys;
    int presses = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct HookChain : ::testing::Test {
    testsupport::HostWindow host;
    std::string trace;
    // Makes a hook that writes its letter in lower case before the default handling and in upper
    // case after it, where it also adds one to the result. `name` must be a lower-case letter for
    // the conversion to work: 'b' becomes 'B'.
    HookProc tracer(char name) {
        return [this, name](bool before, bool&, int64_t& result, const Message&) {
            trace += before ? name : char(name - 'a' + 'A');
            if (!before) result += 1;
        };
    }
};

}  // namespace

TEST_F(HookChain, NewestHookRunsFirstBeforeAndLastAfterAndMayChangeTheAnswer) {
    QWidget* w = host.add<QWidget>({0, 0, 50, 50});
    SetWindowHook(w, tracer('a'));
    SetWindowHook(w, tracer('b'));
    EXPECT_EQ(SendMessage(w, kPing, 0, 0), 2);
    EXPECT_EQ(trace, "baAB");
}

TEST_F(HookChain, HandledBeforeSkipsDefaultHandlingAndEarlierHooks) {
    KeyTarget* w = host.add<KeyTarget>(QRect{0, 0, 50, 50});
    SetWindowHook(w, tracer('a'));
    SetWindowHook(w, [](bool before, bool& handled, int64_t& result, const Message& m) {
        if (before && m.msg == WM_KEYDOWN) {
            // Ends the way inwards here: neither the default handling nor hook a, installed
            // earlier, runs. Hook c had its before call already, so it still gets its after call
            // and turns 7 into 8.
            handled = true;
            result = 7;
        }
    });
    SetWindowHook(w, tracer('c'));
    EXPECT_EQ(SendMessage(w, WM_KEYDOWN, 0x25, 0x4B0001), 8);  // c's after adds one
    EXPECT_EQ(trace, "cC");
    EXPECT_TRUE(w->keys.empty());
    // A real key press handled by a hook never reaches the widget either.
    testsupport::keyClick(w, Qt::Key_Left);
    EXPECT_TRUE(w->keys.empty());
}

TEST_F(HookChain, HookThatRemovesItselfAndHookThatDestroysTheWindow) {
    QPointer<QWidget> w = host.add<QWidget>({0, 0, 50, 50});
    HookId selfRemoving = 0;
    int selfRemovingCalls = 0, innerCalls = 0;
    bool innerSawPress = false;
    // The oldest of the three hooks, so it runs last on the way in. Had the chain gone on after
    // the window was deleted, this hook would have seen the press.
    SetWindowHook(w, [&](bool, bool&, int64_t&, const Message& m) {
        innerCalls += m.msg == kPing;
        innerSawPress |= m.msg == WM_LBUTTONDOWN;
    });
    SetWindowHook(w, [&](bool before, bool&, int64_t&, const Message& m) {
        if (before && m.msg == WM_LBUTTONDOWN) delete m.hwnd;
    });
    // The id is captured by reference because it is known only once SetWindowHook has returned,
    // and the hook needs it to remove itself.
    selfRemoving = SetWindowHook(w, [&](bool, bool&, int64_t&, const Message& m) {
        ++selfRemovingCalls;
        EXPECT_TRUE(RemoveWindowHook(m.hwnd, selfRemoving));
    });

    SendMessage(w, kPing, 0, 0);
    // Removed in its before phase: no after phase, and not called again.
    EXPECT_EQ(selfRemovingCalls, 1);
    // The before and after calls both count, so each ping adds two even though a newer hook was
    // removed on the way.
    EXPECT_EQ(innerCalls, 2);
    SendMessage(w, kPing, 0, 0);
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(innerCalls, 4);

    // A real click whose hook destroys the window ends at once; the hooks after it never run.
    testsupport::mouseClick(w, {10, 10});
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(innerSawPress);
    EXPECT_EQ(SendMessage(nullptr, kPing, 0, 0), 0);
}

TEST_F(HookChain, HookInstalledDuringAMessageSeesTheNextOne) {
    QWidget* w = host.add<QWidget>({0, 0, 50, 50});
    int lateCalls = 0;
    SetWindowHook(w, [&](bool before, bool&, int64_t&, const Message&) {
        // The check keeps a second late hook from being added: on the next ping the late hook,
        // being newer, runs first and has already raised the count to 1.
        if (before && lateCalls == 0)
            SetWindowHook(w, [&](bool b, bool&, int64_t&, const Message&) { lateCalls += b; });
    });
    SendMessage(w, kPing, 0, 0);
    EXPECT_EQ(lateCalls, 0);
    SendMessage(w, kPing, 0, 0);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(HookChain, PostedKeyDownReachesTheWidgetLaterAndNeverADestroyedOne) {
    KeyTarget* w = host.add<KeyTarget>(QRect{0, 0, 50, 50});
    EXPECT_TRUE(PostMessage(w, WM_KEYDOWN, 0x27, 0x4D0001));  // Right arrow
    // Posting only queues the message; the widget gets its key, translated to Qt's code, when
    // pending events run.
    EXPECT_TRUE(w->keys.empty());
    testsupport::processPending();
    EXPECT_EQ(w->keys, std::vector<int>{Qt::Key_Right});

    auto* doomed = host.add<KeyTarget>(QRect{0, 0, 50, 50});
    int seen = 0;
    SetWindowHook(doomed, [&](bool, bool&, int64_t&, const Message&) { ++seen; });
    PostMessage(doomed, WM_KEYDOWN, 0x27, 0x4D0001);
    // The message is still queued when its window goes. It must be dropped with the window,
    // without any hook being called.
    delete doomed;
    testsupport::processPending();
    EXPECT_EQ(seen, 0);
}

TEST_F(HookChain, BroadcastReachesChildWindows) {
    QWidget* w = host.add<QWidget>({0, 0, 50, 50});
    int themeChanges = 0;
    SetWindowHook(w, [&](bool before, bool&, int64_t&, const Message& m) {
        // Counting only the before call makes one broadcast count as one.
        themeChanges += before && m.msg == WM_THEMECHANGED;
    });
    BroadcastMessage(WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(themeChanges, 1);
}

// A window disabled itself or by its parent gets no input: its hooks see no mouse, wheel or key
// message, and its own handlers no event. A message sent by the program still reaches them.
TEST_F(HookChain, ADisabledWindowsHooksSeeNoInput) {
    for (const bool byParent : {false, true}) {
        SCOPED_TRACE(byParent ? "disabled parent" : "disabled window");
        QWidget* parent = host.add<QWidget>({0, 0, 100, 100});
        auto* w = new KeyTarget;
        w->setParent(parent);
        w->setGeometry(0, 0, 50, 50);
        w->show();
        std::vector<uint32_t> seen;
        SetWindowHook(w, [&](bool before, bool&, int64_t&, const Message& m) {
            // Focus messages are left out because they are not input and may come with the
            // disabling or the clicks.
            if (before && m.msg != WM_SETFOCUS && m.msg != WM_KILLFOCUS) seen.push_back(m.msg);
        });
        (byParent ? parent : w)->setEnabled(false);
        testsupport::mouseClick(w, {10, 10});
        testsupport::turnWheel(w, {10, 10}, 1);
        testsupport::keyClick(w, Qt::Key_Left);
        EXPECT_EQ(seen, std::vector<uint32_t>());
        EXPECT_EQ(w->presses, 0);
        EXPECT_TRUE(w->keys.empty());
        // Shows that the hook is still in place, so the empty list above means that input was held
        // back, not that the hook was lost.
        SendMessage(w, kPing, 0, 0);
        EXPECT_EQ(seen, std::vector<uint32_t>{kPing});
    }
}
