#pragma once
// The queries of the due list: the rules due between two moments, one due row's check and
// frequency detail, the filters that hand the rows due on one date to the inspection
// wizard, and the activities worn past their allowed percentage. Dates enter the query text
// in the database's own "YYYY-MM-DD HH:MM:SS" form; ids as numbers.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/due_rules/due_list_range.h"

namespace due {

// The due row of one activity and facility whose next due date falls on `dueDate`.
QString checkDetailSql(const QDate& dueDate, qint64 maintainanceId, qint64 facilityId);

// What the inspection wizard appends to its facility and activity queries: every facility,
// and of each every activity, with a rule due on the date.
QString inspectionFacilityFilter(const QDate& dueDate);
QString inspectionMaintFilter(const QDate& dueDate);

// Activities whose life span used is strictly above their percentage.
QString lifeSpanSql();

}  // namespace due
