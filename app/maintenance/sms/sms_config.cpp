/*
 * Builds an SmsConfig afresh on each call, so a changed setting takes effect at the next request.
 * Texts come from the user's settings, with the shipped file's value as the fallback.
 */
#include "maintenance/sms/sms_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace sms {

QString shippedSettingsPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Brantisol.ini"));
}

SmsConfig smsConfig() {
    QSettings settings;
    QSettings shipped(shippedSettingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("SMS"));
    shipped.beginGroup(QStringLiteral("SMS"));
    auto text = [&](const char* key) {
        return settings.value(QLatin1String(key), shipped.value(QLatin1String(key))).toString();
    };
    SmsConfig config;
    config.gatewayHost = text("GatewayHost");
    config.providerHost = text("ProviderHost");
    config.providerWebSite = text("ProviderWebSite");
    config.gatewayAccount = {text("GatewayAccount"), text("GatewayPassword"),
                             text("GatewaySender")};
    config.passwordKey = text("PasswordKey");
    const int seconds = settings.value(QStringLiteral("TimeoutSeconds"), 30).toInt();
    // Clamping comes before the multiplication: 0 or unreadable text gives 1000 ms, 9999 gives
    // 600000, and the product stays within int.
    config.timeoutMs = std::clamp(seconds, 1, 600) * 1000;
    return config;
}

}  // namespace sms
