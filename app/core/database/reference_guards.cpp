#include "core/database/reference_guards.h"

#include <QString>

#include "core/database/references.h"
#include "core/database/sql_statement.h"

namespace database {
namespace {

// One rule: before the event, a key that names no record is refused; Null names none.
void addGuard(sqlite3* db, const Reference& r, const QString& event, const QString& name,
              const QString& condition) {
    const QString field = QLatin1String(r.field);
    const QString missing =
        QStringLiteral("new.%1 is not null and not exists (select 1 from %2 where %3 = new.%1)")
            .arg(field, QLatin1String(r.target), QLatin1String(r.targetKey));
    const QString refusal =
        QStringLiteral(
            "The %1 no longer exists: it has been deleted meanwhile, perhaps by "
            "another user.")
            .arg(QLatin1String(r.record));
    ExecuteSql(db,
               QStringLiteral("create trigger reference_%1_%2_%3 before %4 on %1 when %5%6 "
                              "begin select raise(abort, '%7'); end")
                   .arg(QLatin1String(r.table), field, name, event, condition, missing, refusal));
}

}  // namespace

void AddReferenceGuards(sqlite3* db) {
    for (const Reference& r : kReferences) {
        const QString field = QLatin1String(r.field);
        addGuard(db, r, QStringLiteral("insert"), QStringLiteral("insert"), {});
        // A row that already named a missing record keeps that key through other changes.
        addGuard(db, r, QStringLiteral("update of ") + field, QStringLiteral("update"),
                 QStringLiteral("new.%1 is not old.%1 and ").arg(field));
    }
}

}  // namespace database
