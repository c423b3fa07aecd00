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
QHash<QString, std::vector<report::ReportRow>> detailRowsByKey(const RegisterReport& report) {
    modDB::RecordsetPtr detail;
    modDB::OpenRecordset(report.detailSql, detail);
    if (!detail) rt::raise(rt::err::ObjectVariableNotSet);
    auto detailRows = report::readBandRows(*detail, *report.layout.detail, report.detailKeyField);
    modDB::CloseRecordset(detail);
    QHash<QString, std::vector<report::ReportRow>> byKey;
    for (auto& row : detailRows)
        byKey[row.key].push_back(std::move(row));
    return byKey;
}

// The top rows are read as the pages need them (page 1 shows without waiting for the rest of
// the rows, nor for their texts); a grouped report's detail rows are read whole first, each group
// taking its own. The source keeps the recordset.
report::PageComposer::RowSource reportRows(const RegisterReport& report,
                                           const modDB::RecordsetPtr& recordset) {
    auto reader = std::make_shared<report::BandRowReader>(*recordset, report.layout.top,
                                                          report.groupKeyField);
    auto byKey = std::make_shared<QHash<QString, std::vector<report::ReportRow>>>();
    if (report.layout.detail) *byKey = detailRowsByKey(report);
    return [recordset, reader, byKey]() -> std::optional<report::ReportRow> {
        std::optional<report::ReportRow> row = reader->next();
        if (row && !byKey->isEmpty()) row->children = byKey->take(row->key);
        return row;
    };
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
                            ado::adLockReadOnly, ado::adAsyncFetch);
        }
        // Pages are composed while the preview shows, its first page at once.
        report::PageComposer pages(report.layout, reportRows(report, recordset), pageSetup());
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
    modDB::OpenRecordset(TopQuery(*report, {}), recordset, ado::adAsyncFetch);
    if (!recordset) return;  // no database configured
    ShowReport(owner, *report, recordset, narrowing);
}

}  // namespace reports
