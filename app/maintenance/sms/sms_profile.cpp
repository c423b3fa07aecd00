/*
 * Moves the SMS account between tblSMSSetting and SmsProfile. Passwords are enciphered on the way
 * in and deciphered on the way out. Texts are stored as typed and trimmed when read, and the alert
 * flag has an update of its own that leaves the account columns alone.
 */
#include "maintenance/sms/sms_profile.h"

#include "core/mod_db.h"
#include "core/sql_text.h"
#include "forms/msgbox.h"
#include "maintenance/sms/sms_password.h"
#include "runtime/convert.h"

namespace sms {

namespace {

QString fieldText(const modDB::RecordsetPtr& rs, const char* name) {
    return (*rs)[QLatin1String(name)].Value().toString();
}

// "1" is True and "0" False; an empty or unreadable flag counts as "0".
bool alertFlag(const QString& text) {
    try {
        // The emptiness test comes first, so an unset flag never reaches CBool, which raises an
        // error on text it cannot read.
        return !text.trimmed().isEmpty() && rt::CBool(text);
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

}  // namespace

std::optional<SmsProfile> readSmsProfile() {
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(QStringLiteral("select * from tblSMSSEtting"), rs)) return {};
    std::optional<SmsProfile> profile;
    if (!rs->EOF_()) {
        profile =
            SmsProfile{rt::Trim(fieldText(rs, "username")),
                       rt::Trim(decryptSmsPassword(fieldText(rs, "password"))),
                       rt::Trim(fieldText(rs, "sender")), alertFlag(fieldText(rs, "AlertUsers"))};
    }
    modDB::CloseRecordset(rs);
    return profile;
}

bool saveSmsProfile(const QString& user, const QString& password, const QString& sender) {
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(QStringLiteral("select * from tblSMSSetting"), rs)) return false;
    bool saved = true;
    try {
        // An empty table gets a new row; otherwise the first row is current and is overwritten.
        if (rs->EOF_()) rs->AddNew();
        (*rs)["username"] = user;
        (*rs)["password"] = encryptSmsPassword(password);
        (*rs)["sender"] = sender;
        rs->Update();
    } catch (const rt::RuntimeError& error) {
        forms::MsgBox(error.description(), forms::vbCritical);
        saved = false;
    }
    modDB::CloseRecordset(rs);
    return saved;
}

void storeAlertFlag(bool alertUsers) {
    modDB::RecordsetPtr rs;
    modDB::OpenRecordset(alertUsers ? QStringLiteral("update tblSMSSetting set AlertUsers='1'")
                                    : QStringLiteral("update tblSMSSetting set AlertUsers='0'"),
                         rs);
    modDB::CloseRecordset(rs);
}

QString senderField(const QString& sender) {
    const QString field = core::SqlLeft(sender, 11);
    // The cut above keeps the count from going negative. "Brant" has 5 characters and gets 6
    // blanks.
    return field + QString(11 - core::SqlLength(field), u' ');
}

}  // namespace sms
