#include "core/shell/privileges.h"

#include "core/shell/session.h"

namespace shell {

bool IsDenied(const QString& key) {
    const Session& s = session();
    if (s.CurrentUserName.toLower() == QLatin1String("root")) return false;
    return !s.CurrentPrivileges.contains(key, Qt::CaseSensitive);
}

}  // namespace shell
