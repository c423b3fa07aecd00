#pragma once
// The SMS account password as tblSMSSetting stores it: enciphered by the cipher class
// (text in, text out, no Base64) with the key of the setting SMS/PasswordKey, whose empty
// default reads and writes the stored format of earlier databases. The clear password
// lives only in memory and in the password box.

#include <QString>

namespace sms {

QString encryptSmsPassword(const QString& password);
QString decryptSmsPassword(const QString& stored);

}  // namespace sms
