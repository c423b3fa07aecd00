#include "reports/show_report.h"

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

// A group's detail rows, read when a page reaches the group: a page waits only for the rows
// it shows, and a narrowed report reads only its own groups' rows.
std::vector<report::ReportRow> detailRowsOf(const RegisterReport& report, const QVariant& key) {
    ado::Recordset detail;
    detail.Open(DetailQuery(report, key), &modDB::DbConnection(), ado::adOpenKeyset,
                ado::adLockReadOnly);
    return report::readBandRows(detail, *report.layout.detail);
}

// The top rows, and a grouped report's detail rows with each, read as the pages need them:
// page 1 shows without waiting for the rest of the rows, nor for their texts. A page composed
// again reads its group's detail rows again. The source keeps the recordset; the report must
// outlive it.
class ReportRows final : public report::RowSource {
  public:
    ReportRows(const RegisterReport& report, modDB::RecordsetPtr recordset)
        : report_(report),
          recordset_(std::move(recordset)),
          top_(*recordset_, report.layout.top, report.groupKeyField) {}

    std::optional<report::ReportRow> next() override {
        std::optional<report::ReportRow> row = top_.next();
        if (row && report_.layout.detail) row->children = detailRowsOf(report_, row->key);
        return row;
    }
    int64_t mark() override { return top_.mark(); }
    void seek(int64_t mark) override { top_.seek(mark); }

  private:
    const RegisterReport& report_;
    modDB::RecordsetPtr recordset_;
    report::BandRowReader top_;
};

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
        report::PageComposer pages(report.layout, std::make_unique<ReportRows>(report, recordset),
                                   pageSetup());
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
