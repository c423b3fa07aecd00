/*
 * Builds the staff items offered for an activity, joins the chosen ones into one text and takes
 * the names back out of it. The " | " and CR LF separators are shared by these functions, so
 * changing either in one place breaks the others.
 */
#include "maintenance/facility/assigned_staff.h"

#include "core/mod_db.h"
#include "runtime/convert.h"

namespace maintenance {

QString itemKey(const QString& item) {
    const qsizetype separator = item.indexOf(QLatin1String(" | "));
    // "General | 0000" has its separator at 7, so the key starts at 10 and reads "0000".
    return separator < 0 ? QString() : item.mid(separator + 3);
}

QStringList departmentStaffItems(qint64 departmentId) {
    QStringList items;
    modDB::RecordsetPtr rs;
    if (modDB::OpenRecordset(
            QStringLiteral("select Title || ' ' || last_name || ' ' || first_name || ' | ' || "
                           "mobile_phone as fullName from tblStaff where department=") +
                QString::number(departmentId),
            rs)) {
        for (; !rs->EOF_(); rs->MoveNext()) {
            const QVariant item = (*rs)[QStringLiteral("fullName")].Value();
            // In SQL, || with a Null operand gives Null, so one missing column drops the whole
            // person.
            if (!item.isNull()) items.append(item.toString());
        }
        modDB::CloseRecordset(rs);
    }
    items.append(kGeneralStaffItem);
    return items;
}

QString joinAssignedStaff(const QStringList& chosenItems) {
    return chosenItems.join(QStringLiteral("\r\n"));
}

QString assignedStaffNames(const QString& assignedStaff) {
    QStringList names;
    for (const QString& item : assignedStaff.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QString name = item.section(QLatin1String(" | "), 0, 0).trimmed();
        if (!name.isEmpty()) names << name;
    }
    return names.join(QStringLiteral(", "));
}

QString cappedPercentage(const QString& text) {
    // "100.5" becomes "100", while "100" and "80" come back as typed.
    return rt::Val(text) > 100 ? QStringLiteral("100") : text;
}

}  // namespace maintenance
