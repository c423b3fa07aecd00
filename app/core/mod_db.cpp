/*
 * Holds one lazily created connection and runs SQL through it, turning a failure into a dialogue
 * with the user. OpenRecordset loops: it opens the connection if needed, then the query, and hands
 * an error to handleFailure, whose helpers show the boxes and answer Retry or GiveUp. A newly
 * typed password changes the shared Password and the connection string, so the next turn of the
 * loop logs in with it. The connection string has to be set, normally by OpenConnection, before
 * OpenRecordset does anything.
 */
#include "core/mod_db.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <cstdlib>

#include "activex/extender.h"
#include "activex/text_box.h"
#include "ado/enums.h"
#include "ado/errors.h"
#include "ado/value_text.h"
#include "forms/msgbox.h"
#include "runtime/convert.h"

namespace modDB {

QString DataSource;
QString Password;
RecordsetPtr SharedRecordset;

namespace {

// Owned here; the rest of the program borrows it through DbConnection().
std::unique_ptr<ado::Connection> connection;

// The default is _Exit, which ends the process without running destructors or exit handlers.
// Keeping the function in a local static means it exists on first use, whatever the order in which
// other globals are initialised.
std::function<void()>& programEnd() {
    static std::function<void()> end = [] { std::_Exit(EXIT_FAILURE); };
    return end;
}

// A connection-string value that holds a ";" or starts with a quote is quoted.
QString connectionValue(const QString& value) {
    // A plain value passes unchanged. Otherwise inner double quotes are doubled and the whole is
    // wrapped: a;b"c becomes "a;b""c", so the semicolon does not end the value early.
    if (!value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('"')) &&
        !value.startsWith(QLatin1Char('\'')))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString technicalInfo(const rt::RuntimeError& e) {
    return QStringLiteral("Technical Info: ") + e.description() + QString::number(e.number());
}

enum class Next { Retry, GiveUp };

// "Severe Error": Retry tries again; Cancel asks about the database location and ends the
// program.
Next cannotConnect(const rt::RuntimeError& e) {
    const int answer = forms::MsgBox(
        QStringLiteral("The Application Could Not Connect To The Database!\n"
                       "Make Sure The Database Location Has Been Identified,\n"
                       "The Network Is Available And The DB Location Path And File Is Valid.\n") +
            technicalInfo(e),
        forms::vbCritical + forms::vbRetryCancel, QStringLiteral("Severe Error"));
    if (answer == forms::vbRetry) return Next::Retry;
    // The path is fixed below the program folder, so nothing can be reset for the next run.
    const int location =
        forms::MsgBox(QStringLiteral("Database Location: ") + getDbPath() +
                          QStringLiteral("\nThe Database Location Could Not Be Accessed.\n"
                                         "If The Network Is Not Available Choose No(Recommended)\n"
                                         "If The Path Or DB File Is Not Valid Choose Yes"),
                      forms::vbInformation + forms::vbYesNo);
    if (location == forms::vbYes) DataSource = QStringLiteral(" ");
    // Returns only when an installed replacement does; callers then see GiveUp and stop their
    // loop.
    programEnd()();
    return Next::GiveUp;
}

Next damagedFile() {
    forms::MsgBox(QStringLiteral("The database has been corrupted, this could be caused by a power "
                                 "failure!\nProceeding to repair the database."),
                  forms::vbCritical, QStringLiteral("Repair"));
    forms::MsgBox(QStringLiteral("Database could not be repaired!\nYou are advised to roll back to "
                                 "the latest backup file."),
                  forms::vbInformation, QStringLiteral("Repaired"));
    return Next::GiveUp;
}

// Asks for another database password; with one, the connection is opened again with it.
Next passwordRefused() {
    // Refusing to type a password, or cancelling the entry box, gives up and leaves the stored
    // password as it was.
    if (forms::MsgBox(QStringLiteral("The Current Database Password Is Not valid!\n"
                                     "Do You Want To Specify A Password?"),
                      forms::vbInformation + forms::vbYesNo) != forms::vbYes)
        return Next::GiveUp;
    const auto typed = forms::PasswordBox(QStringLiteral("Enter A Password"));
    if (!typed) return Next::GiveUp;
    Password = *typed;
    ado::Connection& db = DbConnection();
    // Closed first because OpenRecordset opens the connection only when it is not open: the retry
    // must log in again with the new string.
    if (db.State() == ado::adStateOpen) db.Close();
    db.setConnectionString(ConnectionString());
    return Next::Retry;
}

Next otherFailure(const rt::RuntimeError& e) {
    forms::MsgBox(QStringLiteral("Unhandled Exception!\n") + technicalInfo(e), forms::vbExclamation,
                  QStringLiteral("Failed To Access Database"));
    forms::Beep();
    return Next::GiveUp;
}

// Why the database refused a request on a file it reached, in the user's words; empty for
// any other failure.
QString refusalText(const rt::RuntimeError& e) {
    switch (ado::blockedBy(e)) {
        case ado::Blocked::Locked:
            return QStringLiteral(
                "The database is locked by another program.\n"
                "Nothing was changed; try again once it has finished.");
        case ado::Blocked::ReadOnly:
            return QStringLiteral(
                "The database can only be read: the file or its folder is "
                "read-only.\nNothing was changed.");
        case ado::Blocked::DiskFull:
            return QStringLiteral(
                "The disk that holds the database is full.\n"
                "Nothing was changed; free some space and try again.");
        case ado::Blocked::None:
            break;
    }
    // Reached when no lock, read-only file or full disk is to blame: a rule that states its own
    // reason supplies the text. An empty result tells the caller to classify the failure another
    // way.
    if (ado::isStatedRefusal(e)) return e.description() + QStringLiteral("\nNothing was changed.");
    return {};
}

// A refused request keeps the program and its windows: a lock may be waited out (Retry).
Next refused(const rt::RuntimeError& e, const QString& text) {
    // A lock is the one cause offered a Retry here; the other refusals get a plain notice and give
    // up.
    if (ado::blockedBy(e) == ado::Blocked::Locked)
        return forms::MsgBox(text, forms::vbExclamation + forms::vbRetryCancel) == forms::vbRetry
                   ? Next::Retry
                   : Next::GiveUp;
    forms::MsgBox(text, forms::vbExclamation);
    return Next::GiveUp;
}

// Sorts a failure by its number and passes back the answer of the dialogue it chose. Retry makes
// OpenRecordset run the same statement again, so it may be returned only when a further attempt
// makes sense.
Next handleFailure(const rt::RuntimeError& e) {
    switch (e.number()) {
        case ado::err::Unspecified:
            // This number is shared by several causes, so the order matters: a refusal with a
            // known reason first, then a refused write, and what remains counts as a lost
            // connection, the branch that can end the program.
            if (const QString text = refusalText(e); !text.isEmpty()) return refused(e, text);
            // A refused write is no connection failure: retrying cannot help it.
            return ado::isRefusedWrite(e) ? otherFailure(e) : cannotConnect(e);
        case ado::err::NoSuchTable:
            return cannotConnect(e);
        case ado::err::DamagedFile:
            return damagedFile();
        // Given up without a message, unlike the other numbers.
        case ado::err::ObjectNotSet:
        case ado::err::ClosedObject:
            return Next::GiveUp;
        case ado::err::PasswordRefused:
            return passwordRefused();
        default:
            return otherFailure(e);
    }
}

// A box's text: a text box's, a line edit's, a text edit's plain text, or the widget's text
// property.
void setBoxText(QWidget* box, const QString& text) {
    // The typed boxes are tried before the property search, which takes "Text" ahead of "text". A
    // widget that matches nothing is left unchanged.
    if (auto* element = qobject_cast<ax::TextBox*>(box)) return element->setText(text);
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->setText(text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->setPlainText(text);
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->setPlainText(text);
    for (const char* name : {"Text", "text"}) {
        if (box->metaObject()->indexOfProperty(name) >= 0) {
            box->setProperty(name, text);
            return;
        }
    }
}

}  // namespace

ado::Connection& DbConnection() {
    if (!connection) connection = std::make_unique<ado::Connection>();
    return *connection;
}

QString getDbPath() {
    return DataSource;
}

QString ConnectionString() {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
           connectionValue(getDbPath()) +
           QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database Password=") +
           connectionValue(Password);
}

void OpenConnection() {
    ado::Connection& db = DbConnection();
    // An open connection is closed before it gets its new string. After an error the connection
    // object stays in place, and the next OpenRecordset tries to open it again.
    try {
        if (db.State() == ado::adStateOpen) db.Close();
        db.setConnectionString(ConnectionString());
        db.Open();
    } catch (const rt::RuntimeError& e) {
        forms::MsgBox(e.description() + rt::Str(e.number()));
    }
}

void CloseConnection() {
    if (connection && connection->State() == ado::adStateOpen) connection->Close();
    // References obtained earlier from DbConnection() dangle after this; ask for the connection
    // again instead of keeping one.
    connection.reset();
}

bool OpenRecordset(const QString& sql, RecordsetPtr& recordset, int options) {
    ado::Connection& db = DbConnection();
    // An empty string means OpenConnection has not configured this connection, for example after
    // CloseConnection. No dialogue is shown for it.
    if (db.ConnectionString().isEmpty()) return false;
    auto fresh = std::make_shared<ado::Recordset>();
    fresh->setCursorLocation(ado::adUseServer);
    fresh->setCursorType(ado::adOpenKeyset);
    fresh->setLockType(ado::adLockOptimistic);
    recordset = fresh;
    // Runs until the statement succeeds or the dialogue gives up. The state is tested on each turn
    // because a failed login or a new password leaves the connection closed.
    for (;;) {
        try {
            if (db.State() != ado::adStateOpen) db.Open();
            fresh->setActiveConnection(&db);
            fresh->Open(sql, nullptr, ado::adOpenUnspecified, ado::adLockUnspecified, options);
            return true;
        } catch (const rt::RuntimeError& e) {
            if (handleFailure(e) == Next::GiveUp) return false;
        }
    }
}

void CloseRecordset(RecordsetPtr& recordset) {
    if (recordset && recordset->State() == ado::adStateOpen) recordset->Close();
    recordset.reset();
}

bool LoadRecordToControls(const QString& sql, const QList<QWidget*>& textBoxes,
                          const QList<QWidget*>& labels, RecordsetPtr recordset) {
    // Refers either to the parameter, which is the caller's pointer copied, or to the global.
    // Closing at the end therefore closes a passed recordset but does not clear the caller's own
    // pointer, while SharedRecordset itself becomes null.
    RecordsetPtr& rs = recordset ? recordset : SharedRecordset;
    if (!recordset) OpenRecordset(sql, SharedRecordset);
    // Still null when the connection is not configured and SharedRecordset held nothing before.
    if (!rs) rt::raise(rt::err::ObjectVariableNotSet);
    if (rs->RecordCount() == 0) {
        CloseRecordset(rs);
        return false;
    }
    // Pairs by position and stops at the shorter list: five boxes with three labels fill the first
    // three. A null on either side skips that pair.
    for (qsizetype i = 0; i < textBoxes.size() && i < labels.size(); ++i) {
        if (!labels[i] || !textBoxes[i]) continue;
        const QString field = rt::Trim(ax::Extender(labels[i]).Tag());
        setBoxText(textBoxes[i], rt::Trim(ado::valueText(rs->Fields().Item(field).Value())));
    }
    CloseRecordset(rs);
    return true;
}

void ShowSaveError(const rt::RuntimeError& error, QWidget* firstFieldBox) {
    // Tested before the general refusals, so that a duplicate gets its own wording and moves the
    // focus to the box to correct.
    if (ado::isDuplicateRefusal(error)) {
        forms::MsgBox(QStringLiteral("Duplicate Value, Already Exist,Please Distinguish ."),
                      forms::vbExclamation);
        if (firstFieldBox) firstFieldBox->setFocus();
        return;
    }
    if (const QString text = refusalText(error); !text.isEmpty()) {
        forms::MsgBox(text, forms::vbExclamation);
        return;
    }
    forms::MsgBox(QStringLiteral("An UnResolved Error Occured With Err Number -") +
                      QString::number(error.number()) + QStringLiteral(": Description -") +
                      error.description(),
                  forms::vbExclamation);
}

// Replaces the ending for the rest of the process. It must not be empty, since cannotConnect calls
// it unconditionally.
void setProgramEnd(std::function<void()> end) {
    programEnd() = std::move(end);
}

}  // namespace modDB
