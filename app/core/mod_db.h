#pragma once
// modDB: the program's one database connection and the query runner every window runs its
// SQL through. A database failure becomes a fixed dialogue: retry or give up when the
// database cannot be reached (giving up ends the program), a damaged file, a refused
// database password (ask for another and retry), a request refused by a lock (retry or give
// up), a read-only file, a full disk or a rule that gives its reason (the program goes on),
// anything else.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "runtime/error.h"

class QWidget;

namespace modDB {

using RecordsetPtr = std::shared_ptr<ado::Recordset>;

// The shared connection: created empty on first use; after CloseConnection the next use
// creates a fresh, unconfigured one.
ado::Connection& DbConnection();
// The full path of the database file, set once at start-up.
extern QString DataSource;
// The database password: empty at start, replaced when the user types one after the
// database refused the current one, kept for the rest of the run.
extern QString Password;
// The recordset the view fillers open their queries into.
extern RecordsetPtr SharedRecordset;

QString getDbPath();
QString ConnectionString();
// Configures and opens the shared connection; a failure is shown and the program goes on.
void OpenConnection();
// Closes and drops the shared connection; errors are ignored.
void CloseConnection();

// Opens the SQL into a new recordset in the variable (keyset cursor, optimistic locks, on
// the shared connection, which is opened first when it is closed). An action statement
// runs and leaves the recordset closed. True when the statement ran; false after a failure
// (the variable holds the unopened recordset) and when the connection is not configured
// (the variable is untouched). Options are Open's (adAsyncFetch reads rows as they are reached).
bool OpenRecordset(const QString& sql, RecordsetPtr& recordset,
                   int options = ado::adCmdUnspecified);
// Closes the recordset and drops it; a closed or absent one is no error.
void CloseRecordset(RecordsetPtr& recordset);

// Copies the first row into the text boxes: box i gets the trimmed text of the field named
// by the trimmed Tag of label i, "" for Null. Without a recordset
// the SQL is opened into SharedRecordset. The recordset is closed. False, with the boxes
// unchanged, when there is no row.
bool LoadRecordToControls(const QString& sql, const QList<QWidget*>& textBoxes,
                          const QList<QWidget*>& labels, RecordsetPtr recordset = nullptr);

// The box of a refused save: the duplicate-value message for a refused duplicate (focus then
// goes to the given box, the record's first field after its key); why, for a save that a lock,
// a read-only file, a full disk or a rule that gives its reason refused; otherwise the error.
void ShowSaveError(const rt::RuntimeError& error, QWidget* firstFieldBox);

// Ends the program at once after the database-location box. Tests install their own.
void setProgramEnd(std::function<void()> end);

}  // namespace modDB
