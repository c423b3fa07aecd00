#pragma once
// The maintenance activities of one facility, as the inspection wizard walks them: one
// record per row of qryMaint, loaded into one list for the whole program.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace maintenance {

struct ActivityRecord {
    qint64 FacilityId = 0;
    qint64 MaintainanceId = 0;
    QString FacilityDescription;
    QString CheckText;
    QString LikelyCauses;
    int16_t LifeSpanPercentage = 0;  // the threshold, a whole number (halves to even)
    QString OperatorDepartment;
    QString AssignedStaff;  // staff items joined by CR LF
    QString Instruction;
    QDateTime LastMaintainanceDate;  // invalid when never maintained
    QString FrequencyType;
    QString FrequencyName;
    // The rules of the activity's frequency type and their next due dates (invalid where a
    // rule has none), in the order of qryMaintFreqDetail.
    QStringList RuleDetails;
    QList<QDateTime> NextDueDates;
};

// The activities loaded last, in the order of qryMaint; empty before the first load.
const QList<ActivityRecord>& FacilityActivities();

// Loads the activities of the facility that the extra condition lets through (empty, or a
// clause beginning " and ") in place of the list loaded before, and answers their number.
// A query the database refuses has been reported and leaves the list empty. Null texts read
// as empty and a Null percentage as 0.
qsizetype LoadFacilityActivities(qint64 facilityId, const QString& extraFilter);

}  // namespace maintenance
