/*
 * Answers privilege questions from the shared session: a window is traced to the menu item that
 * opens it, and that item's key is tested.
 */
#include "core/shell/privileges.h"

#include "core/shell/menu_targets.h"
#include "core/shell/menu_tree.h"
#include "core/shell/session.h"

namespace shell {

bool IsRootUser(const QString& userName) {
    return userName.toLower() == QLatin1String("root");
}

bool Holds(const QString& userName, const QString& privileges, const QString& key) {
    return IsRootUser(userName) || privileges.contains(key, Qt::CaseSensitive);
}

bool IsDenied(const QString& key) {
    const Session& s = session();
    return !Holds(s.CurrentUserName, s.CurrentPrivileges, key);
}

bool IsWindowDenied(const QString& window) {
    // Searches a fresh standard tree, so the state of mainMenu() has no influence; the first
    // matching item decides.
    for (const MenuArray& items : MenuTree::standard().MenuArrays)
        for (const MenuEntry& item : items) {
            const MenuTarget target = MenuTargetOf(item.key());
            if (target.kind == MenuTarget::ShowWindow && target.window == window)
                return IsDenied(item.key());
        }
    // Reached without any privilege test, so root is refused too.
    return true;
}

}  // namespace shell
