/*
 * Runs the messages of a window through its hooks. HookFilter makes messages from a hooked
 * window's Qt events, SendMessage takes them from callers, and PostMessage queues them through
 * MessagePoster, which calls SendMessage later. These paths meet in dispatch, which lets runChain
 * call the hooks around a default handling: the widget's own event for HookFilter,
 * defaultHandlingOf for sent messages. The hook lists live in one registry keyed by window; the
 * shared filter goes on with a window's first hook and comes off with its last. A hook may destroy
 * the window, so a QPointer watches it meanwhile.
 */
#include "window/subclass.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/doevents.h"
#include "runtime/unhandled_error.h"
#include "window/app_object.h"
#include "window/capture.h"
#include "window/disabled_input.h"
#include "window/keys.h"
#include "window/per_window.h"
#include "window/translate.h"
#include "window/watcher.h"

namespace wnd {
namespace {

struct Hook {
    HookId id = 0;
    HookProc proc;
    // Removal takes the hook out of its window's list, but a message under way runs over a copy
    // and learns of it from this flag.
    bool removed = false;
};

// Oldest hook first. Messages run over a copy, so hooks may come and go meanwhile.
struct HookChain {
    std::vector<std::shared_ptr<Hook>> hooks;
};

PerWindow<HookChain>& chains() {
    static PerWindow<HookChain> registry;
    return registry;
}

using DefaultHandling = std::function<int64_t()>;

// Runs the newest live hook of hooks[0, count) around the rest of the chain.
int64_t runChain(const std::vector<std::shared_ptr<Hook>>& hooks, size_t count,
                 const Message& message, const QPointer<QWidget>& alive,
                 const DefaultHandling& defaultHandling) {
    while (count > 0 && hooks[count - 1]->removed)
        --count;
    if (count == 0) return alive ? defaultHandling() : 0;
    const std::shared_ptr<Hook>& hook = hooks[count - 1];
    bool handled = false;
    int64_t result = 0;
    hook->proc(true, handled, result, message);
    if (!alive || handled) return result;
    // With hooks A and B, B installed later, the calls are B before, A before, default handling, A
    // after, B after. If A sets handled, the default handling and A's after call are skipped, but
    // B still gets its after call.
    result = runChain(hooks, count - 1, message, alive, defaultHandling);
    // A hook may be removed, by itself or by another, between its two phases; its after phase is
    // then dropped.
    if (!alive || hook->removed) return result;
    handled = false;
    hook->proc(false, handled, result, message);
    return result;
}

int64_t dispatch(const Message& message, const DefaultHandling& defaultHandling) {
    const HookChain* chain = chains().find(message.hwnd);
    if (!chain) return defaultHandling();
    // The copy also shares ownership of the hooks, so a hook that removes itself does not destroy
    // the function it is running in.
    const std::vector<std::shared_ptr<Hook>> hooks = chain->hooks;
    const QPointer<QWidget> alive(message.hwnd);
    return runChain(hooks, hooks.size(), message, alive, defaultHandling);
}

// The widget's own handling of an event, without passing the window's event filters again.
bool deliverToWidget(HWND hwnd, QEvent* event) {
    // QWidget::event is protected, but QObject::event is public and virtual, so the cast reaches
    // the widget's own override.
    return static_cast<QObject*>(hwnd)->event(event);
}

int64_t defaultHandlingOf(const Message& m) {
    if (m.msg == WM_CANCELMODE) {
        const QPointer<QWidget> alive(m.hwnd);
        // Releasing the capture sends the window WM_CAPTURECHANGED, and a hook may destroy the
        // window on hearing it, hence the check before the event is sent.
        if (GetCapture() == m.hwnd) ReleaseCapture();
        QEvent cancelled(QEvent::UngrabMouse);
        if (alive) QCoreApplication::sendEvent(m.hwnd, &cancelled);
    } else if (m.msg == WM_KEYDOWN || m.msg == WM_KEYUP) {
        // Bit 30 of lParam says that the key was already down, which makes a press an auto-repeat;
        // the low word is the count, raised to at least 1. An lParam of 0x40000003 gives a
        // repeating press with count 3.
        const bool down = m.msg == WM_KEYDOWN;
        QKeyEvent key(down ? QEvent::KeyPress : QEvent::KeyRelease,
                      qtKeyFromVirtualKey(static_cast<uint32_t>(m.wParam)),
                      QGuiApplication::keyboardModifiers(), QString(),
                      down && (m.lParam & (1 << 30)), std::max<uint16_t>(1, LOWORD(m.lParam)));
        deliverToWidget(m.hwnd, &key);
    }
    return 0;
}

// Turns the Qt events of hooked windows into messages for their hooks.
class HookFilter final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        const HWND hwnd = static_cast<QWidget*>(watched);
        if (refusesInput(*hwnd, *event)) return false;
        const HWND partner = event->type() == QEvent::FocusIn
                                 ? detail::Watcher::instance().lastFocusLost()
                             : event->type() == QEvent::FocusOut ? QApplication::focusWidget()
                                                                 : nullptr;
        const std::vector<Message> messages = messagesForEvent(hwnd, *event, partner);
        if (messages.empty()) return false;
        const QPointer<QWidget> alive(hwnd);
        // Input that a hook handles keeps pending input queued too, as the control's own
        // handling does.
        std::optional<rt::InputEventScope> input;
        if (isUserInput(*event)) input.emplace();
        // The first message's default handling is the widget's handling of the event; the
        // characters that follow a key press came with it.
        bool delivered = false;
        rt::callFromQt([&] {
            for (size_t i = 0; i < messages.size() && alive; ++i)
                dispatch(messages[i], [&]() -> int64_t {
                    // Later messages of the event have no default handling: a key press reaches
                    // the widget with WM_KEYDOWN, and the WM_CHAR after it goes to the hooks
                    // alone.
                    if (i == 0 && !delivered) {
                        delivered = true;
                        deliverToWidget(hwnd, event);
                    }
                    return 0;
                });
        });
        // Handled by a hook or gone with its window: the event ends here.
        if (!delivered || !alive) event->accept();
        // If the widget was due the event it has had it by now, so letting Qt go on would deliver
        // it twice.
        return true;
    }
};

class MessagePoster final : public QObject {
  public:
    // The event's receiver is the poster and not the window, so Qt does not drop it when the
    // window dies; the QPointer target tells customEvent that.
    struct Posted final : QEvent {
        Posted(HWND hwnd, uint32_t message, uint64_t wp, int64_t lp)
            : QEvent(type()), target(hwnd), msg(message), wParam(wp), lParam(lp) {}
        static QEvent::Type type() {
            static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
            return t;
        }
        QPointer<QWidget> target;
        uint32_t msg;
        uint64_t wParam;
        int64_t lParam;
    };

  protected:
    void customEvent(QEvent* event) override {
        if (event->type() != Posted::type()) return;
        auto* posted = static_cast<Posted*>(event);
        if (posted->target)
            rt::callFromQt(
                [&] { SendMessage(posted->target, posted->msg, posted->wParam, posted->lParam); });
    }
};

}  // namespace

HookId SetWindowHook(HWND hwnd, HookProc proc) {
    // One count serves the hooks of all windows and starts at 1, so 0 can mean that no hook was
    // installed.
    static HookId nextId = 1;
    if (!hwnd || !proc) return 0;
    HookChain& chain = chains().at(hwnd);
    if (chain.hooks.empty()) {
        detail::Watcher::instance();  // focus and pointer facts for the messages
        hwnd->setMouseTracking(true);
        hwnd->installEventFilter(&detail::applicationObject<HookFilter>());
    }
    auto hook = std::make_shared<Hook>(Hook{nextId++, std::move(proc), false});
    chain.hooks.push_back(hook);
    return hook->id;
}

bool RemoveWindowHook(HWND hwnd, HookId id) {
    HookChain* chain = chains().find(hwnd);
    if (!chain) return false;
    for (auto it = chain->hooks.begin(); it != chain->hooks.end(); ++it) {
        if ((*it)->id != id) continue;
        (*it)->removed = true;
        chain->hooks.erase(it);
        if (chain->hooks.empty()) {
            hwnd->removeEventFilter(&detail::applicationObject<HookFilter>());
            chains().erase(hwnd);
        }
        return true;
    }
    return false;
}

int64_t SendMessage(HWND hwnd, uint32_t msg, uint64_t wParam, int64_t lParam) {
    if (!hwnd) return 0;
    const Message message{hwnd, msg, wParam, lParam};
    return dispatch(message, [&message] { return defaultHandlingOf(message); });
}

bool PostMessage(HWND hwnd, uint32_t msg, uint64_t wParam, int64_t lParam) {
    if (!hwnd) return false;
    QCoreApplication::postEvent(&detail::applicationObject<MessagePoster>(),
                                new MessagePoster::Posted(hwnd, msg, wParam, lParam));
    return true;
}

void BroadcastMessage(uint32_t msg, uint64_t wParam, int64_t lParam) {
    // A hook may destroy other windows while the message goes round, so each entry is a QPointer,
    // checked just before its turn. Windows created meanwhile are not in the list.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::allWidgets())
        windows.emplace_back(w);
    for (const auto& w : windows)
        if (w) SendMessage(w, msg, wParam, lParam);
}

}  // namespace wnd
