#include "maintenance/sms/sms_config.h"

#include <QSettings>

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

}  // namespace sms
