#include "maintenance/sms/sms_config.h"

#include <QDir>
#include <QSettings>

#include "forms/msgbox.h"

namespace sms {

SmsConfig smsConfig() {
    QSettings settings;
    settings.beginGroup(QStringLiteral("SMS"));
    auto text = [&](const char* key, const QString& fallback = {}) {
        return settings.value(QLatin1String(key), fallback).toString();
    };
    SmsConfig config;
    config.gatewayHost = text("GatewayHost");
    config.providerHost = text("ProviderHost");
    config.providerWebSite = text("ProviderWebSite");
    config.gatewayAccount = {text("GatewayAccount", QStringLiteral("Kestrova")),
                             text("GatewayPassword", QStringLiteral("9046207759")),
                             text("GatewaySender", QStringLiteral("Brantisol"))};
    config.passwordKey = text("PasswordKey");
    const int seconds = settings.value(QStringLiteral("TimeoutSeconds"), 30).toInt();
    config.timeoutMs = std::clamp(seconds, 1, 600) * 1000;
    return config;
}

void ShowGatewayNotSetUp() {
    forms::MsgBox(QStringLiteral("The SMS gateway is not set up, so no SMS was sent.\r\n"
                                 "Name its host as GatewayHost in the [SMS] section of the "
                                 "settings file ") +
                      QDir::toNativeSeparators(QSettings().fileName()) + QStringLiteral("."),
                  forms::vbExclamation);
}

}  // namespace sms
