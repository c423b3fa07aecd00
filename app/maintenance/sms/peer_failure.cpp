/*
 * Puts the outcome of a request into words for the user and tells apart the failures after which
 * the peer may still have acted. unknownFate sorts a document by its failure and by whether the
 * request went out; failureText names the host and the cause, and shares the wording of noAnswer.
 */
#include "maintenance/sms/peer_failure.h"

#include <QDir>
#include <QSettings>

#include "forms/msgbox.h"
#include "maintenance/sms/sms_config.h"

namespace sms {

namespace {
QString peerName(SmsPeer peer) {
    return peer == SmsPeer::Gateway ? QStringLiteral("SMS gateway")
                                    : QStringLiteral("SMS provider");
}

// The host as it is set (with its port), without any user part.
QString hostOf(const QUrl& url) {
    // QUrl gives -1 when the address names no port, and then only the host is shown.
    return url.port() == -1 ? url.host() : url.host() + u':' + QString::number(url.port());
}
}  // namespace

UnknownFate unknownFate(const browser::HtmlDocument& document) {
    using browser::NavigationFailure;
    // A stop may come before the request went out, but the user who stopped it cannot know.
    if (document.failure == NavigationFailure::Stopped) return UnknownFate::Stopped;
    // From here on a request that never went out has a known fate: the peer cannot have acted on
    // it.
    if (!document.requestSent) return UnknownFate::None;
    if (document.failure == NavigationFailure::TimedOut) return UnknownFate::TimedOut;
    if (document.failure == NavigationFailure::Dropped) return UnknownFate::Dropped;
    return UnknownFate::None;
}

// Any fate but Dropped gets the time-out text, so callers pass only TimedOut or Dropped. The
// division drops part seconds: 1500 ms reads as 1 second.
QString noAnswer(UnknownFate fate) {
    if (fate == UnknownFate::Dropped)
        return QStringLiteral("ended the connection without an answer");
    return QStringLiteral("did not answer within %1 seconds").arg(smsConfig().timeoutMs / 1000);
}

// The file name comes from a default QSettings, so the notice shows the path for this user and
// system.
QString hostNotSetText(SmsPeer peer) {
    const bool gateway = peer == SmsPeer::Gateway;
    return (gateway ? QStringLiteral("The SMS gateway is not set up, so no SMS was sent.")
                    : QStringLiteral("The SMS provider is not set up, so it cannot be asked.")) +
           QStringLiteral("\r\nName its host as ") +
           (gateway ? QStringLiteral("GatewayHost") : QStringLiteral("ProviderHost")) +
           QStringLiteral(" in the [SMS] section of the settings file ") +
           QDir::toNativeSeparators(QSettings().fileName()) + u'.';
}

void ShowHostNotSetUp(SmsPeer peer) {
    forms::MsgBox(hostNotSetText(peer), forms::vbExclamation);
}

QString failureText(SmsPeer peer, const browser::HtmlDocument& document) {
    using browser::NavigationFailure;
    const QString who =
        QStringLiteral("The ") + peerName(peer) + QStringLiteral(" at ") + hostOf(document.url);
    switch (document.failure) {
        case NavigationFailure::None:
            // Only 200 to 299 counts as an answer and gives the empty text; a 404 page is reported
            // with its status.
            if (document.status >= 200 && document.status < 300) return {};
            return who + QStringLiteral(" answered with the HTTP status %1, not with an answer.")
                             .arg(document.status);
        case NavigationFailure::TimedOut:
            return who + u' ' + noAnswer(UnknownFate::TimedOut) + u'.';
        // A connection dropped before the request went out gets its own wording, because the peer
        // cannot have acted on it.
        case NavigationFailure::Dropped:
            return who + u' ' +
                   (document.requestSent
                        ? noAnswer(UnknownFate::Dropped)
                        : QStringLiteral("ended the connection before it had the request")) +
                   u'.';
        case NavigationFailure::TooLarge:
            return who + QStringLiteral(" sent an answer too large to be one.");
        case NavigationFailure::Stopped:
            return who + QStringLiteral(" was not waited for: the request was stopped.");
        // Both share the sentence after the switch.
        case NavigationFailure::Refused:
        case NavigationFailure::Unreachable:
            break;
    }
    return who + QStringLiteral(
                     " could not be reached.\r\nPlease confirm that you have internet "
                     "access.");
}

}  // namespace sms
