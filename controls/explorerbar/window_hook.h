#pragma once
// The explorer bar's window hook: per hooked window a record with the messages to report
// before and after the window's own handling, read at each message so that changes take
// effect at once. Reported messages go to one callback (the control's Subclass_WndProc).
// Hooks sit on the window layer's hook chain, which keeps a running message safe when its
// hook is removed (or its window destroyed) while it runs.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "window/subclass.h"

namespace explorerbar {

constexpr int32_t kEveryMessage = -1;
// When a listed message is reported (bits of `when`).
enum HookPhase : int32_t { HookBefore = 1, HookAfter = 2, HookBoth = 3 };

class WindowHook {
  public:
    using Callback = std::function<void(bool before, bool& handled, int64_t& result, wnd::HWND hwnd,
                                        uint32_t msg, uint64_t wParam, int64_t lParam)>;

    explicit WindowHook(Callback callback) : callback_(std::move(callback)) {}
    ~WindowHook() { SubclassReleaseAll(); }
    WindowHook(const WindowHook&) = delete;
    WindowHook& operator=(const WindowHook&) = delete;

    // Hooks the window with empty lists; returns its record index (the highest free record,
    // or a new one at the end).
    int32_t SubclassWindow(wnd::HWND hwnd);
    // Lists a message (kEveryMessage: all) for the phases of `when`. Error 9 when the window
    // has no hook.
    void SubclassAddMsg(wnd::HWND hwnd, int32_t msg, int32_t when);
    // Takes a message off the lists (kEveryMessage: empties them).
    void SubclassDelMsg(wnd::HWND hwnd, int32_t msg, int32_t when);
    // Gives the window its own handling back. Error 9 when it has no hook.
    void SubclassRelease(wnd::HWND hwnd);
    void SubclassReleaseAll();

    bool isHooked(wnd::HWND hwnd) const { return find(hwnd) >= 0; }
    int32_t recordCount() const { return int32_t(records_.size()); }

  private:
    // count -1: every message; 0: none; entries 0 are free.
    struct MessageList {
        int32_t count = 0;
        std::vector<uint32_t> entries;
        bool matches(uint32_t msg) const;
        void add(int32_t msg);
        void remove(int32_t msg);
    };
    struct Record {
        QPointer<QWidget> hwnd;
        wnd::HookId id = 0;
        MessageList before;
        MessageList after;
    };

    int32_t find(wnd::HWND hwnd) const;  // from the highest index down; -1 when none
    int32_t checkedFind(wnd::HWND hwnd) const;
    void onMessage(bool before, bool& handled, int64_t& result, const wnd::Message& message);

    Callback callback_;
    std::vector<Record> records_;
};

}  // namespace explorerbar
