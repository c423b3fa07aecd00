/*
 * Forms the address of a send request and puts typed numbers into shape for it. gatewaySendRequest
 * takes the recipients as they come, so the caller applies the two helpers first.
 */
#include "maintenance/sms/gateway_request.h"

#include "browser/request_url.h"

namespace sms {

// Looks only at the first character, so a list must go in number by number: "0801,0802" would
// become "234801,0802".
QString ToInternationalNumber(const QString& number) {
    if (number.startsWith(u'0')) return QStringLiteral("234") + number.mid(1);
    return number;
}

QString recipientList(const QString& typed) {
    QString list = typed;
    return list.remove(u' ');
}

QUrl gatewaySendRequest(const QString& host, const GatewayAccount& account,
                        const QString& recipients, const QString& message) {
    return browser::requestUrl(host, QStringLiteral("/API/WebSMS/Http/v1.0a/index.php"),
                               {{"username", account.user},
                                {"password", account.password},
                                {"sender", account.sender},
                                {"to", recipients},
                                {"message", message},
                                {"reqid", "1"},
                                {"format", "{text}"}});
}

}  // namespace sms
