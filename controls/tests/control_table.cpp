/*
 * Lists the signals a control's class declares and gathers the controls' tables.
 */
#include "control_table.h"

#include <QMetaMethod>

namespace event_table {

QByteArrayList eventsOf(const QMetaObject& meta) {
    QByteArrayList events;
    // Starting at methodOffset leaves out inherited methods; a signal with default arguments
    // appears once per signature.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal) events << method.name();
    }
    return events;
}

std::vector<const ControlTable*> everyControl() {
    return {&styledButtonTable(), &progressBarTable(), &ledgerGridTable(),
            &ribbonBarTable(),    &explorerBarTable(), &tabDeckTable()};
}

}  // namespace event_table
