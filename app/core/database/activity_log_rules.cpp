#include "core/database/activity_log_rules.h"

#include <QString>

#include "core/database/sql_statement.h"

namespace database {
namespace {

// Before the event, an entry of a facility naming an activity that exists under another
// facility is refused; a missing facility or activity is the reference guards' to refuse.
void addGuard(sqlite3* db, const QString& name, const QString& event, const QString& condition) {
    ExecuteSql(db, QStringLiteral(
                       "create trigger activity_log_%1 before %2 on tblMaintainanceLog when %3"
                       "exists (select 1 from tblFacility where Facility_Id = new.facility_id) and "
                       "exists (select 1 from tblMaintainance where Maintainance_Id = "
                       "new.maintainance_id and Facility_Id <> new.facility_id) begin select "
                       "raise(abort, 'The maintenance activity of this log entry belongs to "
                       "another facility.'); end")
                       .arg(name, event, condition));
}

}  // namespace

void AddActivityLogRules(sqlite3* db) {
    addGuard(db, QStringLiteral("insert"), QStringLiteral("insert"), {});
    // An entry that already named another facility's activity keeps it through other changes.
    addGuard(db, QStringLiteral("update"), QStringLiteral("update of facility_id, maintainance_id"),
             QStringLiteral("(new.facility_id is not old.facility_id or new.maintainance_id is "
                            "not old.maintainance_id) and "));
    ExecuteSql(db, QStringLiteral("create trigger activity_log_delete after delete on "
                                  "tblMaintainance begin delete from tblMaintainanceLog where "
                                  "maintainance_id = old.Maintainance_Id; end"));
}

}  // namespace database
