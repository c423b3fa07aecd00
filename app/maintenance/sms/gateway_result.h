#pragma once
// What the user is told about the gateway's answer: the answer is one of the result codes
// "1800" to "1809"; anything else means the request did not get through.

#include <QString>

namespace sms {

struct SmsProfile;

struct ResultBox {
    QString prompt;
    int style = 0;  // forms::vbInformation or forms::vbExclamation
};

// `reply` is the page text of the answer, trimmed by the caller. The profile's account
// password is never shown: the box names it masked.
ResultBox gatewayResultBox(const QString& reply, const SmsProfile& profile);

}  // namespace sms
