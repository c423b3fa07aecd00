#pragma once
// The ten register layouts and the data environment that feeds them: each layout's top
// command (its recordset is what printing narrows) and, for the grouped layouts, the detail
// command whose rows go under each top row.

#include <QString>

#include "report/layout.h"

namespace reports {

struct RegisterReport {
    report::ReportLayout layout;
    QString recordsetName;  // rsCategory ... (the top command's recordset)
    QString topSql;         // the top command
    // Grouped layouts: the detail command and the field relating its rows to a top row.
    QString groupKeyField;  // of the top command
    QString detailSql;      // every detail row, ordered within its group
    QString detailKeyField;
};

// The register report of a layout name (rptCategory ... rptMaintLog, any case); nullptr for
// a name that is none of them.
const RegisterReport* FindRegisterReport(const QString& layoutName);

}  // namespace reports
