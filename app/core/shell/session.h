#pragma once
// Who is logged in: the program's one session, written by the log-in and ResetSession and
// read by the privilege test and the main window's status bar. Nothing clears it at log-out;
// the next log-in attempt starts with ResetSession.

#include <QDateTime>
#include <QString>

namespace shell {

struct Session {
    QString CurrentUserName;    // as typed at log-in
    QString CurrentPrivileges;  // permitted menu captions, each followed by CR LF
    QDateTime LoginTime;        // of the last attempt, replaced by the moment of success
    QString SessionId;          // "yymmddhhmmss" of the log-in moment, then 1 to 10
};

Session& session();

// LoginTime = now; the texts emptied.
void ResetSession();

// The session id of a log-in at that moment with the drawn fraction (0 <= fraction < 1).
QString SessionIdFor(const QDateTime& moment, double fraction);

}  // namespace shell
