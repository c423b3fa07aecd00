/*
 * Checks a typed name and password against the staff table and fills the session on success. LogIn
 * clears the session, fetches the row and leaves the decision to checkRow; errors raised on the
 * way end up in its catch block, which shows them and refuses the log-in.
 */
#include "core/shell/login.h"

#include "core/mod_db.h"
#include "core/shell/login_password.h"
#include "core/shell/session.h"
#include "core/sql_text.h"
#include "forms/msgbox.h"
#include "runtime/clock.h"
#include "runtime/convert.h"
#include "runtime/random.h"

namespace shell {
namespace {

constexpr int32_t kInvalidUseOfNull = 94;

// A Null field becomes an empty string, which MatchPassword rejects.
QString text(const modDB::RecordsetPtr& rs, const QString& field) {
    return rs->Fields()[field].Value().toString();
}

bool checkRow(modDB::RecordsetPtr& rs, const QString& userName, const QString& password) {
    if (!rs) rt::raise(rt::err::ObjectVariableNotSet);
    // BOF on a freshly opened recordset means that no row has this user name.
    if (rs->BOF()) return false;
    const PasswordMatch match = MatchPassword(text(rs, QStringLiteral("password")), password);
    if (match == PasswordMatch::No) return false;

    Session& s = session();
    s.CurrentUserName = userName;
    s.LoginTime = rt::Now();
    const QVariant privileges = rs->Fields()[QStringLiteral("priviledges")].Value();
    // Raised by hand because toString would turn Null into an empty privilege text; LogIn then
    // reports error 94.
    if (privileges.isNull()) rt::raise(kInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    s.CurrentPrivileges = privileges.toString();
    s.SessionId = SessionIdFor(s.LoginTime, rt::Rnd());

    // The typed password is at hand only now, so an old-format entry is replaced during the log-in
    // that proved it.
    if (match == PasswordMatch::Legacy) {
        rs->Fields()[QStringLiteral("password")] = HashPassword(password);
        rs->Update();
    }
    return true;
}

}  // namespace

bool LogIn(const QString& userName, const QString& password) {
    ResetSession();
    modDB::RecordsetPtr rs;
    try {
        modDB::OpenRecordset(
            QStringLiteral("select title || ' ' || last_name || ' ' || first_name as full_name,"
                           "password,staff_id,priviledges from tblStaff where user_name=") +
                core::SqlQuote(userName),
            rs);
        const bool accepted = checkRow(rs, userName, password);
        // Closed before the message box, so the recordset is not held open while the user reads
        // it.
        modDB::CloseRecordset(rs);
        if (!accepted)
            forms::MsgBox(QStringLiteral("The user name or password may not be valid!\n"
                                         "Please Verify! (Password Is Case Sensitive)"),
                          forms::vbInformation);
        return accepted;
    } catch (const rt::RuntimeError& e) {
        modDB::CloseRecordset(rs);
        forms::MsgBox(QStringLiteral("An Unhandled Exception Occured!\nTechnical info: ") +
                          e.description() + rt::Str(e.number()),
                      forms::vbInformation);
        return false;
    }
}

}  // namespace shell
