#pragma once
// The privilege test of the menu: a menu caption is permitted when the session's privileges
// text holds it (case-sensitive substring) or the user is "root" in any case.

#include <QString>

namespace shell {

bool IsDenied(const QString& key);

}  // namespace shell
