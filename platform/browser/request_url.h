#pragma once
// Request addresses whose query values come from outside (typed messages, phone numbers,
// stored account names): every value is percent-encoded as UTF-8, so "&", "=", "+", "#",
// "%", blanks and line breaks arrive at the server as the characters they are.

#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

namespace browser {

using QueryItem = std::pair<QString, QString>;

// "http://<host><path>?k1=v1&k2=v2..." with each key and value fully encoded (only letters,
// digits and "-._~" stay as they are). The host may carry a port ("127.0.0.1:8080").
QUrl requestUrl(const QString& host, const QString& path, const QList<QueryItem>& items);

// The address without its query and user part, fit for a log line: query values may hold
// account names and passwords.
QString loggableUrl(const QUrl& url);

}  // namespace browser
