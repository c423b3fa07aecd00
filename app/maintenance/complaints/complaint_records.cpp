/*
 * Files, reads and settles complaint rows through recordsets. Both writes go through writeRow,
 * which opens the query, lets the caller's lambda fill the fields and call Update, then closes the
 * recordset; a runtime error raised in the lambda becomes the save-error box and false. Reading
 * uses the stored query and copies the fields out before closing.
 */
#include "maintenance/complaints/complaint_records.h"

#include <cmath>

#include "ado/errors.h"
#include "core/mod_db.h"

namespace maintenance {
namespace {

// Runs the write on the recordset and closes it; a refusal is shown and reported as false.
template <class Write>
bool writeRow(const QString& sql, Write write) {
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(sql, rs)) return false;
    bool written = true;
    try {
        write(*rs);
    } catch (const rt::RuntimeError& error) {
        modDB::ShowSaveError(error, nullptr);
        written = false;
    }
    modDB::CloseRecordset(rs);  // closing drops a refused row's pending changes
    return written;
}

QString keyQuery(const QString& source, qint64 id) {
    return QStringLiteral("select * from %1 where complaint_id=%2").arg(source).arg(id);
}

}  // namespace

bool fileComplaint(const NewComplaint& complaint) {
    // AddNew makes the row, so the query only has to supply the table's columns; nothing it
    // returns is read.
    return writeRow(QStringLiteral("select * from tblComplaints where complaint_id=0"),
                    [&](ado::Recordset& rs) {
                        rs.AddNew();
                        rs[QStringLiteral("department_responsible")] = complaint.departmentId;
                        rs[QStringLiteral("complaint_by")] = complaint.complaintBy;
                        rs[QStringLiteral("complaint_date")] = complaint.date;
                        rs[QStringLiteral("complaint")] = complaint.complaint;
                        rs[QStringLiteral("Facility_Id")] = complaint.facilityId;
                        rs.Update();
                    });
}

std::optional<ComplaintView> readComplaint(qint64 id) {
    modDB::RecordsetPtr rs;
    std::optional<ComplaintView> view;
    // EOF_ is asked only once the recordset is open. A failed opening and a missing complaint both
    // leave the view empty, so the caller cannot tell them apart.
    if (modDB::OpenRecordset(keyQuery(QStringLiteral("qryComplaints"), id), rs) && !rs->EOF_()) {
        const auto text = [&](const char* field) {
            return (*rs)[QString::fromLatin1(field)].Value().toString();
        };
        view = ComplaintView{
            id,
            text("department"),
            text("complaint_by"),
            (*rs)[QStringLiteral("complaint_date")].Value().toDateTime(),
            text("complaint"),
            text("Facility_Description"),
            (*rs)[QStringLiteral("Maintenance_Cost")].Value(),
            {(*rs)[QStringLiteral("Verified1")].Value(), (*rs)[QStringLiteral("Verified2")].Value(),
             (*rs)[QStringLiteral("Verified3")].Value()}};
    }
    modDB::CloseRecordset(rs);
    return view;
}

bool storedStageTicked(const QVariant& flag) {
    // 1 and -1 both count as ticked, 0 does not; text that is not a number converts to 0 and
    // counts as clear.
    return !flag.isNull() && flag.isValid() && std::abs(flag.toDouble()) != 0;
}

bool saveComplaintPayment(qint64 id, double cost, const std::array<bool, 3>& stages) {
    return writeRow(keyQuery(QStringLiteral("tblComplaints"), id), [&](ado::Recordset& rs) {
        // Checked inside the lambda so that writeRow's handler reports it; the assignments below
        // need a current row.
        if (rs.EOF_())
            ado::raise(ado::err::NoCurrentRecord);  // the complaint was deleted meanwhile
        rs[QStringLiteral("Maintenance_Cost")] = cost;
        rs[QStringLiteral("Verified1")] = stages[0] ? 1 : 0;
        rs[QStringLiteral("Verified2")] = stages[1] ? 1 : 0;
        rs[QStringLiteral("Verified3")] = stages[2] ? 1 : 0;
        rs.Update();
    });
}

}  // namespace maintenance
