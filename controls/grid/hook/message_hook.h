#pragma once
// The grid's window-message hook: per hooked window a record with two message tables (the
// messages the handler sees before and after the window's own handling), installed on the
// window's hook chain and removed again at the control's end. Misuse (no window, a second
// hook on one window, a full table, deleting an unlisted message) is reported with a message
// box titled "Error in <type>.<routine>" and changes nothing.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "activex/raise_event.h"
#include "window/subclass.h"

namespace grid {

constexpr int32_t kAllMessages = -1;  // ALL_MESSAGES
constexpr int kMsgEntries = 32;       // MSG_ENTRIES

// A message table: count -1 matches every message, 0 none; an entry 0 is a free slot.
struct MessageTable {
    int32_t count = 0;
    std::array<uint32_t, kMsgEntries> entries{};

    bool matches(uint32_t msg) const;
};

// When a listed message reaches the handler (bits of `when`).
enum HookPhase : int32_t { hpBefore = 1, hpAfter = 2 };

class MessageHook {
  public:
    // The handler sees (before, handled, result, message, user data by reference); setting
    // handled in the before phase answers the message with result. It answers what the host
    // code it ran left of the control that holds the hook: Gone, and the hook touches nothing.
    using Handler = std::function<ax::AfterHost(bool before, bool& handled, int64_t& result,
                                                const wnd::Message& message, int32_t& userData)>;

    // typeName titles the error reports ("Error in LedgerGrid.sc_Subclass").
    MessageHook(QString typeName, Handler handler);
    ~MessageHook();
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

    // Installs the hook on the window with empty tables; False after a report.
    bool sc_Subclass(wnd::HWND hwnd, int32_t userData = 0);
    // Removes the window's hook; the handler is not called for that window any more.
    void sc_UnSubclass(wnd::HWND hwnd);
    // Removes every hook and drops the registry.
    void HookTerminate();
    void HookAddMsg(wnd::HWND hwnd, int32_t msg, int32_t when);
    void HookDelMsg(wnd::HWND hwnd, int32_t msg, int32_t when);
    int32_t HookUserDataGet(wnd::HWND hwnd) const;
    void HookUserDataSet(wnd::HWND hwnd, int32_t value);

    bool isHooked(wnd::HWND hwnd) const;
    // Calls of the window's own handling under way through this hook (nesting depth).
    int32_t callDepth(wnd::HWND hwnd) const;
    // The window's table of a phase; null when the window has no hook.
    const MessageTable* messageTable(wnd::HWND hwnd, HookPhase phase) const;

  private:
    struct Record {
        QPointer<QWidget> window;
        wnd::HookId id = 0;
        int32_t callDepth = 0;
        int32_t userData = 0;
        MessageTable before;
        MessageTable after;
    };

    Record* zMap_hWnd(wnd::HWND hwnd);
    const Record* find(wnd::HWND hwnd) const;
    void zAddMsg(uint32_t msg, MessageTable& table);
    void zDelMsg(uint32_t msg, MessageTable& table);
    void zReportError(const QString& routine, const QString& message) const;
    void dispatch(wnd::HWND hwnd, bool before, bool& handled, int64_t& result,
                  const wnd::Message& message);

    QString typeName_;
    Handler handler_;
    bool started_ = false;  // the registry exists
    std::map<wnd::HWND, Record> records_;
};

}  // namespace grid
