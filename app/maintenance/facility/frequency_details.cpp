/*
 * Writes the rule rows of a frequency type to tblFreqDetail inside one transaction. Both public
 * functions start the transaction, let addRows insert and commit last, so an early return leaves
 * before the commit.
 */
#include "maintenance/facility/frequency_details.h"

#include "core/data/write_transaction.h"
#include "core/mod_db.h"

namespace maintenance {
namespace {

bool addRows(qint64 frequencyId, const QList<RuleRow>& rows) {
    modDB::RecordsetPtr rs;
    // A condition no row meets: an empty set to add to.
    if (!modDB::OpenRecordset(QStringLiteral("select * from tblFreqDetail where freqdetail_id=-1"),
                              rs))
        return false;
    for (const RuleRow& row : rows) {
        rs->AddNew();
        (*rs)[QStringLiteral("frequency_id")] = frequencyId;
        (*rs)[QStringLiteral("Detail")] = row.detail;
        (*rs)[QStringLiteral("start_date")] = row.start;
        // Skipped for a rule without a due date, which leaves the column unassigned in the new
        // row.
        if (!row.nextDue.isNull()) (*rs)[QStringLiteral("nextdue_date")] = row.nextDue;
        rs->Update();
    }
    modDB::CloseRecordset(rs);
    return true;
}

}  // namespace

bool SaveFrequencyDetails(qint64 frequencyId, const QList<RuleRow>& rows) {
    core::WriteTransaction transaction;
    // The chain stops at the first false, so commit() is reached only after addRows has gone
    // through all the rows.
    return transaction.started() && addRows(frequencyId, rows) && transaction.commit();
}

bool RebuildFrequencyDetails(qint64 frequencyId, const QList<RuleRow>& rows) {
    core::WriteTransaction transaction;
    if (!transaction.started()) return false;
    modDB::RecordsetPtr rs;
    // The delete has to precede addRows: it selects by frequency_id and would otherwise remove the
    // new rows too. With an empty list, the delete alone is committed.
    if (!modDB::OpenRecordset(QStringLiteral("delete from tblFreqDetail where frequency_id=") +
                                  QString::number(frequencyId),
                              rs))
        return false;
    return addRows(frequencyId, rows) && transaction.commit();
}

}  // namespace maintenance
