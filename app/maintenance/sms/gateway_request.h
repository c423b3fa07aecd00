#pragma once
// The SMS gateway's send request: a GET of the gateway's send page with the account,
// the recipients and the message as query values, each value percent-encoded so that the
// recipient reads the message exactly as it was typed.

#include <QString>
#include <QUrl>

#include "maintenance/sms/sms_config.h"

namespace sms {

// A number whose first character is "0" gets the country prefix 234 in place of the "0";
// any other number is taken as it is.
QString ToInternationalNumber(const QString& number);

// The recipients as the gateway takes them: numbers separated by "," with every blank
// removed.
QString recipientList(const QString& typed);

QUrl gatewaySendRequest(const QString& host, const GatewayAccount& account,
                        const QString& recipients, const QString& message);

}  // namespace sms
