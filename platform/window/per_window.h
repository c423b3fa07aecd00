#pragma once
// State that a facility keeps per window, dropped when the window is destroyed.

#include <QObject>
#include <QWidget>
#include <memory>
#include <unordered_map>

#include "runtime/unhandled_error.h"
#include "window/handle.h"

namespace wnd {

template <class T>
class PerWindow {
  public:
    PerWindow() = default;
    PerWindow(const PerWindow&) = delete;
    PerWindow& operator=(const PerWindow&) = delete;
    ~PerWindow() {
        for (auto& [hwnd, entry] : entries_)
            QObject::disconnect(entry.onDestroyed);
    }

    // The window's state, or nullptr when it has none.
    T* find(HWND hwnd) const {
        auto it = entries_.find(hwnd);
        return it == entries_.end() ? nullptr : it->second.value.get();
    }

    // The window's state, made on first use. The reference stays valid until the entry is
    // erased, whatever happens to other windows' entries.
    T& at(HWND hwnd) {
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) {
            Entry entry{std::make_unique<T>(), {}};
            entry.onDestroyed =
                QObject::connect(hwnd, &QObject::destroyed,
                                 rt::handlerForQt([this, hwnd] { entries_.erase(hwnd); }));
            it = entries_.emplace(hwnd, std::move(entry)).first;
        }
        return *it->second.value;
    }

    void erase(HWND hwnd) {
        auto it = entries_.find(hwnd);
        if (it == entries_.end()) return;
        QObject::disconnect(it->second.onDestroyed);
        entries_.erase(it);
    }

    template <class F>
    void forEach(F&& f) const {
        for (const auto& [hwnd, entry] : entries_)
            f(hwnd, *entry.value);
    }

  private:
    struct Entry {
        std::unique_ptr<T> value;
        QMetaObject::Connection onDestroyed;
    };
    std::unordered_map<HWND, Entry> entries_;
};

}  // namespace wnd
