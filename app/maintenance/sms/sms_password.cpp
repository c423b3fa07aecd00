#include "maintenance/sms/sms_password.h"

#include "classlib/cipher/cls_cipher.h"
#include "maintenance/sms/sms_config.h"

namespace sms {

// A cipher of its own for each use: an empty key then always means the initial tables,
// whatever key another user of a shared instance set last.
QString encryptSmsPassword(const QString& password) {
    kestrova::clsCipher cipher;
    QString text = password;
    QString key = smsConfig().passwordKey;
    return cipher.EncryptString(text, key, false);
}

QString decryptSmsPassword(const QString& stored) {
    if (stored.isEmpty()) return {};
    kestrova::clsCipher cipher;
    QString text = stored;
    QString key = smsConfig().passwordKey;
    return cipher.DecryptString(text, key, false);
}

}  // namespace sms
