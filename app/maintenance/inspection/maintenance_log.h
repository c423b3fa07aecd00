#pragma once
// One performed maintenance: its row in the maintenance log, and what it advances on the
// activity (count, life span used, last maintenance date) and on the facility (last
// maintenance date).

#include <QDateTime>
#include <QString>

namespace maintenance {

// The characters the log keeps of who maintained it, counted as the database counts them
// (core::SqlLength).
inline constexpr qsizetype kMaintainedByWidth = 50;

struct MaintenanceLogEntry {
    qint64 facilityId = 0;
    qint64 maintainanceId = 0;
    QString maintainedBy;
    QDateTime dateMaintained;
    QString report;
    QString recommendation;  // "NONE", "REPAIR" or "REPLACEMENT"
};

// Writes the log row, then gives the activity one more maintenance (its life span used
// becomes the new count / 365 x 100; a Null count stays Null and so does the life span) and
// both the activity and the facility the date maintained as last maintenance date. All of
// it or nothing: a refused query has been reported by the query runner (false), a refused
// row raises the database's error.
bool WriteMaintenanceLog(const MaintenanceLogEntry& entry);

}  // namespace maintenance
