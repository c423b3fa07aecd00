#pragma once
// The complaint rows the complaint windows file, show and settle, read and written through
// the query runner.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace maintenance {

struct NewComplaint {
    QString facilityId;    // as the facility pick list gives it
    QString departmentId;  // as the department pick list gives it
    QString complaintBy;
    QDateTime date;
    QString complaint;
};

// Adds the complaint; the cost and the stage flags keep the table's defaults. A row the
// database refuses is reported with the save-error box and nothing is kept: false.
bool fileComplaint(const NewComplaint& complaint);

// One complaint as the list's stored query shows it.
struct ComplaintView {
    qint64 id = 0;
    QString department;
    QString complaintBy;
    QDateTime date;
    QString complaint;
    QString facilityDescription;
    QVariant cost;                   // Null when no cost was recorded
    std::array<QVariant, 3> stages;  // Verified1, Verified2, Verified3 as stored
};

// The complaint with the key, or none when it no longer exists.
std::optional<ComplaintView> readComplaint(qint64 id);

// A stored stage flag counts as ticked when it is not empty and not 0 (-1 too).
bool storedStageTicked(const QVariant& flag);

// Writes the cost and the three stage flags (1 ticked, 0 clear) into the complaint. A
// complaint that no longer exists or a refused row is reported with the save-error box:
// false.
bool saveComplaintPayment(qint64 id, double cost, const std::array<bool, 3>& stages);

}  // namespace maintenance
