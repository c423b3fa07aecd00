/*
 * Filters the messages of hooked windows and passes the listed ones to a single callback. A record
 * with id 0 is free; records are reset but never erased, so the indexes handed out stay valid.
 * SubclassWindow has to come first, since the calls that change lists or release a window look up
 * its record and raise an error without one.
 */
#include "explorerbar/window_hook.h"

#include <algorithm>

#include "runtime/error.h"

namespace explorerbar {

bool WindowHook::MessageList::matches(uint32_t msg) const {
    if (count == kEveryMessage) return true;
    return std::find(entries.begin(), entries.end(), msg) != entries.end();
}

void WindowHook::MessageList::add(int32_t msg) {
    if (msg == kEveryMessage) {
        count = kEveryMessage;
        return;
    }
    // Naming one message ends the every-message state and brings back the entries listed earlier:
    // with A listed, then every message, then B, only A and B are reported.
    if (count == kEveryMessage) count = int32_t(entries.size());
    const uint32_t m = uint32_t(msg);
    if (std::find(entries.begin(), entries.end(), m) != entries.end()) return;
    // Filling a free entry leaves the length, and so count, as it was: 5, 0, 7 becomes 5, 9, 7
    // when 9 is added.
    const auto free = std::find(entries.begin(), entries.end(), 0u);
    if (free != entries.end()) {
        *free = m;
        return;
    }
    entries.push_back(m);
    count = int32_t(entries.size());
}

void WindowHook::MessageList::remove(int32_t msg) {
    if (msg == kEveryMessage) {
        count = 0;
        entries.clear();
        return;
    }
    std::replace(entries.begin(), entries.end(), uint32_t(msg), 0u);
}

int32_t WindowHook::find(wnd::HWND hwnd) const {
    // A record whose window was destroyed keeps its id but has a null pointer, so a null argument
    // would otherwise match it.
    if (!hwnd) return -1;
    for (int32_t i = int32_t(records_.size()) - 1; i >= 0; --i)
        if (records_[size_t(i)].id != 0 && records_[size_t(i)].hwnd == hwnd) return i;
    return -1;
}

int32_t WindowHook::checkedFind(wnd::HWND hwnd) const {
    const int32_t index = find(hwnd);
    // Raising here keeps -1 from being turned into a huge vector index by the callers.
    if (index < 0) rt::raise(rt::err::SubscriptOutOfRange);
    return index;
}

int32_t WindowHook::SubclassWindow(wnd::HWND hwnd) {
    int32_t index = -1;
    for (int32_t i = int32_t(records_.size()) - 1; i >= 0 && index < 0; --i)
        if (records_[size_t(i)].id == 0) index = i;
    if (index < 0) {
        records_.emplace_back();
        index = int32_t(records_.size()) - 1;
    }
    Record& record = records_[size_t(index)];
    // Clears the lists left by an earlier use of the record.
    record = Record{};
    record.hwnd = hwnd;
    // The hook keeps a pointer to this object, so it must be removed before the object goes; the
    // destructor sees to that.
    record.id = wnd::SetWindowHook(
        hwnd, [this](bool before, bool& handled, int64_t& result, const wnd::Message& message) {
            onMessage(before, handled, result, message);
        });
    return index;
}

void WindowHook::SubclassAddMsg(wnd::HWND hwnd, int32_t msg, int32_t when) {
    Record& record = records_[size_t(checkedFind(hwnd))];
    if (when & HookBefore) record.before.add(msg);
    if (when & HookAfter) record.after.add(msg);
}

void WindowHook::SubclassDelMsg(wnd::HWND hwnd, int32_t msg, int32_t when) {
    Record& record = records_[size_t(checkedFind(hwnd))];
    if (when & HookBefore) record.before.remove(msg);
    if (when & HookAfter) record.after.remove(msg);
}

void WindowHook::SubclassRelease(wnd::HWND hwnd) {
    Record& record = records_[size_t(checkedFind(hwnd))];
    if (record.hwnd) wnd::RemoveWindowHook(record.hwnd, record.id);
    record = Record{};
}

void WindowHook::SubclassReleaseAll() {
    for (int32_t i = int32_t(records_.size()) - 1; i >= 0; --i) {
        Record& record = records_[size_t(i)];
        if (record.id == 0) continue;
        // The pointer is null once the widget is destroyed, and then there is no window to unhook.
        if (record.hwnd) wnd::RemoveWindowHook(record.hwnd, record.id);
        record = Record{};
    }
}

void WindowHook::onMessage(bool before, bool& handled, int64_t& result,
                           const wnd::Message& message) {
    const int32_t index = find(message.hwnd);
    if (index < 0) return;
    // Not to be used after the callback, which may hook another window and so move the records.
    const Record& record = records_[size_t(index)];
    if (!(before ? record.before : record.after).matches(message.msg)) return;
    // The callback gets its own copies of the message's fields: it may release this hook.
    callback_(before, handled, result, message.hwnd, message.msg, message.wParam, message.lParam);
}

}  // namespace explorerbar
