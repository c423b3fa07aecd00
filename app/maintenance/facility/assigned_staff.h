#pragma once
// The staff assigned to a maintenance activity: items of a department's staff (title, last
// name, first name, " | ", mobile number) or the general item, chosen in a list and kept in
// the activity as one text, the chosen items joined by CR LF.

#include <QString>
#include <QStringList>

namespace maintenance {

// Stands for nobody in particular; every department's list ends with it.
inline const QString kGeneralStaffItem = QStringLiteral("General | 0000");

// The text after the first " | " of a look-up item (an id, a mobile number); empty when the
// text has no " | ".
QString itemKey(const QString& item);

// The items of the department's staff in the order the database returns them, then the
// general item. A staff member without a title, name or mobile number has no item.
QStringList departmentStaffItems(qint64 departmentId);

// The assigned-staff text of the chosen items, in list order.
QString joinAssignedStaff(const QStringList& chosenItems);

// The names of the assigned staff (each item's text before " | "), joined by ", ": who
// maintained an activity, as first offered. Every name is there, however long the text: the
// user chooses whom to leave out of a log that keeps fewer characters.
QString assignedStaffNames(const QString& assignedStaff);

// A percentage typed above 100 reads 100; any other text stays.
QString cappedPercentage(const QString& text);

}  // namespace maintenance
