// The suite's eyes inside the program: loaded into it with LD_PRELOAD, it answers questions
// about what the program shows on a local socket named by BRANTISOL_E2E_PROBE. It only
// reads (but for the caret it stops for the benchmarks, and a case may have it stall the main
// window's load); every input the suite gives goes through the X server.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStyleHints>

#include "probe/paint_clock.h"
#include "probe/probe_queries.h"
#include "probe/ribbon_delay.h"

namespace {

// Made when a benchmark first asks: the suite's cases run without it.
probe::PaintClock* paints = nullptr;

// The benchmarks time an input from its sending to the last paint it caused. A blinking
// caret would paint its window for ever: it is stopped while paints are watched.
QJsonObject watchPaints() {
    if (!paints) paints = new probe::PaintClock(QCoreApplication::instance());
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    return {{"watching", true}};
}

// When the window last painted, when it first painted after it showed, when it was last
// hidden, and the clock now.
QJsonObject painted(const QJsonObject& request) {
    const QString window = request["window"].toString();
    return {{"at", paints ? paints->lastPaint(window) : 0},
            {"first", paints ? paints->firstPaint(window) : 0},
            {"hidden", paints ? paints->lastHidden(window) : 0},
            {"now", probe::monotonicNs()}};
}

QJsonObject reply(const QJsonObject& request) {
    const QString q = request["q"].toString();
    if (q == QLatin1String("painted")) return painted(request);
    if (q == QLatin1String("watchPaints")) return watchPaints();
    return probe::answer(request);
}

void serve(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
        QJsonObject reply = ::reply(request);
        reply["id"] = request["id"];  // lets the suite drop an answer it stopped waiting for
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }
}

void startProbe() {
    probe::delayRibbonBuildWhenAsked();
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
