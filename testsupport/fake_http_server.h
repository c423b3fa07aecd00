#pragma once
// A web server on the loopback interface for tests of HTTP clients: it records every
// request target (path and query exactly as they arrived on the wire) and answers each
// from a handler. No outside network is involved.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace testsupport {

class FakeHttpServer : public QObject {
    Q_OBJECT

  public:
    struct Response {
        int status = 200;
        QByteArray contentType = "text/html";
        QByteArray body;
        bool hold = false;       // never answer: the client waits for its time-out
        bool drop = false;       // close the connection without an answer
        bool keepAlive = false;  // answer and keep the connection open for the next request
        int delayMs = 0;         // answer only this long after the request was read
    };
    using Handler = std::function<Response(const QByteArray& target)>;
    static Response noAnswer() { return {200, {}, {}, true}; }
    static Response dropped() { return {200, {}, {}, false, true}; }
    // The body as text/html, once the delay has passed since the request was read.
    static Response late(const QByteArray& body, int delayMs) {
        return {200, "text/html", body, false, false, false, delayMs};
    }

    FakeHttpServer();  // listens on 127.0.0.1 at a free port; fails the test otherwise
    ~FakeHttpServer() override;

    // "127.0.0.1:<port>", what goes where a host name goes.
    QString host() const;
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Every request answers this body as text/html with status 200.
    void answer(const QByteArray& body);
    // Every connection is closed once `bytes` of its request have come (0: as soon as it is
    // accepted), before the request has been read: the server never had it.
    void closeBeforeReading(qint64 bytes = 0) { closeAfter_ = bytes; }

    // The request targets in arrival order, e.g. "/path?a=1&b=%26".
    const QList<QByteArray>& targets() const { return targets_; }
    // The value of a query item of a target, percent-decoded (UTF-8).
    static QString queryValue(const QByteArray& target, const QString& key);

  private:
    void accept(QTcpSocket* socket);
    void serve(QTcpSocket* socket);
    static void answerOn(QTcpSocket* socket, const Response& response);

    QTcpServer server_;
    Handler handler_;
    QList<QByteArray> targets_;
    qint64 closeAfter_ = -1;  // never
};

}  // namespace testsupport
