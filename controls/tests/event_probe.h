#pragma once
// The host's handler of one event, connected by the event's meta-method so that any signal
// of any control takes it: it counts the raises and runs the host's code in the first.

#include <QObject>
#include <functional>

namespace event_table {

class EventProbe final : public QObject {
    Q_OBJECT

  public:
    explicit EventProbe(std::function<void()> firstRaise) : firstRaise_(std::move(firstRaise)) {}
    int raised() const { return raised_; }

    // The control's signal of that name (one its class declares); false when it has none.
    bool listenTo(QObject* control, const QByteArray& event);

  public slots:
    void onEvent();

  private:
    std::function<void()> firstRaise_;
    int raised_ = 0;
};

}  // namespace event_table
