#include "ado/read_ahead.h"

#include <sqlite3.h>

#include <QFile>
#include <chrono>

#include "ado/session.h"
#include "ado_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRows = 3000;  // a page each

const QStringList kScans{QStringLiteral("select rowid from a where rowid > ? order by rowid"),
                         QStringLiteral("select k from b where k > ? order by k")};

// Two tables of kRows pages, b read through its index on k; the cache starts empty.
class ReadAheadTest : public AdoFixture {
  protected:
    ReadAheadTest() {
        run(QStringLiteral("create table a(x)"));
        run(QStringLiteral("create table b(k, x)"));
        run(QStringLiteral("create index bk on b(k)"));
        run(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where "
                           "i < %1) insert into a select randomblob(3900) from n")
                .arg(kRows));
        run(QStringLiteral("insert into b select 'key ' || (rowid * 7 % %1), x from a").arg(kRows));
        connection.Close();
        connection.Open();
    }

    sqlite3* db() const { return connection.session()->db(); }

    // The pages a statement read from the file, not from the cache.
    int missesOf(const char* sql) {
        int missed = 0, highest = 0;
        sqlite3_db_status(db(), SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 1);
        sqlite3_exec(db(), sql, nullptr, nullptr, nullptr);
        sqlite3_db_status(db(), SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
        return missed;
    }

    // Reads ahead in slices of that length until it ends; the number of slices it took.
    static int readAll(ado::ReadAhead& ahead, std::chrono::nanoseconds slice) {
        int slices = 1;
        while (ahead.ReadFor(slice) && slices < 100000)
            ++slices;
        return slices;
    }
};

// The rows of the lists that read a and b, the pages of each through its own tree.
constexpr const char* kReadA = "select sum(length(x)) from a";
constexpr const char* kReadBByKey = "select count(*) from b where k > 'key 1' and k < 'key 5'";

TEST_F(ReadAheadTest, ListsThenReadEveryPageFromTheCache) {
    EXPECT_GT(missesOf("select count(*) from a where rowid < 50"), 0);  // a cold cache
    ado::ReadAhead ahead(connection, kScans);
    readAll(ahead, 1s);
    EXPECT_EQ(missesOf(kReadA), 0);
    EXPECT_EQ(missesOf(kReadBByKey), 0);
}

// Slices far shorter than a scan: each goes on after the last row the one before read, so the
// scans end, having read every row once.
TEST_F(ReadAheadTest, ShortSlicesResumeWhereTheLastEnded) {
    ado::ReadAhead ahead(connection, kScans);
    const int slices = readAll(ahead, 1ns);
    EXPECT_GT(slices, 10);
    EXPECT_LT(slices, 2 * kRows / 64 + 10);
    EXPECT_EQ(missesOf(kReadA), 0);
    EXPECT_EQ(missesOf(kReadBByKey), 0);
}

// Between slices the file is free: another program may write it, and the scan goes on.
TEST_F(ReadAheadTest, HoldsNoLockBetweenSlices) {
    ado::ReadAhead ahead(connection, kScans);
    ASSERT_TRUE(ahead.ReadFor(1ns));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(database.path()).constData(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "insert into a values (1)", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
    readAll(ahead, 1ns);
    EXPECT_EQ(missesOf(kReadBByKey), 0);
}

TEST_F(ReadAheadTest, StopsWhenTheCacheIsFull) {
    sqlite3_exec(db(), "pragma cache_size = -1024", nullptr, nullptr, nullptr);  // 256 pages
    ado::ReadAhead ahead(connection, kScans);
    readAll(ahead, 1ns);
    int missed = 0, highest = 0;
    sqlite3_db_status(db(), SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
    EXPECT_LT(missed, 400);  // not the 3 000 pages of a
}

TEST_F(ReadAheadTest, EndsWhenTheConnectionCloses) {
    ado::ReadAhead ahead(connection, kScans);
    ASSERT_TRUE(ahead.ReadFor(1ns));
    connection.Close();
    EXPECT_FALSE(ahead.ReadFor(1s));
    connection.Open();  // another file may be open now: the scans are not for it
    EXPECT_FALSE(ahead.ReadFor(1s));
    EXPECT_GT(missesOf(kReadA), 0);
}

TEST_F(ReadAheadTest, EndsOnAScanTheDatabaseRefuses) {
    ado::ReadAhead ahead(connection, {QStringLiteral("select rowid from gone where rowid > ?")});
    EXPECT_FALSE(ahead.ReadFor(1s));
}

}  // namespace
