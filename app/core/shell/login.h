#pragma once
// One log-in attempt against the staff table: the name is matched by the database's text
// comparison (any case), the password exactly. Success fills the session; a failure shows
// its box. A password still stored in the cipher's old format is replaced by a hash when
// it matches.

#include <QString>

namespace shell {

// True when the user may go on to the main window.
bool LogIn(const QString& userName, const QString& password);

}  // namespace shell
