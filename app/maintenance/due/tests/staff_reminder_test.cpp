/*
 * Checks how an assigned-staff text is turned into reminder recipients and how the reminder
 * sentence is worded.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "maintenance/due/staff_reminder.h"

namespace {

using due::ReminderRecipient;

struct RecipientCase {
    QString staff;
    QList<ReminderRecipient> expected;
};

// Flattens each recipient to "name/number", so the lists compare as strings and ReminderRecipient
// needs no equality operator.
QStringList texts(const QList<ReminderRecipient>& recipients) {
    QStringList list;
    for (const ReminderRecipient& r : recipients)
        list << r.name + "/" + r.number;
    return list;
}

// CR LF separates people and the bar separates name from number: a third part is ignored, and a
// missing or blank number yields no recipient.
TEST(ReminderRecipients, OnePerReachableEntry) {
    const RecipientCase cases[] = {
        {"Mr Ade Bola | 08031234567", {{"Mr Ade Bola", "08031234567"}}},
        {"General | 0000", {{"General", "0000"}}},
        {"Dr A B | 0803\r\nMrs C D | 2348051112222",
         {{"Dr A B", "0803"}, {"Mrs C D", "2348051112222"}}},
        {"Name | 0803 | extra", {{"Name", "0803"}}},
        {"No number at all", {}},
        {"Nobody |  ", {}},
        {"", {}},
    };
    for (const RecipientCase& c : cases) {
        EXPECT_EQ(texts(due::reminderRecipients(c.staff)), texts(c.expected))
            << c.staff.toStdString();
    }
}

// The sentence is compared whole, so the ampersand has to come through unescaped.
TEST(ReminderMessage, NamesThePersonFacilityAndDate) {
    EXPECT_EQ(due::reminderMessage("General", "Pump & Motor", "14/12/2026"),
              "Hello General, The Facility: Pump & Motor, Will Be Due For Maintainance On "
              "14/12/2026. Please Perform inspections promptly.");
}

}  // namespace
