#pragma once
// The ten register layouts and the data environment that feeds them: each layout's top
// command (its recordset is what printing narrows) and, for the grouped layouts, the detail
// command whose rows go under each top row, read one top row at a time.

#include <QString>
#include <QVariant>

#include "core/data/sql_condition.h"
#include "report/layout.h"

namespace reports {

struct RegisterReport {
    report::ReportLayout layout;
    QString recordsetName;  // rsCategory ... (the top command's recordset)
    // The top command: its columns, source and order.
    QString topColumns = QStringLiteral("*");
    QString topSource;
    QString topOrder;
    // Grouped layouts: the detail command's source, the fields relating its rows to a top
    // row, and the order of a group's rows.
    QString groupKeyField;  // of the top command
    QString detailSource;
    QString detailKeyField;
    QString detailOrder;
};

// The report's top command narrowed by the condition (every row for none).
QString TopQuery(const RegisterReport& report, const core::SqlCondition& narrowing);

// The detail rows of one top row of a grouped report: those whose key is the top row's key
// value, in the group's order.
QString DetailQuery(const RegisterReport& report, const QVariant& key);

// The register report of a layout name (rptCategory ... rptMaintLog, any case); nullptr for
// a name that is none of them.
const RegisterReport* FindRegisterReport(const QString& layoutName);

}  // namespace reports
