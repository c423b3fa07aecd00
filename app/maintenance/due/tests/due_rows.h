/*
 * Adds to the test database the linked rows behind one entry of the due list: a DueRule becomes a
 * facility, a frequency, its next due date and an activity. All four share one id, so a test can
 * refer to them by the number it gave.
 */
#pragma once
// Facilities, activities and rules arranged for the due-list tests.

#include <QString>

#include "maintenance/sms/tests/sms_test_environment.h"

namespace duetest {

// Tests fill it by position, so a new field belongs at the end, with a default.
struct DueRule {
    qint64 id;  // the activity's and its facility's, frequency's and rule's id
    QString facility;
    QString nextDue;  // "YYYY-MM-DD HH:MM:SS"
    QString staff = "Mr Ade Bola | 08031234567";
    double lifeUsed = 0;
    double percentage = 50;
};

inline void addDueRule(smstest::SmsTestEnvironment& env, const DueRule& rule) {
    const QString id = QString::number(rule.id);
    env.exec(QStringLiteral("insert into tblFacility (Facility_Id, Facility_Description) values "
                            "(%1, '%2')")
                 .arg(id, rule.facility));
    env.exec(QStringLiteral("insert into tblFrequency (Frequency_Id, Frequency_Name, "
                            "Frequency_Type) values (%1, 'F%1', 'Daily')")
                 .arg(id));
    env.exec(QStringLiteral("insert into tblFreqDetail (frequency_id, Detail, nextdue_date) "
                            "values (%1, 'Every %1 days', '%2')")
                 .arg(id, rule.nextDue));
    // The percentage goes in before the life used, the reverse of DueRule, as the columns stand in
    // that order.
    env.exec(QStringLiteral("insert into tblMaintainance (Maintainance_Id, \"Check\", "
                            "Frequency_Id, Facility_Id, Assigned_Staff, Percentage, "
                            "current_life_span_utilised) values (%1, 'Check %1', %1, %1, '%2', "
                            "%3, %4)")
                 .arg(id, rule.staff)
                 .arg(rule.percentage)
                 .arg(rule.lifeUsed));
}

}  // namespace duetest
