/*
 * Routes a hooked window's messages to one handler, before and after the window's own handling, as
 * far as the record's two tables list them. sc_Subclass has to come first: it installs a callback
 * that leads to dispatch and leaves both tables empty, so nothing reaches the handler until
 * HookAddMsg fills them. Adding or deleting messages and setting user data go through zMap_hWnd,
 * which reports an unhooked window, while the queries use find and quietly answer 0, false or
 * null. Dispatch looks the record up again after the handler has run, since the handler may have
 * removed it.
 */
#include "grid/hook/message_hook.h"

#include <QtGlobal>

#include "forms/msgbox.h"
#include "window/handle.h"

namespace grid {

bool MessageTable::matches(uint32_t msg) const {
    if (count == kAllMessages) return true;
    // A zero entry is a free slot, so message 0 matches only through kAllMessages. With a count of
    // -1 this loop would not run at all, hence the test before it.
    for (int32_t i = 0; i < count && i < kMsgEntries; ++i)
        if (entries[size_t(i)] != 0 && entries[size_t(i)] == msg) return true;
    return false;
}

MessageHook::MessageHook(QString typeName, Handler handler)
    : typeName_(std::move(typeName)), handler_(std::move(handler)) {}

MessageHook::~MessageHook() {
    HookTerminate();
}

bool MessageHook::sc_Subclass(wnd::HWND hwnd, int32_t userData) {
    const QString routine = QStringLiteral("sc_Subclass");
    if (!wnd::IsWindow(hwnd)) {
        zReportError(routine, QStringLiteral("Invalid window handle"));
        return false;
    }
    if (!handler_) {
        zReportError(routine, QStringLiteral("Callback method not found"));
        return false;
    }
    // Set before the duplicate check and the install, so after a failed install later calls report
    // an unhooked window, not hooking that was never started.
    started_ = true;
    if (find(hwnd)) {
        zReportError(routine, QStringLiteral("Window handle is already subclassed"));
        return false;
    }
    // The callback keeps a plain this, so the hook has to be off the window before this object
    // dies; the destructor does that through HookTerminate.
    const wnd::HookId id = wnd::SetWindowHook(
        hwnd, [this, hwnd](bool before, bool& handled, int64_t& result, const wnd::Message& m) {
            dispatch(hwnd, before, handled, result, m);
        });
    if (id == 0) {
        zReportError(routine, QStringLiteral("SetWindowLong failed, error #0"));
        return false;
    }
    // A record left by a destroyed window may still sit under this address, since find passes it
    // over. Without the reset its old tables and call depth would carry over to the new window.
    Record& r = records_[hwnd];
    r = Record{};
    r.window = hwnd;
    r.id = id;
    r.userData = userData;
    return true;
}

void MessageHook::sc_UnSubclass(wnd::HWND hwnd) {
    if (!started_) {
        zReportError(QStringLiteral("sc_UnSubclass"),
                     QStringLiteral("Window handle isn't subclassed"));
        return;
    }
    Record* r = zMap_hWnd(hwnd);
    if (!r) return;
    r->before.count = 0;
    r->after.count = 0;
    if (r->window) wnd::RemoveWindowHook(r->window, r->id);
    records_.erase(hwnd);
}

void MessageHook::HookTerminate() {
    if (!started_) return;
    // A window already gone has lost its hooks with it.
    while (!records_.empty()) {
        auto last = std::prev(records_.end());
        if (last->second.window) wnd::RemoveWindowHook(last->second.window, last->second.id);
        records_.erase(last);
    }
    started_ = false;
}

void MessageHook::HookAddMsg(wnd::HWND hwnd, int32_t msg, int32_t when) {
    Record* r = zMap_hWnd(hwnd);
    if (!r) return;
    // The bits of when are tested one by one: 1 fills the before table, 2 the after table, 3 both.
    if (when & hpBefore) zAddMsg(uint32_t(msg), r->before);
    if (when & hpAfter) zAddMsg(uint32_t(msg), r->after);
}

void MessageHook::HookDelMsg(wnd::HWND hwnd, int32_t msg, int32_t when) {
    Record* r = zMap_hWnd(hwnd);
    if (!r) return;
    if (when & hpBefore) zDelMsg(uint32_t(msg), r->before);
    if (when & hpAfter) zDelMsg(uint32_t(msg), r->after);
}

int32_t MessageHook::HookUserDataGet(wnd::HWND hwnd) const {
    const Record* r = find(hwnd);
    return r ? r->userData : 0;
}

void MessageHook::HookUserDataSet(wnd::HWND hwnd, int32_t value) {
    if (Record* r = zMap_hWnd(hwnd)) r->userData = value;
}

bool MessageHook::isHooked(wnd::HWND hwnd) const {
    return find(hwnd) != nullptr;
}

int32_t MessageHook::callDepth(wnd::HWND hwnd) const {
    const Record* r = find(hwnd);
    return r ? r->callDepth : 0;
}

// The pointer leads into the record itself, so it must not be kept past the removal of the hook.
const MessageTable* MessageHook::messageTable(wnd::HWND hwnd, HookPhase phase) const {
    const Record* r = find(hwnd);
    if (!r) return nullptr;
    return phase == hpBefore ? &r->before : &r->after;
}

const MessageHook::Record* MessageHook::find(wnd::HWND hwnd) const {
    const auto it = records_.find(hwnd);
    // A record of a destroyed window does not count (its address may have been reused).
    return it != records_.end() && it->second.window ? &it->second : nullptr;
}

MessageHook::Record* MessageHook::zMap_hWnd(wnd::HWND hwnd) {
    const QString routine = QStringLiteral("zMap_hWnd");
    if (!started_) {
        zReportError(routine, QStringLiteral("Subclassing hasn't been started"));
        return nullptr;
    }
    if (!find(hwnd)) {
        zReportError(routine, QStringLiteral("Window handle isn't subclassed"));
        return nullptr;
    }
    return &records_.at(hwnd);
}

void MessageHook::zAddMsg(uint32_t msg, MessageTable& table) {
    if (int32_t(msg) == kAllMessages) {
        table.count = kAllMessages;
        return;
    }
    // Every entry has been used once: the table is full, free slots or not.
    if (table.count >= kMsgEntries) {
        zReportError(QStringLiteral("zAddMsg"),
                     QStringLiteral("Message table overflow. Either increase the value of Const "
                                    "MSG_ENTRIES or use ALL_MESSAGES instead of specific message "
                                    "values"));
        return;
    }
    // A table that matched every message becomes a table of this one message.
    if (table.count == kAllMessages) table.count = 0;
    // A free slot left by a deletion is taken first.
    for (int32_t i = 0; i < table.count; ++i) {
        uint32_t& entry = table.entries[size_t(i)];
        if (entry == msg) return;
        if (entry == 0) {
            entry = msg;
            return;
        }
    }
    // No free slot was found, so the table grows. The count is at most 31 here, because a full
    // table was turned away above.
    table.entries[size_t(table.count)] = msg;
    ++table.count;
}

void MessageHook::zDelMsg(uint32_t msg, MessageTable& table) {
    if (int32_t(msg) == kAllMessages) {
        table.count = 0;
        return;
    }
    // Zeroing keeps the count and the places of later entries: after deleting the second of three,
    // the next new message takes index 1. In a table that matches every message the loop doesn't
    // run, so deleting a single message there ends in the report.
    for (int32_t i = 0; i < table.count; ++i) {
        if (table.entries[size_t(i)] == msg) {
            table.entries[size_t(i)] = 0;
            return;
        }
    }
    zReportError(QStringLiteral("zDelMsg"), QStringLiteral("Message &H") +
                                                QString::number(msg, 16).toUpper() +
                                                QStringLiteral(" not found in table"));
}

void MessageHook::zReportError(const QString& routine, const QString& message) const {
    // The application log gets the entry; the user the box.
    qWarning("%s.%s: %s", qPrintable(typeName_), qPrintable(routine), qPrintable(message));
    forms::MsgBox(message + QLatin1Char('.'), forms::vbExclamation,
                  QStringLiteral("Error in ") + typeName_ + QLatin1Char('.') + routine);
}

void MessageHook::dispatch(wnd::HWND hwnd, bool before, bool& handled, int64_t& result,
                           const wnd::Message& message) {
    Record* r = const_cast<Record*>(find(hwnd));
    if (!r) return;
    if (!before) --r->callDepth;
    const MessageTable& table = before ? r->before : r->after;
    if (table.matches(message.msg)) {
        // The handler works on a copy, because it may erase the record while it runs. After a Gone
        // answer no member is touched.
        int32_t userData = r->userData;
        if (handler_(before, handled, result, message, userData).gone()) return;
        // The handler may have removed the hook; the record is gone then.
        r = const_cast<Record*>(find(hwnd));
        if (r) r->userData = userData;
    }
    // An unhandled message goes on to the window's own handling, so the depth rises here and falls
    // at the start of the after phase. A message sent while another is being handled brings it to
    // 2.
    if (before && !handled && r) ++r->callDepth;
}

}  // namespace grid
