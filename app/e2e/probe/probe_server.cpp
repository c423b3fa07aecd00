// The suite's eyes inside the program: loaded into it with LD_PRELOAD, it answers questions
// about what the program shows on a local socket named by BRANTISOL_E2E_PROBE. It only
// reads; every input the suite gives goes through the X server.

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include "probe/probe_queries.h"

namespace {

void serve(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
        QJsonObject reply = probe::answer(request);
        reply["id"] = request["id"];  // lets the suite drop an answer it stopped waiting for
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }
}

void startProbe() {
    const QString path = qEnvironmentVariable("BRANTISOL_E2E_PROBE");
    if (path.isEmpty()) return;
    auto* server = new QLocalServer(QCoreApplication::instance());
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        qWarning("e2e probe: cannot listen on %s", qPrintable(path));
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { serve(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
