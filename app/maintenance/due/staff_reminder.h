#pragma once
// The reminder SMS of the due list: who gets it (from the activity's assigned staff text,
// entries "<title> <last> <first> | <mobile number>" joined by CR LF) and what it says.

#include <QList>
#include <QString>

namespace due {

struct ReminderRecipient {
    QString name;    // the text before the "|", trimmed of blanks
    QString number;  // the text after it up to a next "|", trimmed of blanks, as it stands
};

// One recipient per entry of the assigned staff text. An entry without "|" or without a
// number names nobody who could be reached and gives no recipient.
QList<ReminderRecipient> reminderRecipients(const QString& assignedStaff);

QString reminderMessage(const QString& name, const QString& facility, const QString& dueDate);

}  // namespace due
