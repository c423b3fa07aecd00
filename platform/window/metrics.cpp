/*
 * Answers metric and wheel queries from a chain of overrides, searched from the innermost scope
 * outwards, then from the primary screen, fixed sizes or Qt. One plain global pointer heads the
 * chain, so scopes must end in the reverse order of their making.
 */
#include "window/metrics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace wnd {
namespace {

ScopedMetrics* innermost = nullptr;

int systemValue(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CYSCREEN: {
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (!screen) return 0;
            return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
        }
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CXHTHUMB:
            return 17;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}

}  // namespace

ScopedMetrics::ScopedMetrics(std::map<int, int> metrics, std::optional<uint32_t> wheelLines)
    : metrics_(std::move(metrics)), wheelLines_(wheelLines), outer_(innermost) {
    innermost = this;
}

ScopedMetrics::~ScopedMetrics() {
    innermost = outer_;
}

int GetSystemMetrics(int index) {
    // A scope lacking the index passes the query outwards: with {SM_CXICON: 48} inside
    // {SM_CXVSCROLL: 20}, SM_CXVSCROLL gives 20 and SM_CXBORDER falls through to 1.
    for (const ScopedMetrics* s = innermost; s; s = s->outer_) {
        auto it = s->metrics_.find(index);
        if (it != s->metrics_.end()) return it->second;
    }
    return systemValue(index);
}

uint32_t WheelScrollLines() {
    for (const ScopedMetrics* s = innermost; s; s = s->outer_)
        if (s->wheelLines_) return *s->wheelLines_;
    // Clamped before the cast, as -1 would become 4294967295 lines.
    return static_cast<uint32_t>(std::max(0, QApplication::wheelScrollLines()));
}

}  // namespace wnd
