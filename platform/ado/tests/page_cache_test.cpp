#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "ado/page_cache.h"

namespace {

// A table of ≈ 24 MB, more than a page pool of the first lists' size would hold, read twice
// by a connection whose cache may hold 64 MB: the pages the second read missed.
int pagesMissedOnReadingAgain() {
    QTemporaryDir folder;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(folder.filePath(QStringLiteral("t.db"))).constData(), &db) !=
        SQLITE_OK)
        return -1;
    const char* read = "select sum(length(x)) from t";
    sqlite3_exec(db,
                 "pragma cache_size = -65536; create table t(x); with recursive n(i) as (select 1 "
                 "union all select i + 1 from n where i < 6000) insert into t select "
                 "randomblob(4000) from n",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, read, nullptr, nullptr, nullptr);
    int missed = 0, highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 1);
    sqlite3_exec(db, read, nullptr, nullptr, nullptr);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
    sqlite3_close(db);
    return missed;
}

// In a program of its own: the cache's memory is chosen before the engine's first connection.
TEST(PageCacheDeathTest, HoldsAsManyPagesAsTheConnectionAllows) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ado::ReservePageCache();
            std::exit(pagesMissedOnReadingAgain());
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
