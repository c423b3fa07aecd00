/*
 * Turns an activity's assigned staff text into recipients and words the message that goes to one
 * of them.
 */
#include "maintenance/due/staff_reminder.h"

#include <QRegularExpression>

#include "runtime/convert.h"

namespace due {

QList<ReminderRecipient> reminderRecipients(const QString& assignedStaff) {
    QList<ReminderRecipient> recipients;
    // CR LF stands first, so that the pair counts as one break and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& entry : assignedStaff.split(lineBreak)) {
        const qsizetype bar = entry.indexOf(u'|');
        if (bar < 0) continue;
        // Only the part up to a second bar counts: "Ann | 0803 | Bob | 0805" gives one recipient,
        // Ann at 0803.
        const QString number = rt::Trim(entry.mid(bar + 1).section(u'|', 0, 0));
        if (number.isEmpty()) continue;
        recipients.append({rt::Trim(entry.left(bar)), number});
    }
    return recipients;
}

QString reminderMessage(const QString& name, const QString& facility, const QString& dueDate) {
    return QStringLiteral("Hello ") + name + QStringLiteral(", The Facility: ") + facility +
           QStringLiteral(", Will Be Due For Maintainance On ") + dueDate +
           QStringLiteral(". Please Perform inspections promptly.");
}

}  // namespace due
