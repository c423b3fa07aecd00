#pragma once
// The suite's side of the probe inside the program: one question, one answer, as JSON over
// the program's local socket.

#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

namespace e2e {

class ProbeClient {
  public:
    explicit ProbeClient(QString path) : path_(std::move(path)) {}

    // Connects once the program listens; false after `ms`, stretched by the machine's load
    // (load_clock.h).
    bool connect(int ms);
    // The answer, or an empty object when the program did not answer within `ms` (it is busy
    // in a handler, or gone). Not stretched: a case may ask whether the program is busy; the
    // waits that ask again and again stretch instead.
    QJsonObject ask(const QJsonObject& question, int ms = 5000);

  private:
    QString path_;
    QLocalSocket socket_;
    int lastId_ = 0;
};

}  // namespace e2e
