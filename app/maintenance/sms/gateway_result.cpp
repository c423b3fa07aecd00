/*
 * Turns the gateway's reply into the text and style of a message box, without showing it. The last
 * digit of a valid code picks the text, and some texts add a field of the profile.
 */
#include "maintenance/sms/gateway_result.h"

#include "forms/msgbox.h"
#include "maintenance/sms/sms_profile.h"

namespace sms {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// A fixed length, so that the mask does not tell how long the password is.
const QString kMaskedPassword = QStringLiteral("********");
}  // namespace

ResultBox gatewayResultBox(const QString& reply, const SmsProfile& profile) {
    using forms::vbExclamation;
    // The length and prefix tests leave one character to convert: "1803" gives 3, while "" or
    // "18031" gives -1.
    const int code = reply.size() == 4 && reply.startsWith(u"180") ? reply.mid(3).toInt() : -1;
    // toInt gives 0 for a character that is no number, so "180x" would pass as code 0 without the
    // digit test. reply[3] is read only when code is not -1, which means that the reply has four
    // characters.
    const bool known = code >= 0 && code <= 9 && reply[3].isDigit();
    if (!known) {
        return {QStringLiteral("The Message Could not be sent.") + kCrLf +
                    QStringLiteral("Please confirm that you have internet access."),
                vbExclamation};
    }
    switch (code) {
        case 0:
            return {QStringLiteral("The Requested Operation Has Timed Out") + kCrLf +
                        QStringLiteral("The Message Was Not Sent."),
                    vbExclamation};
        case 1:
            return {QStringLiteral("Message Sent Succesfully."), forms::vbInformation};
        case 2:
            return {QStringLiteral("Invalid Username. Please confirm the user has been created "
                                   "at the service provider.") +
                        kCrLf + QStringLiteral("Current User: ") + profile.user,
                    vbExclamation};
        // An empty password stays empty in the box, so the user can see that none is set.
        case 3:
            return {QStringLiteral(
                        "Invalid password. Please confirm the password at the service provider.") +
                        kCrLf + QStringLiteral("Current Password: ") +
                        (profile.password.isEmpty() ? QString() : kMaskedPassword),
                    vbExclamation};
        case 4:
            return {QStringLiteral("Insufficient Credit. Please recharge your account."),
                    vbExclamation};
        case 5:
            return {QStringLiteral("Invalid URL submission."), vbExclamation};
        case 6:
            return {QStringLiteral("Invalid Mobile Number.") + kCrLf +
                        QStringLiteral("Please verify mobile numbers."),
                    vbExclamation};
        case 7:
            return {QStringLiteral("Invalid Sender Id.") + kCrLf +
                        QStringLiteral("The Sender Id may be too long or contains an invalid "
                                       "character. Current Sender Id:") +
                        senderField(profile.sender),
                    vbExclamation};
        case 8:
            return {QStringLiteral("Invalid Message Lenght.") + kCrLf +
                        QStringLiteral("The Message is too long."),
                    vbExclamation};
        // Only code 9 gets here, as `known` has limited the range to 0 to 9.
        default:
            return {QStringLiteral("The Message Is Empty."), vbExclamation};
    }
}

}  // namespace sms
