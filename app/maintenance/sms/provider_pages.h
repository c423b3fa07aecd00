#pragma once
// The SMS provider's account pages: the log-in check answers "true" for a profile that can
// log in, the balance page the remaining credit as a number.

#include <QString>
#include <QUrl>
#include <optional>

namespace sms {

QUrl loginCheckRequest(const QString& host, const QString& user, const QString& password);
QUrl balanceRequest(const QString& host, const QString& user, const QString& password);

// Whether the page text, trimmed and in any case, is "true".
bool loginAccepted(const QString& reply);
// The credit when the trimmed page text is a number as the provider writes it ("1,000",
// "125.5").
std::optional<QString> creditOf(const QString& reply);

}  // namespace sms
