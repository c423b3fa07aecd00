#include "maintenance/sms/provider_pages.h"

#include "browser/request_url.h"
#include "runtime/convert.h"

namespace sms {

QUrl loginCheckRequest(const QString& host, const QString& user, const QString& password) {
    return browser::requestUrl(host, QStringLiteral("/bulksms/login.php"),
                               {{"username", user}, {"password", password}});
}

QUrl balanceRequest(const QString& host, const QString& user, const QString& password) {
    return browser::requestUrl(host, QStringLiteral("/bulksms/acctbals.php"),
                               {{"username", user}, {"password", password}});
}

bool loginAccepted(const QString& reply) {
    return reply.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

std::optional<QString> creditOf(const QString& reply) {
    const QString credit = reply.trimmed();
    if (credit.isEmpty() || !rt::IsNumeric(credit)) return std::nullopt;
    return credit;
}

}  // namespace sms
