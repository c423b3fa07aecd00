/*
 * Sorts caught runtime errors by the SQLite result code they carry, and raises the data-access
 * errors by number with their standard text. The four tests share one path: a pointer cast to
 * ProviderError, which gives null for another error type instead of throwing, then a look at its
 * engine code. Two of them compare the whole extended code to tell one rule from another; the
 * other two keep only its low byte, the primary code.
 */
#include "ado/errors.h"

#include <sqlite3.h>

#include <cerrno>

#include <QHash>

namespace ado {

bool isDuplicateRefusal(const rt::RuntimeError& error) {
    const auto* provider = dynamic_cast<const ProviderError*>(&error);
    // Needs the extended code: a bare SQLITE_CONSTRAINT (19) does not say which rule refused and
    // gives false here.
    return provider && (provider->engineCode() == SQLITE_CONSTRAINT_UNIQUE ||
                        provider->engineCode() == SQLITE_CONSTRAINT_PRIMARYKEY);
}

bool isRefusedWrite(const rt::RuntimeError& error) {
    const auto* provider = dynamic_cast<const ProviderError*>(&error);
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    return provider && (provider->engineCode() & 0xFF) == SQLITE_CONSTRAINT;
}

bool isStatedRefusal(const rt::RuntimeError& error) {
    const auto* provider = dynamic_cast<const ProviderError*>(&error);
    // SQLite gives this code when a trigger calls RAISE, whose message the trigger itself
    // supplies.
    return provider && provider->engineCode() == SQLITE_CONSTRAINT_TRIGGER;
}

Blocked blockedBy(const rt::RuntimeError& error) {
    const auto* provider = dynamic_cast<const ProviderError*>(&error);
    if (!provider) return Blocked::None;
    // Masking lets variants such as SQLITE_BUSY_SNAPSHOT (517, low byte 5) reach the SQLITE_BUSY
    // case.
    switch (provider->engineCode() & 0xFF) {
        case SQLITE_CANTOPEN:
            // A file system mounted read-only refuses the journal a write needs; the engine
            // tells only that it could not open it.
            return provider->systemError() == EROFS ? Blocked::ReadOnly : Blocked::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Blocked::Locked;
        case SQLITE_READONLY:
            return Blocked::ReadOnly;
        case SQLITE_FULL:
            return Blocked::DiskFull;
        default:
            return Blocked::None;
    }
}

void raise(int32_t number) {
    // Built once, on the first call.
    static const QHash<int32_t, QString> descriptions = {
        {err::WrongArguments,
         QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                        "conflict with one another.")},
        {err::NoCurrentRecord,
         QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                        "Requested operation requires a current record.")},
        {err::NotUpdatable,
         QStringLiteral("Current Recordset does not support updating. This may be a limitation "
                        "of the provider, or of the selected locktype.")},
        {err::ItemNotFound,
         QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                        "name or ordinal.")},
        {err::DataConversion,
         QStringLiteral("Application uses a value of the wrong type for the current operation.")},
        {err::ClosedObject, QStringLiteral("Operation is not allowed when the object is closed.")},
        {err::OpenObject, QStringLiteral("Operation is not allowed when the object is open.")},
        {err::ConnectionUnusable,
         QStringLiteral("The connection cannot be used to perform this operation. It is either "
                        "closed or invalid in this context.")},
    };
    // A number without an entry, such as err::Unspecified, is raised with an empty description.
    rt::raise(number, descriptions.value(number));
}

}  // namespace ado
