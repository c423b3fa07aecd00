/*
 * Builds the query texts and filter fragments for rows due on one day, and the query for
 * activities worn past their percentage. Nothing is run here; the date-based texts share one
 * helper that quotes the day.
 */
#include "maintenance/due/due_queries.h"

namespace due {

namespace {

// Gives the day with its quotes, such as '2024-03-05', in a fixed pattern that does not follow the
// regional date settings.
QString day(const QDate& value) {
    return QLatin1Char('\'') + value.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

}  // namespace

QString checkDetailSql(const QDate& dueDate, qint64 maintainanceId, qint64 facilityId) {
    // The column goes through date(), so a rule due at 14:30 still matches its day. The arg calls
    // bind to the last literal alone.
    return QStringLiteral("select * from  qryMaintFreqDetail where date(nextdue_date)=") +
           day(dueDate) +
           QStringLiteral(" and maintainance_id=%1 and facility_id=%2")
               .arg(maintainanceId)
               .arg(facilityId);
}

QString inspectionFacilityFilter(const QDate& dueDate) {
    // Starts with its own where, so the query it is appended to must not have one yet.
    return QStringLiteral(
               " where facility_id in ( select facility_id from qryMaintFreqDetail "
               "where date(nextdue_date)=") +
           day(dueDate) + QLatin1Char(')');
}

QString inspectionMaintFilter(const QDate& dueDate) {
    // Starts with and, so it must follow an existing condition.
    return QStringLiteral(
               " and maintainance_id in (select maintainance_id from "
               "qryMaintFreqDetail where date(nextdue_date)=") +
           day(dueDate) + QLatin1Char(')');
}

QString lifeSpanSql() {
    return QStringLiteral("select * from qryMaint where current_life_span_utilised > percentage");
}

}  // namespace due
