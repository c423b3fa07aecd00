#include "core/shell/privileges.h"

#include "core/shell/menu_targets.h"
#include "core/shell/menu_tree.h"
#include "core/shell/session.h"

namespace shell {

bool IsDenied(const QString& key) {
    const Session& s = session();
    if (s.CurrentUserName.toLower() == QLatin1String("root")) return false;
    return !s.CurrentPrivileges.contains(key, Qt::CaseSensitive);
}

bool IsWindowDenied(const QString& window) {
    for (const MenuArray& items : MenuTree::standard().MenuArrays)
        for (const MenuEntry& item : items) {
            const MenuTarget target = MenuTargetOf(item.key());
            if (target.kind == MenuTarget::ShowWindow && target.window == window)
                return IsDenied(item.key());
        }
    return true;
}

}  // namespace shell
