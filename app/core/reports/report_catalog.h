#pragma once
// The ten register layouts and the data environment that feeds them: each layout's top
// command (its recordset is what printing narrows) and, for the grouped layouts, the detail
// command whose rows go under each top row.

#include <QString>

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
    // Grouped layouts: the detail command and the field relating its rows to a top row.
    QString groupKeyField;  // of the top command
    QString detailSql;      // every detail row, ordered within its group
    QString detailKeyField;
};

// The report's top command narrowed by the condition (every row for none).
QString TopQuery(const RegisterReport& report, const core::SqlCondition& narrowing);

// The register report of a layout name (rptCategory ... rptMaintLog, any case); nullptr for
// a name that is none of them.
const RegisterReport* FindRegisterReport(const QString& layoutName);

}  // namespace reports
