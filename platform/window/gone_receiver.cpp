#include "window/gone_receiver.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <vector>

#include "runtime/unhandled_error.h"
#include "window/disabled_input.h"

namespace wnd {
namespace {

std::vector<const void*>& gone() {
    static std::vector<const void*> receivers;
    return receivers;
}

// Runs before Qt looks at the receiver of any event it sends: data holds the receiver, the
// event and the result of the delivery.
bool dropToGone(void** data) {
    const std::vector<const void*>& receivers = gone();
    if (receivers.empty() || !isUserInput(*static_cast<const QEvent*>(data[1]))) return false;
    if (std::find(receivers.begin(), receivers.end(), data[0]) == receivers.end()) return false;
    *static_cast<bool*>(data[2]) = true;
    return true;
}

}  // namespace

void dropRestOfInput(const QObject* receiver) {
    static const bool hooked =
        QInternal::registerCallback(QInternal::EventNotifyCallback, dropToGone);
    (void)hooked;
    if (gone().empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  rt::handlerForQt([] { gone().clear(); }), Qt::QueuedConnection);
    gone().push_back(receiver);
}

}  // namespace wnd
