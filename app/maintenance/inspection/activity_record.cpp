/*
 * Reads one facility's activities from the database into a single program-wide list, which each
 * load replaces. LoadFacilityActivities turns a row of qryMaint into a record with activityOf,
 * then has loadRules run a second query for that record's rules. Callers read the result through
 * FacilityActivities, so a load has to come first.
 */
#include "maintenance/inspection/activity_record.h"

#include "core/mod_db.h"
#include "runtime/convert.h"

namespace maintenance {
namespace {

QList<ActivityRecord> activities;

QString textOf(const ado::Recordset& rs, const char* field) {
    const QVariant value = rs[QString::fromLatin1(field)].Value();
    return value.isNull() ? QString() : value.toString();
}

qint64 idOf(const ado::Recordset& rs, const char* field) {
    return rs[QString::fromLatin1(field)].Value().toLongLong();
}

QDateTime dateOf(const ado::Recordset& rs, const char* field) {
    return rs[QString::fromLatin1(field)].Value().toDateTime();  // invalid for Null
}

// The rules of the activity's frequency type with their next due dates.
void loadRules(ActivityRecord& activity) {
    modDB::RecordsetPtr rs;
    // The query is keyed on both ids, so activityOf must have set them. If it is refused, the
    // lists stay empty and the activity is still kept.
    if (!modDB::OpenRecordset(
            QStringLiteral("select * from qryMaintFreqDetail where facility_id=%1 and "
                           "maintainance_id=%2")
                .arg(activity.FacilityId)
                .arg(activity.MaintainanceId),
            rs))
        return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // A row adds to both lists, even when its date is invalid, so entries at the same index
        // belong to one rule.
        activity.RuleDetails.append(textOf(*rs, "detail"));
        activity.NextDueDates.append(dateOf(*rs, "nextdue_date"));
    }
    modDB::CloseRecordset(rs);
}

ActivityRecord activityOf(const ado::Recordset& rs) {
    ActivityRecord a;
    a.FacilityId = idOf(rs, "Facility_Id");
    a.MaintainanceId = idOf(rs, "Maintainance_Id");
    a.FacilityDescription = textOf(rs, "Facility_Description");
    a.CheckText = textOf(rs, "check");
    a.LikelyCauses = textOf(rs, "causes");
    a.LifeSpanPercentage = rt::CInt(rs[QStringLiteral("percentage")].Value().toDouble());
    a.OperatorDepartment = textOf(rs, "Department");
    a.AssignedStaff = textOf(rs, "assigned_staff");
    a.Instruction = textOf(rs, "Maintainance_Instruction");
    a.LastMaintainanceDate = dateOf(rs, "Last_Maintainance_Date");
    a.FrequencyType = textOf(rs, "Frequency_Type");
    a.FrequencyName = textOf(rs, "Frequency_Name");
    return a;
}

}  // namespace

// The live list, not a copy: the next load invalidates references to its elements.
const QList<ActivityRecord>& FacilityActivities() {
    return activities;
}

qsizetype LoadFacilityActivities(qint64 facilityId, const QString& extraFilter) {
    activities.clear();
    modDB::RecordsetPtr rs;
    // The filter follows the number directly, hence its leading blank: facility 10 with " and x=1"
    // gives "facility_id=10 and x=1".
    if (!modDB::OpenRecordset(QStringLiteral("select  *  from qryMaint where facility_id=") +
                                  QString::number(facilityId) + extraFilter,
                              rs))
        return 0;
    for (; !rs->EOF_(); rs->MoveNext()) {
        ActivityRecord activity = activityOf(*rs);
        loadRules(activity);
        activities.append(std::move(activity));
    }
    modDB::CloseRecordset(rs);
    return activities.size();
}

}  // namespace maintenance
