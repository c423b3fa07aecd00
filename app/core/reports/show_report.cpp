#include "reports/show_report.h"

#include <QHash>

#include "ado/enums.h"
#include "forms/msgbox.h"
#include "report/composer.h"
#include "report/preview.h"
#include "report/report_rows.h"
#include "reports/report_catalog.h"
#include "runtime/clock.h"
#include "runtime/convert.h"

namespace reports {

namespace {

// The detail rows of every top row, read with one query and grouped by their key.
void attachDetail(const RegisterReport& report, std::vector<report::ReportRow>& rows) {
    modDB::RecordsetPtr detail;
    modDB::OpenRecordset(report.detailSql, detail);
    if (!detail) rt::raise(rt::err::ObjectVariableNotSet);
    auto detailRows = report::readBandRows(*detail, *report.layout.detail, report.detailKeyField);
    modDB::CloseRecordset(detail);
    QHash<QString, std::vector<report::ReportRow>> byKey;
    for (auto& row : detailRows)
        byKey[row.key].push_back(std::move(row));
    for (auto& row : rows)
        row.children = byKey.take(row.key);
}

std::vector<report::ReportRow> reportRows(const RegisterReport& report, ado::Recordset& recordset) {
    auto rows = report::readBandRows(recordset, report.layout.top, report.groupKeyField);
    if (report.layout.detail) attachDetail(report, rows);
    return rows;
}

report::PageSetup pageSetup() {
    report::PageSetup setup;
    setup.printedOn = rt::Now().date();
    setup.headerPicture = report::defaultEmblem(96);
    setup.footerPicture = report::defaultEmblem(48);
    return setup;
}

}  // namespace

void ShowReport(QWidget* owner, const RegisterReport& report, modDB::RecordsetPtr& recordset,
                const core::SqlCondition& narrowing) {
    try {
        if (!recordset) rt::raise(rt::err::ObjectVariableNotSet);
        if (!narrowing.isEmpty()) {
            if (recordset->State() == ado::adStateOpen) recordset->Close();
            recordset->Open(TopQuery(report, narrowing), &modDB::DbConnection(), ado::adOpenKeyset,
                            ado::adLockReadOnly, ado::adCmdUnspecified);
        }
        // Pages are composed while the preview shows, its first page at once.
        report::PageComposer pages(report.layout, reportRows(report, *recordset), pageSetup());
        report::ShowPreview(pages, owner);
    } catch (const rt::RuntimeError& e) {
        forms::MsgBox(QStringLiteral("An unhandled exception ocurred!\n") + e.description() +
                          rt::Str(e.number()),
                      forms::vbExclamation);
    }
    recordset.reset();
}

void PrintRegister(QWidget* owner, const QString& layoutName, const core::SqlCondition& narrowing) {
    const RegisterReport* report = FindRegisterReport(layoutName);
    if (!report) return;
    modDB::RecordsetPtr recordset;
    modDB::OpenRecordset(TopQuery(*report, {}), recordset);
    if (!recordset) return;  // no database configured
    ShowReport(owner, *report, recordset, narrowing);
}

}  // namespace reports
