// Opening a 100 000-row, 6-column query into a Recordset and reading every value, against
// a raw sqlite3_step loop (reading C values, and reading the same Qt values) and against
// QSqlQuery over the same file, in the same run. Beside them, a column's kept texts looked up
// by the program's text key and by Qt's.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <vector>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/field_value.h"
#include "ado/recordset.h"
#include "ado/value_text.h"
#include "runtime/text_key.h"
#include "support/taking_turns.h"

namespace {

constexpr int kRows = 100000;
const char* const kQuery = "select * from tblBench";

// A database file with one table of the schema's kinds of columns.
class BenchDatabase {
  public:
    BenchDatabase() {
        sqlite3* db = nullptr;
        sqlite3_open(path().toUtf8().constData(), &db);
        sqlite3_exec(
            db,
            "create table tblBench (id INTEGER PRIMARY KEY, name VARCHAR(50), place VARCHAR(50),"
            " amount DOUBLE, due DATETIME, visits INTEGER);"
            "begin;",
            nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "insert into tblBench values (?, ?, ?, ?, ?, ?)", -1, &insert,
                           nullptr);
        for (int i = 1; i <= kRows; ++i) {
            const QByteArray name = "Facility number " + QByteArray::number(i);
            const QByteArray place =
                "Building " + QByteArray::number(i % 40) + ", floor " + QByteArray::number(i % 7);
            const QByteArray due =
                QByteArray("2011-03-") + QByteArray::number(10 + i % 18) + " 09:30:00";
            sqlite3_bind_int64(insert, 1, i);
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, place.constData(), int(place.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, i * 1.25);
            sqlite3_bind_text(insert, 5, due.constData(), int(due.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 6, i % 365);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    QString path() const { return dir_.filePath(QStringLiteral("bench.mdb")); }

  private:
    QTemporaryDir dir_;
};

BenchDatabase& database() {
    static BenchDatabase db;
    return db;
}

// Opens the query into a Recordset and walks it, reading every value or none.
void walkRecordset(benchmark::State& state, bool readValues) {
    ado::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=") + database().path());
    connection.Open();
    for ([[maybe_unused]] auto _ : state) {
        ado::Recordset rs;
        rs.Open(QString::fromLatin1(kQuery), &connection, ado::adOpenKeyset, ado::adLockOptimistic);
        const ado::Fields fields = rs.Fields();
        const int n = readValues ? fields.Count() : 0;
        for (; !rs.EOF_(); rs.MoveNext()) {
            for (int j = 0; j < n; ++j)
                benchmark::DoNotOptimize(fields.Item(j).Value());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Recordset(benchmark::State& state) {
    walkRecordset(state, true);
}

// The same walk without reading the values: opening and the cursor alone.
void BM_RecordsetMoveOnly(benchmark::State& state) {
    walkRecordset(state, false);
}

// Each value read with the C accessor of its storage class: no copy, no conversion.
void BM_RawStep(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database().path().toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    for ([[maybe_unused]] auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &s, nullptr);
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int j = 0; j < n; ++j) {
                switch (sqlite3_column_type(s, j)) {
                    case SQLITE_INTEGER:
                        benchmark::DoNotOptimize(sqlite3_column_int64(s, j));
                        break;
                    case SQLITE_FLOAT:
                        benchmark::DoNotOptimize(sqlite3_column_double(s, j));
                        break;
                    default:
                        benchmark::DoNotOptimize(sqlite3_column_text(s, j));
                        benchmark::DoNotOptimize(sqlite3_column_bytes(s, j));
                }
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Each value read into the value the program works with (a QString, a QDateTime for the
// date column) by the data layer's own conversions: the recordset's work without its rows.
void BM_RawStepQtValues(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database().path().toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const int types[] = {ado::adInteger, ado::adVarWChar, ado::adVarWChar,
                         ado::adDouble,  ado::adDate,     ado::adInteger};
    for ([[maybe_unused]] auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int j = 0; j < 6; ++j) {
                switch (sqlite3_column_type(s, j)) {
                    case SQLITE_INTEGER:
                        benchmark::DoNotOptimize(QVariant(sqlite3_column_int64(s, j)));
                        break;
                    case SQLITE_FLOAT:
                        benchmark::DoNotOptimize(QVariant(sqlite3_column_double(s, j)));
                        break;
                    default:
                        benchmark::DoNotOptimize(ado::detail::presentText(
                            QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, j)),
                                           sqlite3_column_bytes(s, j)),
                            types[j]));
                }
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_QSqlQuery(benchmark::State& state) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(database().path());
        db.open();
        for ([[maybe_unused]] auto _ : state) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QString::fromLatin1(kQuery));
            while (query.next())
                for (int j = 0; j < 6; ++j)
                    benchmark::DoNotOptimize(query.value(j));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The texts of a date column as a list shows them: 10 000 rows over some thousands of stored
// moments (a site's facilities have about 4 400 last maintenance moments), each row's text
// read once.
void BM_DateColumnTexts(benchmark::State& state) {
    constexpr int kDateRows = 10000;
    const int moments = int(state.range(0));
    std::vector<QByteArray> stored;
    stored.reserve(kDateRows);
    for (int i = 0; i < kDateRows; ++i) {
        const int moment = int((i * 7919LL) % moments);
        stored.push_back(QDateTime(QDate(2024, 1, 1).addDays(moment / 4), QTime(8 + moment % 4, 0))
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             .toLatin1());
    }
    for ([[maybe_unused]] auto _ : state)
        for (const QByteArray& s : stored)
            benchmark::DoNotOptimize(ado::storedDateText(s));
    state.SetItemsProcessed(state.iterations() * kDateRows);
}

// A column of few values (a list's type or place) as its kept texts are looked up: 2 000 rows
// over five short texts, by the caches' own key and by Qt's key of bytes.
const std::vector<QByteArray>& fewValuesColumn() {
    static const std::vector<QByteArray> rows = [] {
        const char* const values[] = {"Daily", "Weekly", "Monthly", "Yearly", "As Required"};
        constexpr int kColumnRows = 2000;
        std::vector<QByteArray> column;
        column.reserve(kColumnRows);
        for (int i = 0; i < kColumnRows; ++i)
            column.emplace_back(values[(i * 7) % 5]);
        return column;
    }();
    return rows;
}

template <typename Key, typename MakeKey>
void lookUpKeptTexts(benchmark::State& state, const MakeKey& keyOver) {
    QHash<Key, QString> kept;
    for (const QByteArray& value : fewValuesColumn())
        kept.insert(keyOver(value), QString::fromUtf8(value));
    for ([[maybe_unused]] auto _ : state)
        for (const QByteArray& value : fewValuesColumn())
            benchmark::DoNotOptimize(kept.constFind(keyOver(value)));
    state.SetItemsProcessed(state.iterations() * int64_t(fewValuesColumn().size()));
}

void BM_KeptTextsByTextKey(benchmark::State& state) {
    lookUpKeptTexts<rt::BytesKey>(state, [](const QByteArray& v) { return rt::BytesKey::over(v); });
}

void BM_KeptTextsByQtKey(benchmark::State& state) {
    lookUpKeptTexts<QByteArray>(
        state, [](const QByteArray& v) { return QByteArray::fromRawData(v.data(), v.size()); });
}

// The reads compared are repeated, taking turns with one another, and their medians compared:
// the machine's speed changes in the course of a run, and a change between one read and the
// other would otherwise decide their ratio.
constexpr int kTurns = 5;
BENCHMARK(BM_RawStep)->Unit(benchmark::kMillisecond)->Repetitions(kTurns);
BENCHMARK(BM_RawStepQtValues)->Unit(benchmark::kMillisecond)->Repetitions(kTurns);
BENCHMARK(BM_Recordset)->Unit(benchmark::kMillisecond)->Repetitions(kTurns);
BENCHMARK(BM_RecordsetMoveOnly)->Unit(benchmark::kMillisecond)->Repetitions(kTurns);
BENCHMARK(BM_QSqlQuery)->Unit(benchmark::kMillisecond)->Repetitions(kTurns);
BENCHMARK(BM_DateColumnTexts)
    ->ArgName("moments")
    ->Arg(4000)
    ->Arg(4400)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeptTextsByTextKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeptTextsByQtKey)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runTakingTurns(argc, argv);
}
