#pragma once
// A database file as an earlier version of the program left it: the layout of that version,
// and that version recorded.

#include <gtest/gtest.h>

#include "sqlite_file.h"

namespace database::test {

// Versions 0 (files made before the version was recorded) and 1 have the layout schema.sql
// makes, without the rules later versions add; version 2 adds the reference guards, version 3
// the rules of the maintenance log, version 4 the index of the activities past their life span.
inline void makeEarlierVersion(SqliteFile& file, int version) {
    const QString laterRules = version < 2   ? QStringLiteral("'%'")
                               : version < 3 ? QStringLiteral("'activity_log_%'")
                                             : QString();
    if (!laterRules.isEmpty()) {
        for (const QString& trigger :
             file.rows(QStringLiteral(
                           "select name from sqlite_schema where type = 'trigger' and name like ") +
                       laterRules)) {
            ASSERT_EQ(file.run(QStringLiteral("drop trigger \"%1\"").arg(trigger)).code, SQLITE_OK);
        }
    }
    if (version < 4) {
        ASSERT_EQ(file.run(QStringLiteral("drop index ixMaintainanceBeyondLifeSpan")).code,
                  SQLITE_OK);
    }
    ASSERT_EQ(file.run(QStringLiteral("pragma user_version = %1").arg(version)).code, SQLITE_OK);
}

}  // namespace database::test
