// The facilities report's rows read from their recordset: each cell's text made straight from
// the stored value (as the report reads them), against each cell's value made first (a date
// or number object) and then turned into its text; and the first page composed from rows read
// as it needs them, against every row read before it. 10 000 rows of the facility register's
// fields, a date in each.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/recordset.h"
#include "ado/value_text.h"
#include "report/composer.h"
#include "report/layout.h"
#include "report/report_rows.h"

namespace {

// Shared by the table's filling, the reserved space and the items processed, so the reported rate
// stays right when it changes.
constexpr int kRows = 10000;

// Fills a temporary database through plain SQLite, closes it, and only then opens it through the
// ado connection the benchmarks read from.
class FacilityTable {
  public:
    FacilityTable() {
        sqlite3* db = nullptr;
        sqlite3_open(path().toUtf8().constData(), &db);
        // The trailing begin puts all the inserts into one transaction, committed after the loop.
        // Without it each insert would be a transaction of its own, with its own wait for the
        // disk.
        sqlite3_exec(db,
                     "create table tblFacility (Facility_Id INTEGER PRIMARY KEY,"
                     " Facility_Description VARCHAR(50), Location VARCHAR(50),"
                     " Category VARCHAR(50), Last_Maintainance_Date DATETIME); begin;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "insert into tblFacility values (?, ?, ?, ?, ?)", -1, &insert,
                           nullptr);
        // Row 20 becomes Block 20, floor 2, Category 20, dated 2026-03-12. The day is 10 plus a
        // remainder below 18, so it runs from 10 to 27 and needs no zero padding.
        for (int i = 1; i <= kRows; ++i) {
            const QByteArray texts[] = {
                "Air conditioning unit " + QByteArray::number(i),
                "Block " + QByteArray::number(i % 40) + ", floor " + QByteArray::number(i % 6),
                "Category " + QByteArray::number(i % 25),
                "2026-03-" + QByteArray::number(10 + i % 18) + " 08:00:00"};
            sqlite3_bind_int64(insert, 1, i);
            // Parameter 1 is the id, so text 0 goes to parameter 2 and text 3 to parameter 5.
            // SQLite is told to copy each text, as the array lasts only for this iteration.
            for (int j = 0; j < 4; ++j)
                sqlite3_bind_text(insert, j + 2, texts[j].constData(), int(texts[j].size()),
                                  SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(insert);
        }
        // Finalized before the close, because sqlite3_close refuses a connection that still has
        // statements.
        sqlite3_finalize(insert);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        connection.setConnectionString(QStringLiteral("Data Source=") + path());
        connection.Open();
    }
    QString path() const { return dir_.filePath(QStringLiteral("facilities.mdb")); }

    ado::Connection connection;

  private:
    QTemporaryDir dir_;
};

// One field to a box, named as in the table; the readers find their columns by these names.
report::Band facilityBand() {
    const auto box = [](const char* field) {
        return report::FieldBox{{QString::fromLatin1(field)}, QString(), 1};
    };
    return {report::Arrangement::Columns,
            {box("Facility_Id"), box("Facility_Description"), box("Location"), box("Category"),
             box("Last_Maintainance_Date")}};
}

// Built on the first call and shared by all the benchmarks here. The callers reach it before their
// timed loops, so filling the table is not measured.
FacilityTable& table() {
    static FacilityTable facilities;
    return facilities;
}

// The recordset is opened once and reused by every iteration. A pass leaves it at its end, so the
// reader passed in has to start from the first row itself.
template <typename Read>
void readRows(benchmark::State& state, Read read) {
    // The local name already hides the function in its own initializer, hence the leading colons.
    FacilityTable& table = ::table();
    const report::Band band = facilityBand();
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from tblFacility"), &table.connection, ado::adOpenKeyset,
            ado::adLockOptimistic);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(read(rs, band));
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Report_ReadRowsAsText(benchmark::State& state) {
    readRows(state, [](ado::Recordset& rs, const report::Band& band) {
        return report::readBandRows(rs, band).size();
    });
}
BENCHMARK(BM_Report_ReadRowsAsText)->Unit(benchmark::kMillisecond);

// Every box holds one field here, so the value's text is the box's text.
void BM_Report_ReadRowsAsValues(benchmark::State& state) {
    readRows(state, [](ado::Recordset& rs, const report::Band& band) {
        // The fields are looked up once, before the rows. The same Field objects then give the
        // current record's value after each MoveNext, so the lookup by name is not paid for each
        // cell.
        const ado::Fields fields = rs.Fields();
        std::vector<ado::Field> boxFields;
        for (const report::FieldBox& box : band.boxes)
            boxFields.push_back(fields.Item(box.fields.first()));
        std::vector<QStringList> rows;
        rows.reserve(kRows);
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
            QStringList texts;
            texts.reserve(qsizetype(boxFields.size()));
            for (const ado::Field& field : boxFields)
                texts << ado::valueText(field.Value()).trimmed();
            rows.push_back(std::move(texts));
        }
        return rows.size();
    });
}
BENCHMARK(BM_Report_ReadRowsAsValues)->Unit(benchmark::kMillisecond);

// From the recordset open to the first page composed.
template <typename Rows>
void firstPageFromRecordset(benchmark::State& state, Rows rows) {
    // Both ways of supplying rows share this path: the callback returns either a reader or a
    // finished list, and the composer accepts both.
    report::ReportLayout layout;
    layout.top = facilityBand();
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from tblFacility"), &table().connection, ado::adOpenKeyset,
            ado::adLockOptimistic);
    for ([[maybe_unused]] auto _ : state) {
        // Getting the rows, composing and destroying the composer all fall inside the timed part;
        // opening the recordset does not.
        report::PageComposer composer(layout, rows(rs, layout.top), report::PageSetup{});
        composer.composeNextPage();
        benchmark::DoNotOptimize(composer.pageCount());
    }
}

// The composer owns the reader, which reads from the recordset as rows are asked for. The
// recordset outlives both, since the composer ends with each iteration.
void BM_Report_FirstPageRowsReadAsNeeded(benchmark::State& state) {
    firstPageFromRecordset(state, [](ado::Recordset& rs, const report::Band& band) {
        return std::make_unique<report::BandRowReader>(rs, band);
    });
}
BENCHMARK(BM_Report_FirstPageRowsReadAsNeeded)->Unit(benchmark::kMillisecond);

// All 10 000 rows are turned into text before the composer exists, though only the first page is
// composed from them.
void BM_Report_FirstPageAllRowsReadFirst(benchmark::State& state) {
    firstPageFromRecordset(state, [](ado::Recordset& rs, const report::Band& band) {
        return report::readBandRows(rs, band);
    });
}
BENCHMARK(BM_Report_FirstPageAllRowsReadFirst)->Unit(benchmark::kMillisecond);

}  // namespace
