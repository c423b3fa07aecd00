#pragma once
// The profile of the SMS account: the one row of tblSMSSetting (user name, enciphered
// password, sender id, the maintenance-alert flag "0" or "1").

#include <QString>
#include <optional>

namespace sms {

struct SmsProfile {
    QString user;      // trimmed
    QString password;  // deciphered, trimmed
    QString sender;    // trimmed
    bool alertUsers = false;
};

// The first row, or nullopt when there is none or the query failed (reported by modDB).
std::optional<SmsProfile> readSmsProfile();

// Writes the profile into the first row, adding one when the table has none; the texts as
// typed, the password enciphered. False when the database refused it (reported).
bool saveSmsProfile(const QString& user, const QString& password, const QString& sender);

// Sets the alert flag on every row.
void storeAlertFlag(bool alertUsers);

// The sender id in a field of exactly 11 characters as the database counts them: cut, or
// filled up with blanks.
QString senderField(const QString& sender);

}  // namespace sms
