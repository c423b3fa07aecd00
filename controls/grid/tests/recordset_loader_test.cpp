// Filling the grid from recordsets over small SQLite files.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "fake_view.h"
#include "grid/model/recordset_loader.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

using testing::GridFixture;

// Fills a grid model from queries over a small SQLite database and checks the columns, rows and
// messages that result. Each test gets a new database file in its own temporary directory, written
// through the raw SQLite interface and then opened again through the connection under test. A test
// opens a recordset on that connection, passes it to FillGridFromQuery and reads the outcome back
// from the model, the recorded events and the recorded message boxes. The last argument of the
// fill decides whether the columns are rebuilt from the fields or kept.
class RecordsetLoaderTest : public ::testing::Test {
  protected:
    RecordsetLoaderTest() {
        // SQLite takes no notice of the extension; the file is an ordinary SQLite database.
        const QString path = dir.filePath(QStringLiteral("fixture.mdb"));
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // Row 1 has a value in each field, row 2 has nulls and a percentage above 100, and row 3
        // has a TAB inside its name. The declared types matter as well as the values, since the
        // tests expect column types that differ by declaration.
        const char* schema =
            "create table stock (id INTEGER, name TEXT, notes LONGTEXT, price DOUBLE, "
            "  photo BLOB, due DATETIME, active BOOLEAN, Percentage INTEGER, qty SMALLINT);"
            "insert into stock values (1, 'bolt', 'long text', 2.5, x'00', "
            "  '2011-03-09 00:00:00', -1, 40, 7);"
            "insert into stock values (2, 'nut', null, null, null, null, 0, 150, null);"
            "insert into stock values (3, 'a' || char(9) || 'b', 'x', 1, null, "
            "  '2011-03-10 14:30:00', 0, 5, 1);"
            "create table empty (id INTEGER, CURRENT_LIFE_SPAN_UTILISED DOUBLE, "
            "  percentage_used DOUBLE);"
            "create table shifts (id INTEGER, starts DATETIME);"
            "insert into shifts values (1, '1899-12-30 14:30:00');"
            "insert into shifts values (2, '2011-03-10 14:30:00');";
        EXPECT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        // The raw handle is closed before the connection opens the same file, so only one of them
        // holds it at a time.
        sqlite3_close(db);
        connection.setConnectionString(QStringLiteral("Data Source=") + path);
        connection.Open();
    }

    // The recordset is given the address of the fixture's connection, so it must not outlive the
    // fixture.
    std::unique_ptr<ado::Recordset> open(const QString& sql) {
        auto rs = std::make_unique<ado::Recordset>();
        rs->Open(sql, &connection, ado::adOpenKeyset, ado::adLockReadOnly);
        return rs;
    }

    // The order of these members matters: dir is built from tempDir's path, and the connection,
    // declared later, is destroyed before the directory is removed.
    QTemporaryDir tempDir;
    QDir dir{tempDir.path()};
    ado::Connection connection;
    GridFixture f;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(RecordsetLoaderTest, BuildsTypedColumnsAndSkipsMemoAndOle) {
    auto rs = open(QStringLiteral("select * from stock order by id"));
    EXPECT_TRUE(FillGridFromQuery(f.model, rs.get(), true).asItWas());
    QStringList headings;
    for (const GridColumn& c : f.model.columns())
        headings << c.Heading;
    // Nine fields give seven columns: notes (LONGTEXT) and photo (BLOB) are left out, so later
    // columns move up and active, the seventh field, is column 4.
    EXPECT_EQ(headings, (QStringList{"id", "name", "price", "due", "active", "Percentage", "qty"}));
    std::vector<int> types;
    for (const GridColumn& c : f.model.columns())
        types.push_back(c.DataType);
    // Percentage is declared INTEGER like id, yet becomes a progress bar because of its name; the
    // SMALLINT qty becomes a text column.
    EXPECT_EQ(types, (std::vector<int>{lgNumeric, lgString, lgNumeric, lgDate, lgBoolean,
                                       lgProgressBar, lgString}));
    EXPECT_EQ(f.model.column(4).Alignment, lgAlignCenterCenter);
    EXPECT_EQ(f.model.column(5).Alignment, lgAlignLeftCenter);
    EXPECT_EQ(f.model.Rows(), 3);
    // One event for each of the three rows added.
    EXPECT_EQ(f.events.count("RowCountChanged"), 3);
    // The fill leaves redraw off, so a caller that wants the grid painted has to turn it on again.
    EXPECT_FALSE(f.model.redrawSetting());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RecordsetLoaderTest, RowsHoldOneFieldPerCell) {
    auto rs = open(QStringLiteral("select * from stock order by id"));
    EXPECT_TRUE(FillGridFromQuery(f.model, rs.get(), true).asItWas());
    EXPECT_EQ(f.column(1), (QStringList{"bolt", "nut", QStringLiteral("a\tb")}));
    EXPECT_EQ(f.column(2), (QStringList{"2.5", "", "1"}));  // Null leaves the cell empty
    EXPECT_EQ(f.column(6), (QStringList{"7", "", "1"}));  // the field after the TAB keeps its place
    EXPECT_TRUE(f.model.CellChecked(0, 4));
    EXPECT_FALSE(f.model.CellChecked(1, 4));
    // The stored 150 is limited to 100.
    EXPECT_EQ(f.model.CellProgressValue(1, 5), 100);
    // 2.5 + 1 = 3.5; the null price of row 2 adds nothing.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(2), 3.5);
    EXPECT_FALSE(f.model.RowChecked(0));
    EXPECT_FALSE(f.model.RowAdded(0));
}

// A time without a date (its date part the zero date) shows as the time alone.
TEST_F(RecordsetLoaderTest, ATimeOfDayAloneShowsNoDate) {
    auto rs = open(QStringLiteral("select starts from shifts order by id"));
    EXPECT_TRUE(FillGridFromQuery(f.model, rs.get(), true).asItWas());
    const QStringList texts = f.column(0);
    ASSERT_EQ(texts.size(), 2);
    // Looking for "99" too catches a date written with a two-digit year.
    EXPECT_FALSE(texts[0].contains(QStringLiteral("1899")) ||
                 texts[0].contains(QStringLiteral("99")))
        << texts[0].toStdString();
    // Both records hold 14:30, so the full text must end in a space and the time-only text,
    // whatever the date format.
    EXPECT_TRUE(texts[1].endsWith(QLatin1Char(' ') + texts[0]))
        << texts[0].toStdString() << " | " << texts[1].toStdString();
}

TEST_F(RecordsetLoaderTest, ProgressNamesMatchInAnyCaseButOnlyWhole) {
    auto rs = open(QStringLiteral("select * from empty"));
    EXPECT_TRUE(FillGridFromQuery(f.model, rs.get(), true).asItWas());
    ASSERT_EQ(f.model.Cols(), 3);
    // The upper-case name counts as a progress name, while percentage_used, which only begins with
    // one, stays numeric.
    EXPECT_EQ(f.model.column(1).DataType, lgProgressBar);
    EXPECT_EQ(f.model.column(2).DataType, lgNumeric);
    EXPECT_EQ(f.model.Rows(), 0);
}

TEST_F(RecordsetLoaderTest, KeepsColumnsWhenAskedAndDropsSurplusFields) {
    f.fill({{"First", lgString}, {"Second", lgString}}, {"old\trow"});
    auto rs = open(QStringLiteral("select name, id, price from stock order by id"));
    // Three fields meet two kept columns: name and id fill them by position, price is dropped, and
    // the old row is replaced.
    EXPECT_TRUE(FillGridFromQuery(f.model, rs.get(), false).asItWas());
    EXPECT_EQ(f.model.Cols(), 2);
    EXPECT_EQ(f.column(0), (QStringList{"bolt", "nut", QStringLiteral("a\tb")}));
    EXPECT_EQ(f.column(1), (QStringList{"1", "2", "3"}));
    auto empty = open(QStringLiteral("select * from empty"));
    // A recordset without records still clears the rows of the previous fill.
    EXPECT_TRUE(FillGridFromQuery(f.model, empty.get(), false).asItWas());
    EXPECT_EQ(f.model.Cols(), 2);
    EXPECT_EQ(f.model.Rows(), 0);
}

TEST_F(RecordsetLoaderTest, RecordsetStaysOnItsRecord) {
    auto rs = open(QStringLiteral("select * from stock order by id"));
    rs->MoveNext();
    EXPECT_TRUE(FillGridFromQuery(f.model, rs.get(), true).asItWas());
    // The fill started with the recordset on id 2 and must leave it there, so a caller can go on
    // from its own position.
    EXPECT_EQ(rs->Fields().Item(0).Value().toInt(), 2);
}

TEST_F(RecordsetLoaderTest, NoRecordsetClearsTheRowsSilently) {
    f.fill({{"A", lgString}}, {"x"});
    EXPECT_TRUE(FillGridFromQuery(f.model, nullptr, true).asItWas());
    // With the last argument true the columns go as well as the rows; with false, below, only the
    // rows go.
    EXPECT_EQ(f.model.Cols(), 0);
    EXPECT_EQ(f.model.Rows(), 0);
    f.fill({{"A", lgString}}, {"x"});
    EXPECT_TRUE(FillGridFromQuery(f.model, nullptr, false).asItWas());
    EXPECT_EQ(f.model.Cols(), 1);
    EXPECT_EQ(f.model.Rows(), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RecordsetLoaderTest, OtherFailuresShowTheirDescription) {
    // This recordset was never opened, so reading it fails; the failure is shown in one message
    // box and the call still returns normally.
    ado::Recordset closed;
    EXPECT_TRUE(FillGridFromQuery(f.model, &closed, true).asItWas());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(boxes.shown()[0].prompt.isEmpty());
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Kestrova Common Controls"));
    EXPECT_EQ(boxes.shown()[0].style, 0);
}

}  // namespace
}  // namespace grid
