// Loading 100 000 rows x 6 columns from SQLite, side by side in one run: FillGridFromQuery
// against a QSqlQueryModel that fetches every row, shown in a QTableView. A program of its own:
// beside the sorts' grids of a million rows, which stay for the program's life, either side's
// repetition took up to twice as long depending on which of them ran before it.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "grid/ledger_grid.h"

namespace {

constexpr int kLoadRows = 100000;

class Fixture {
  public:
    Fixture() {
        path_ = dir_.filePath(QStringLiteral("bench.mdb"));
        sqlite3* db = nullptr;
        sqlite3_open(path_.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "create table items (id INTEGER, name TEXT, price DOUBLE, due DATETIME, "
                     "active BOOLEAN, note TEXT); begin;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "insert into items values (?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
        QRandomGenerator random(7);
        for (int i = 0; i < kLoadRows; ++i) {
            const QByteArray name = "item " + QByteArray::number(random.bounded(100000));
            const QByteArray due = "2011-03-" + QByteArray::number(10 + i % 18) + " 00:00:00";
            sqlite3_bind_int(insert, 1, i);
            sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 3, random.bounded(1000.0));
            sqlite3_bind_text(insert, 4, due.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 5, i % 2 ? -1 : 0);
            sqlite3_bind_text(insert, 6, "checked by the night shift", -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "commit;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const QString& path() const { return path_; }

  private:
    QTemporaryDir tempDir_;
    QDir dir_{tempDir_.path()};
    QString path_;
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

const QString kQuery = QStringLiteral("select * from items");

void BM_Load_FillGridFromQuery(benchmark::State& state) {
    ado::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=") + fixture().path());
    connection.Open();
    grid::LedgerGrid ledger;
    ledger.resize(800, 600);
    for ([[maybe_unused]] auto _ : state) {
        ado::Recordset rs;
        rs.Open(kQuery, &connection, ado::adOpenKeyset, ado::adLockReadOnly);
        ledger.FillGridFromQuery(&rs, true);
        benchmark::DoNotOptimize(ledger.Rows());
    }
    state.counters["rows"] = ledger.Rows();
}
// Each fill is measured five times over and the medians compared: a fill takes a quarter of a
// second, long enough for the machine's speed to change under one side of the pair.
constexpr int kFillRepetitions = 5;
BENCHMARK(BM_Load_FillGridFromQuery)
    ->Iterations(5)
    ->Repetitions(kFillRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_Load_QSqlQueryModel(benchmark::State& state) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(fixture().path());
        db.open();
        QTableView view;
        view.resize(800, 600);
        int rows = 0;
        for ([[maybe_unused]] auto _ : state) {
            QSqlQueryModel model;
            model.setQuery(QSqlQuery(kQuery, db));
            while (model.canFetchMore())
                model.fetchMore();
            view.setModel(&model);
            rows = model.rowCount();
            view.setModel(nullptr);
        }
        state.counters["rows"] = rows;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}
BENCHMARK(BM_Load_QSqlQueryModel)
    ->Iterations(5)
    ->Repetitions(kFillRepetitions)
    ->Unit(benchmark::kMillisecond);

}  // namespace
