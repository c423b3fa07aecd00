#include "probe/input_reading.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstring>

// X last: its headers define names Qt uses.
#include <xcb/xcb.h>

namespace probe {
namespace {

// The input events' codes, the same in the core protocol and in XInput 2.
bool isPressOrRelease(uint16_t type) {
    return type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE || type == XCB_BUTTON_PRESS ||
           type == XCB_BUTTON_RELEASE;
}

// Where the event window lies in a core button event and in an XInput 2 device event.
constexpr size_t kCoreEventWindow = 12;
constexpr size_t kDeviceEventWindow = 24;

uint32_t windowAt(const void* event, size_t offset) {
    uint32_t window = 0;
    std::memcpy(&window, static_cast<const char*>(event) + offset, sizeof window);
    return window;
}

class InputCounter : public QAbstractNativeEventFilter {
  public:
    explicit InputCounter(xcb_connection_t* connection) {
        // The pointer comes as XInput 2 events, told apart by the extension's number.
        constexpr char name[] = "XInputExtension";
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
            connection, xcb_query_extension(connection, std::strlen(name), name), nullptr);
        if (reply && reply->present) inputExtension_ = reply->major_opcode;
        free(reply);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_GE_GENERIC) {
            const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
            if (inputExtension_ < 0 || generic->extension != inputExtension_ ||
                !isPressOrRelease(generic->event_type))
                return false;
            ++read_;
            if (generic->event_type == XCB_BUTTON_PRESS)
                pressWindow_ = windowAt(message, kDeviceEventWindow);
        } else if (isPressOrRelease(kind)) {
            ++read_;
            if (kind == XCB_BUTTON_PRESS) pressWindow_ = windowAt(message, kCoreEventWindow);
        }
        return false;
    }

    qint64 read() const { return read_; }
    WId pressWindow() const { return pressWindow_; }

  private:
    int inputExtension_ = -1;
    qint64 read_ = 0;
    WId pressWindow_ = 0;
};

InputCounter* counter() {
    // Counted from the first question on: the suite reads the count before each input.
    static InputCounter* made = [] {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        auto* filter = x11 ? new InputCounter(x11->connection()) : nullptr;
        if (filter) QCoreApplication::instance()->installNativeEventFilter(filter);
        return filter;
    }();
    return made;
}

}  // namespace

qint64 inputsRead() {
    return counter() ? counter()->read() : -1;
}

bool pressWindowShown() {
    if (!counter()) return false;
    for (const QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == counter()->pressWindow()) return w->isVisible();
    return false;
}

}  // namespace probe
