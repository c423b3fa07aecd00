/*
 * Serves canned HTTP answers to a client under test. Each accepted socket is either cut off early,
 * as closeAfter_ asks, or handed to serve, which gathers the request head, records its target and
 * asks the handler for a Response. That Response decides whether answerOn runs at once, after a
 * delay or not at all. Everything is driven by socket signals, so the thread's event loop must run
 * for an answer to come.
 */
#include "testsupport/fake_http_server.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTimer>

namespace testsupport {

FakeHttpServer::FakeHttpServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)) << "no loopback port free";
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* socket = server_.nextPendingConnection())
            accept(socket);
    });
    // Gives handler_ a target from the start, since calling an empty std::function throws.
    answer({});
}

FakeHttpServer::~FakeHttpServer() = default;

QString FakeHttpServer::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort());
}

void FakeHttpServer::answer(const QByteArray& body) {
    setHandler([body](const QByteArray&) { return Response{200, "text/html", body}; });
}

void FakeHttpServer::accept(QTcpSocket* socket) {
    // The socket now belongs to this object and is kept after it disconnects, until the server is
    // destroyed.
    socket->setParent(this);
    if (closeAfter_ == 0) {
        socket->abort();
        return;
    }
    if (closeAfter_ > 0) {
        // The socket takes no more than that from the system: the rest of the request waits
        // there, unread, and the close resets the connection.
        socket->setReadBufferSize(closeAfter_);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Nothing is read from the socket, so bytesAvailable counts all that has come so far.
            if (socket->bytesAvailable() >= closeAfter_) socket->abort();
        });
        return;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
}

void FakeHttpServer::serve(QTcpSocket* socket) {
    // Requests are GETs without a body: the head ends the request. A head that arrives in
    // pieces is gathered on the socket.
    const QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    if (!head.contains("\r\n\r\n")) {
        socket->setProperty("head", head);
        return;
    }
    socket->setProperty("head", QByteArray());
    // "GET /path?a=1 HTTP/1.1" gives "/path?a=1"; a line without a space gives an empty target.
    const QByteArray target = head.left(head.indexOf("\r\n")).split(' ').value(1);
    // Recorded before the handler's choice, so held and dropped requests are listed too.
    targets_ << target;
    const Response response = handler_(target);
    if (response.hold) return;
    if (response.delayMs > 0) {
        // With the socket as context, the timer's call is dropped if the socket is destroyed
        // first.
        QTimer::singleShot(response.delayMs, socket,
                           [socket, response] { answerOn(socket, response); });
        return;
    }
    answerOn(socket, response);
}

void FakeHttpServer::answerOn(QTcpSocket* socket, const Response& response) {
    if (response.drop) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Reply\r\n";
    reply += "Content-Type: " + response.contentType + "\r\n";
    // On a connection that is kept open, the length alone tells the client where the body ends.
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += (response.keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n") +
             response.body;
    socket->write(reply);
    // Closes only after the written reply has gone out, unlike abort.
    if (!response.keepAlive) socket->disconnectFromHost();
}

QString FakeHttpServer::queryValue(const QByteArray& target, const QString& key) {
    // Splitting comes before decoding, so an encoded '&' stays in its value: "/path?a=1&b=%26"
    // gives "&" for b. The first matching item wins, a '+' stays a '+', and a missing key gives a
    // null string.
    const QByteArray query = target.mid(target.indexOf('?') + 1);
    for (const QByteArray& item : query.split('&')) {
        const qsizetype eq = item.indexOf('=');
        if (QString::fromUtf8(QByteArray::fromPercentEncoding(item.left(eq))) == key)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(item.mid(eq + 1)));
    }
    return {};
}

}  // namespace testsupport
