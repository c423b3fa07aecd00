#pragma once
// The privilege test of the menu: a menu caption is permitted when the session's privileges
// text holds it (case-sensitive substring) or the user is "root" in any case.

#include <QString>

namespace shell {

bool IsDenied(const QString& key);
// Whether the session may not open the window, whoever opens it: a window is permitted by
// the caption of the menu item that opens it. A window no menu item opens is denied.
bool IsWindowDenied(const QString& window);

}  // namespace shell
