#pragma once
// One HTTP GET, sent once on a connection of its own that the request asks to close
// ("Connection: close"). Qt's access manager sends a GET again when its connection closes
// before the reply has come; a request that sends a paid message must never go twice, so this
// client never sends again: a connection that ends without a whole reply is a failure.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTcpSocket;

namespace browser {

class SingleGet : public QObject {
    Q_OBJECT

  public:
    enum class Outcome {
        Pending,
        Reply,        // a whole reply came (whatever its status)
        Unreachable,  // no connection could be made
        Dropped,      // the connection ended without a whole, readable reply (sent() says
                      // whether the host had the request)
        TooLarge,     // the reply's body is longer than allowed
    };

    // Connects at once (http, or https with the system's certificates); `finished` follows
    // from the event loop, once. Deleting the object ends the request and its connection.
    SingleGet(const QUrl& url, qint64 maxBodyBytes, QObject* parent = nullptr);
    ~SingleGet() override;

    QUrl url() const { return url_; }
    Outcome outcome() const { return outcome_; }
    // Whether the whole request has been written to the system's socket (for https, the whole
    // of it encrypted): from then on the host may have it and act on it, whatever becomes of
    // the reply. A connection that ends before that never gave the host the request.
    bool sent() const { return sent_; }
    int status() const { return status_; }
    // A header of the reply by its name in lower case; empty when it has none.
    QByteArray header(const QByteArray& lowerCaseName) const {
        return headers_.value(lowerCaseName);
    }
    const QByteArray& body() const { return body_; }

  signals:
    void finished();

  private:
    void closeConnection();
    void sendRequest();
    void noteWritten();
    void readReply();
    void connectionEnded();
    bool readHead();
    bool readBody(bool connectionEnded);
    void end(Outcome outcome);

    QUrl url_;
    qint64 maxBodyBytes_;
    QPointer<QTcpSocket> socket_;
    bool writing_ = false;  // the request has been handed to the socket
    bool sent_ = false;
    QByteArray received_;
    qsizetype bodyStart_ = -1;  // where the body begins in received_, once the head is read
    int status_ = 0;
    QHash<QByteArray, QByteArray> headers_;
    QByteArray body_;
    Outcome outcome_ = Outcome::Pending;
};

}  // namespace browser
