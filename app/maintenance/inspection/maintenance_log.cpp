/*
 * Records one performed maintenance as three writes in one transaction: a new log row, then
 * changes to the activity's row and to the facility's row. The steps are chained with &&, so the
 * first that answers false stops the rest and commit is not reached. Errors raised on the way pass
 * through to the caller, also without a commit.
 */
#include "maintenance/inspection/maintenance_log.h"

#include "core/data/write_transaction.h"
#include "core/mod_db.h"

namespace maintenance {
namespace {

bool addLogRow(const MaintenanceLogEntry& entry) {
    modDB::RecordsetPtr rs;
    // The select is there to give AddNew the table's columns; a row it might return is not
    // changed.
    if (!modDB::OpenRecordset(QStringLiteral("select * from tblMaintainanceLog where id=0"), rs))
        return false;
    rs->AddNew();
    (*rs)[QStringLiteral("facility_id")] = entry.facilityId;
    (*rs)[QStringLiteral("maintainance_id")] = entry.maintainanceId;
    (*rs)[QStringLiteral("maintained_by")] = entry.maintainedBy;
    (*rs)[QStringLiteral("date_maintained")] = entry.dateMaintained;
    (*rs)[QStringLiteral("maintainance_report")] = entry.report;
    (*rs)[QStringLiteral("Recommendation")] = entry.recommendation;
    rs->Update();
    modDB::CloseRecordset(rs);
    return true;
}

// The row of the table with the key, changed by the edit; a key no row has changes nothing.
template <typename Edit>
bool editRow(const QString& table, const QString& key, qint64 id, Edit&& edit) {
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(
            QStringLiteral("select * from %1 where %2=%3").arg(table, key).arg(id), rs))
        return false;
    // A missing row still answers true, so the log entry is committed even when its activity or
    // facility is gone.
    if (!rs->EOF_()) {
        edit(*rs);
        rs->Update();
    }
    modDB::CloseRecordset(rs);
    return true;
}

void advanceActivity(ado::Recordset& activity, const QDateTime& date) {
    // Set ahead of the Null test, so the date advances even when the count cannot.
    activity[QStringLiteral("last_maintainance_date")] = date;
    const QVariant count = activity[QStringLiteral("maintainance_count")].Value();
    if (count.isNull()) {  // Null plus one stays Null, and so does what is computed from it
        activity[QStringLiteral("current_life_span_utilised")] = QVariant();
        return;
    }
    // A stored count of 72 becomes 73, and 73 / 365 x 100 gives 20. Nothing caps the result: a new
    // count of 730 gives 200.
    const qlonglong next = count.toLongLong() + 1;
    activity[QStringLiteral("maintainance_count")] = next;
    activity[QStringLiteral("current_life_span_utilised")] = double(next) / 365.0 * 100.0;
}

}  // namespace

bool WriteMaintenanceLog(const MaintenanceLogEntry& entry) {
    core::WriteTransaction transaction;
    return transaction.started() && addLogRow(entry) &&
           editRow(QStringLiteral("tblMaintainance"), QStringLiteral("maintainance_id"),
                   entry.maintainanceId,
                   [&](ado::Recordset& rs) { advanceActivity(rs, entry.dateMaintained); }) &&
           editRow(QStringLiteral("tblFacility"), QStringLiteral("facility_id"), entry.facilityId,
                   [&](ado::Recordset& rs) {
                       rs[QStringLiteral("last_maintainance_date")] = entry.dateMaintained;
                   }) &&
           transaction.commit();
}

}  // namespace maintenance
