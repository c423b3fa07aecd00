#pragma once
// Every event a control raises, by name in the order raised: what the input's steps after the
// host's event raise, so that a case can tell a control that did less of them.

#include <QByteArrayList>
#include <QObject>
#include <QSet>

namespace event_table {

class EventLog final : public QObject {
    Q_OBJECT

  public:
    // Every signal the control's class declares. Connected before the host's handler, so that
    // the event the host handles is logged before the host acts.
    void listenTo(QObject* control);
    // From here on the log is what follows the host's event.
    void markTheHostsEvent() { mark_ = int(names_.size()); }
    // The events raised after the mark (none without one), each once, but `event` itself: a
    // raise of it again follows what is shown (a paint's RequestRowData), not the input.
    QSet<QByteArray> raisedAfterTheMark(const QByteArray& event) const;

  public slots:
    void onEvent();

  private:
    QByteArrayList names_;
    int mark_ = -1;
};

}  // namespace event_table
