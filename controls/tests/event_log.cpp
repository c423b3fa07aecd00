/*
 * Connects a control's own signals to one slot without parameters, which gets each signal's name
 * back from its sender, so that later raises can be told by position.
 */
#include "event_log.h"

#include <QMetaMethod>

namespace event_table {

void EventLog::listenTo(QObject* control) {
    const QMetaObject* meta = control->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onEvent()"));
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() == QMetaMethod::Signal)
            QObject::connect(control, signal, this, slot, Qt::DirectConnection);
    }
}

void EventLog::onEvent() {
    names_ << sender()->metaObject()->method(senderSignalIndex()).name();
}

QSet<QByteArray> EventLog::raisedAfterTheMark(const QByteArray& event) const {
    QSet<QByteArray> after;
    // With no mark the loop starts at the end and finds nothing; A, B, C with mark 1 give B and C.
    for (int i = mark_ < 0 ? int(names_.size()) : mark_; i < names_.size(); ++i)
        if (names_[i] != event) after.insert(names_[i]);
    return after;
}

}  // namespace event_table
