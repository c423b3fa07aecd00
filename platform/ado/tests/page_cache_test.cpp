#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "ado/page_cache.h"

namespace {

// A table of ≈ 2 MB, read back: how many of its pages the reserved cache holds at most.
int pagesHeldByTheReservedCache() {
    QTemporaryDir folder;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(folder.filePath(QStringLiteral("t.db"))).constData(), &db) !=
        SQLITE_OK)
        return -1;
    sqlite3_exec(db,
                 "create table t(x); with recursive n(i) as (select 1 union all select i + 1 "
                 "from n where i < 2000) insert into t select randomblob(1000) from n; "
                 "select sum(length(x)) from t",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    int current = 0, highest = 0;
    sqlite3_status(SQLITE_STATUS_PAGECACHE_USED, &current, &highest, 0);
    return highest;
}

// In a program of its own: the reservation must come before the engine's first connection.
TEST(PageCacheDeathTest, HoldsThePagesOfTheFirstConnection) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const bool largePages = ado::SystemOffersLargePages();
    EXPECT_EXIT(
        {
            ado::ReservePageCache();
            const int held = pagesHeldByTheReservedCache();
            std::exit(largePages ? (held > 400 ? 0 : 1) : (held == 0 ? 0 : 2));
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
