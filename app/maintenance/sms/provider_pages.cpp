/*
 * Builds the addresses of the provider's two account pages and reads their replies. Each reader
 * takes the page text of its own request and trims it first.
 */
#include "maintenance/sms/provider_pages.h"

#include <QRegularExpression>

#include "browser/request_url.h"

namespace sms {

QUrl loginCheckRequest(const QString& host, const QString& user, const QString& password) {
    return browser::requestUrl(host, QStringLiteral("/bulksms/login.php"),
                               {{"username", user}, {"password", password}});
}

QUrl balanceRequest(const QString& host, const QString& user, const QString& password) {
    return browser::requestUrl(host, QStringLiteral("/bulksms/acctbals.php"),
                               {{"username", user}, {"password", password}});
}

// The whole text has to match: " TRUE " is accepted, "true." is not.
bool loginAccepted(const QString& reply) {
    return reply.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

// Returns the text unconverted, commas included. "1,000" and "1000.5" pass; "1,00", "1000,000",
// ".5" and an empty page give nullopt.
std::optional<QString> creditOf(const QString& reply) {
    // The provider writes a point before the fraction and may group thousands with commas,
    // whatever this computer's regional settings.
    static const QRegularExpression providerNumber(
        QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d+)?$"));
    const QString credit = reply.trimmed();
    if (!providerNumber.match(credit).hasMatch()) return std::nullopt;
    return credit;
}

}  // namespace sms
