/*
 * Sends each question as one line of JSON over a local socket and reads lines until the answer
 * with the same id comes.
 */
#include "harness/probe_client.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>

#include "harness/load_clock.h"

namespace e2e {

bool ProbeClient::connect(int ms) {
    const LoadClock limit(ms);
    while (!limit.passed()) {
        socket_.connectToServer(path_);
        if (socket_.waitForConnected(500)) return true;
        // Drops the failed attempt so that the next round starts from an unconnected socket.
        socket_.abort();
        QThread::msleep(50);
    }
    return false;
}

QJsonObject ProbeClient::ask(const QJsonObject& question, int ms) {
    if (socket_.state() != QLocalSocket::ConnectedState) return {};
    QJsonObject numbered = question;
    const int id = ++lastId_;
    numbered["id"] = id;
    socket_.write(QJsonDocument(numbered).toJson(QJsonDocument::Compact) + '\n');
    if (!socket_.waitForBytesWritten(ms)) return {};
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (!socket_.canReadLine()) {
            const int left = ms - int(clock.elapsed());
            if (left <= 0 || !socket_.waitForReadyRead(left)) return {};
        }
        QJsonObject reply = QJsonDocument::fromJson(socket_.readLine()).object();
        // An answer to an earlier question that timed out may still arrive; its id is lower, so it
        // is passed over.
        if (reply["id"].toInt() == id) return reply;
    }
}

}  // namespace e2e
