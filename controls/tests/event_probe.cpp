/*
 * Looks a signal up by name and ties it to a slot without parameters, which fits whatever
 * arguments the signal carries.
 */
#include "event_probe.h"

#include <QMetaMethod>

namespace event_table {

bool EventProbe::listenTo(QObject* control, const QByteArray& event) {
    const QMetaObject* meta = control->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal || signal.name() != event) continue;
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onEvent()"));
        // Direct, so that the host's code runs inside the raise itself.
        return bool(QObject::connect(control, signal, this, slot, Qt::DirectConnection));
    }
    return false;
}

// A raise from within firstRaise_ finds raised_ at 1 and only makes it 2.
void EventProbe::onEvent() {
    // Counted first: the host's code may raise the event again.
    if (raised_++ == 0) firstRaise_();
}

}  // namespace event_table
