/*
 * Assembles an http address from unencoded parts, and shortens an address for logging.
 */
#include "browser/request_url.h"

namespace browser {

QUrl requestUrl(const QString& host, const QString& path, const QList<QueryItem>& items) {
    QByteArray query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty()) query += '&';
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    // The host keeps ":" and brackets for a port or an IPv6 address, the path its slashes. A "%"
    // is encoded too, so parts must not arrive already encoded.
    QByteArray address =
        "http://" + QUrl::toPercentEncoding(host, ":[]") + QUrl::toPercentEncoding(path, "/");
    if (!items.isEmpty()) address += '?' + query;
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString loggableUrl(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

}  // namespace browser
