#pragma once
// The privilege test of the menu: a menu caption is permitted when the session's privileges
// text holds it (case-sensitive substring) or the user is "root" in any case.

#include <QString>

namespace shell {

// "root" in any case: the built-in user, who holds every privilege.
bool IsRootUser(const QString& userName);
// Whether the user of that name with that privileges text holds the menu caption.
bool Holds(const QString& userName, const QString& privileges, const QString& key);
// Whether the session does not hold the caption.
bool IsDenied(const QString& key);
// Whether the session may not open the window, whoever opens it: a window is permitted by
// the caption of the menu item that opens it. A window no menu item opens is denied.
bool IsWindowDenied(const QString& window);

}  // namespace shell
