/*
 * Installs its hook on construction and removes it on destruction, collecting messages in between
 * for tests to query by number or in order. The window must outlive the log, whose destructor
 * passes it to RemoveWindowHook.
 */
#pragma once
// Test helper: a hook that writes down the messages of a window (after its default handling).

#include <vector>

#include "window/subclass.h"

namespace wnd::tests {

class MessageLog {
  public:
    explicit MessageLog(HWND hwnd) : hwnd_(hwnd) {
        id_ = SetWindowHook(hwnd, [this](bool before, bool&, int64_t&, const Message& m) {
            if (!before) messages_.push_back(m);
        });
    }
    ~MessageLog() { RemoveWindowHook(hwnd_, id_); }
    // The hook writes to this object's address, so a copy would get no new messages, yet its
    // destructor would remove the hook.
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<Message> of(uint32_t msg) const {
        std::vector<Message> out;
        for (const auto& m : messages_)
            if (m.msg == msg) out.push_back(m);
        return out;
    }
    std::vector<uint32_t> numbers() const {
        std::vector<uint32_t> out;
        for (const auto& m : messages_)
            out.push_back(m.msg);
        return out;
    }
    void clear() { messages_.clear(); }

  private:
    HWND hwnd_;
    HookId id_ = 0;
    std::vector<Message> messages_;
};

}  // namespace wnd::tests
