#include "browser/single_get.h"
#include "runtime/unhandled_error.h"

#include <sys/socket.h>

#include <QSslSocket>
#include <QTcpSocket>
#include <cerrno>
#include <optional>

namespace browser {
namespace {

// A head longer than this is no reply of a web server.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;

QByteArray requestHead(const QUrl& url) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = '[' + host + ']';
    if (url.port() != -1) host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nAccept: */*\r\nUser-Agent: Brantisol\r\nConnection: close\r\n\r\n";
}

// Whether the host has ended the connection: its end (or a reset) waits to be read, with nothing
// before it.
bool endedByHost(const QAbstractSocket& socket) {
    char next = 0;
    const ssize_t peeked =
        ::recv(int(socket.socketDescriptor()), &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// The body of a chunked transfer, once its last chunk has come.
std::optional<QByteArray> unchunked(const QByteArray& data) {
    QByteArray body;
    qsizetype at = 0;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0) return std::nullopt;
        const QByteArray sizeText = data.mid(at, lineEnd - at).split(';').value(0).trimmed();
        bool ok = false;
        const qsizetype size = sizeText.toLongLong(&ok, 16);
        if (!ok || size < 0) return std::nullopt;
        if (size == 0) return body;
        at = lineEnd + 2;
        if (data.size() < at + size + 2) return std::nullopt;
        body += data.mid(at, size);
        at += size + 2;
    }
}

}  // namespace

SingleGet::SingleGet(const QUrl& url, qint64 maxBodyBytes, QObject* parent)
    : QObject(parent), url_(url), maxBodyBytes_(maxBodyBytes) {
    const bool secure = url.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
    QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    socket_ = socket;
    connect(socket, &QTcpSocket::readyRead, this, rt::handlerForQt(this, &SingleGet::readReply));
    connect(socket, &QTcpSocket::disconnected, this,
            rt::handlerForQt(this, &SingleGet::connectionEnded));
    connect(socket, &QTcpSocket::errorOccurred, this,
            rt::handlerForQt(this, &SingleGet::connectionEnded));
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        connect(ssl, &QSslSocket::encrypted, this, rt::handlerForQt(this, &SingleGet::sendRequest));
        // The plain text is written when it has been encrypted, the request when the encrypted
        // bytes have gone to the system.
        connect(ssl, &QSslSocket::encryptedBytesWritten, this,
                rt::handlerForQt(this, &SingleGet::noteWritten));
        ssl->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QTcpSocket::connected, this,
                rt::handlerForQt(this, &SingleGet::sendRequest));
        connect(socket, &QTcpSocket::bytesWritten, this,
                rt::handlerForQt(this, &SingleGet::noteWritten));
        socket->connectToHost(url.host(), port);
    }
}

SingleGet::~SingleGet() {
    closeConnection();
}

void SingleGet::closeConnection() {
    if (!socket_) return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void SingleGet::sendRequest() {
    if (writing_ || !socket_) return;
    writing_ = true;
    // A host that ended the connection as soon as it was made (a port forwarder whose service
    // is down) never gets the request: written, it would be of unknown fate.
    if (endedByHost(*socket_)) {
        connectionEnded();
        return;
    }
    socket_->write(requestHead(url_));
    socket_->flush();  // at once, not after the host may have ended the connection meanwhile
}

void SingleGet::noteWritten() {
    if (!writing_ || sent_ || !socket_ || socket_->bytesToWrite() > 0) return;
    const auto* ssl = qobject_cast<const QSslSocket*>(socket_.data());
    sent_ = !ssl || ssl->encryptedBytesToWrite() == 0;
}

void SingleGet::readReply() {
    if (!socket_) return;
    received_ += socket_->readAll();
    if (bodyStart_ < 0 && !readHead()) return;
    readBody(false);
}

void SingleGet::connectionEnded() {
    if (!socket_) return;
    if (!writing_) {
        end(Outcome::Unreachable);
        return;
    }
    received_ += socket_->readAll();
    if (bodyStart_ < 0 && !readHead()) {
        if (outcome_ == Outcome::Pending) end(Outcome::Dropped);
        return;
    }
    if (outcome_ == Outcome::Pending && !readBody(true)) end(Outcome::Dropped);
}

bool SingleGet::readHead() {
    const qsizetype headEnd = received_.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (received_.size() > kMaxHeadBytes) end(Outcome::Dropped);
        return false;
    }
    const QList<QByteArray> lines = received_.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    bool ok = false;
    status_ = statusLine.value(1).toInt(&ok);
    if (!statusLine.value(0).startsWith("HTTP/1.") || !ok || status_ < 100 || status_ > 999) {
        end(Outcome::Dropped);
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            headers_.insert(lines[i].left(colon).trimmed().toLower(),
                            lines[i].mid(colon + 1).trimmed());
    }
    bodyStart_ = headEnd + 4;
    return true;
}

// True when the body is whole (then the request has ended); false while more is to come.
bool SingleGet::readBody(bool connectionEnded) {
    const QByteArray data = received_.mid(bodyStart_);
    if (data.size() > maxBodyBytes_ + kMaxHeadBytes) {
        end(Outcome::TooLarge);
        return true;
    }
    std::optional<QByteArray> body;
    const QByteArray length = header("content-length");
    if (status_ < 200 || status_ == 204 || status_ == 304) {
        body = QByteArray();
    } else if (header("transfer-encoding").toLower().contains("chunked")) {
        body = unchunked(data);
    } else if (!length.isEmpty()) {
        bool ok = false;
        const qint64 size = length.toLongLong(&ok);
        if (!ok || size < 0) {
            end(Outcome::Dropped);
            return true;
        }
        if (size > maxBodyBytes_) {
            end(Outcome::TooLarge);
            return true;
        }
        if (data.size() >= size) body = data.left(size);
    } else if (connectionEnded) {
        body = data;  // a reply without a length ends with its connection
    }
    if (!body) return false;
    body_ = *body;
    end(body_.size() > maxBodyBytes_ ? Outcome::TooLarge : Outcome::Reply);
    return true;
}

void SingleGet::end(Outcome outcome) {
    if (outcome_ != Outcome::Pending) return;
    outcome_ = outcome;
    closeConnection();
    QMetaObject::invokeMethod(this, rt::handlerForQt([this] { emit finished(); }),
                              Qt::QueuedConnection);
}

}  // namespace browser
