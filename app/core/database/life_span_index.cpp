#include "core/database/life_span_index.h"

#include <QString>

#include "core/database/sql_statement.h"

namespace database {

// The condition is the one the due check and the life-span list write, so the engine takes
// the index for both; a Null share or percentage is past nothing, in the index as in them.
void AddLifeSpanIndex(sqlite3* db) {
    ExecuteSql(db, QStringLiteral("create index ixMaintainanceBeyondLifeSpan on tblMaintainance "
                                  "(Maintainance_Id) where current_life_span_utilised > "
                                  "Percentage"));
}

}  // namespace database
