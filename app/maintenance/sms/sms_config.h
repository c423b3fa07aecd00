#pragma once
// Deployment values of the SMS features, read from the program's settings (group "SMS")
// each time they are needed: the user's settings file first, then the settings the program
// ships with (shippedSettingsPath), which hold the gateway account. The cipher key's empty
// default is the system's; the host names have none, so a deployment that sets no gateway
// sends nothing and says so.
//
//   SMS/GatewayHost      the SMS gateway's host (and port), e.g. "api.gateway.example"
//   SMS/ProviderHost     the SMS provider's host with the account pages (log-in, balance)
//   SMS/ProviderWebSite  the provider's web site, opened for people to read
//   SMS/GatewayAccount, SMS/GatewayPassword, SMS/GatewaySender   the gateway account
//   SMS/PasswordKey      the key of the stored account password (empty: the stored format
//                        of earlier databases)
//   SMS/TimeoutSeconds   how long one request may take

#include <QString>

namespace sms {

struct GatewayAccount {
    QString user;
    QString password;
    QString sender;
};

struct SmsConfig {
    QString gatewayHost;
    QString providerHost;
    QString providerWebSite;
    GatewayAccount gatewayAccount;
    QString passwordKey;
    int timeoutMs = 30000;
};

// "Brantisol.ini" in the program's folder.
QString shippedSettingsPath();

SmsConfig smsConfig();

}  // namespace sms
