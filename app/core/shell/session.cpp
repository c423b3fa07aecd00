/*
 * Holds the session in a function-local static, created on first use and shared by reference.
 */
#include "core/shell/session.h"

#include <cmath>

#include "runtime/clock.h"

namespace shell {

Session& session() {
    static Session state;
    return state;
}

void ResetSession() {
    Session& s = session();
    s.LoginTime = rt::Now();
    s.CurrentUserName.clear();
    s.CurrentPrivileges.clear();
    s.SessionId.clear();
}

QString SessionIdFor(const QDateTime& moment, double fraction) {
    // 0.37 gives floor(3.7) + 1 = 4; 0.99 gives 10, so ids have 13 or 14 digits.
    const int drawn = int(std::floor(10 * fraction)) + 1;
    return moment.toString(QStringLiteral("yyMMddHHmmss")) + QString::number(drawn);
}

}  // namespace shell
