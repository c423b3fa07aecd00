#pragma once
// The rows the due list shows: the rules whose next due date lies strictly between two
// moments. The due check asks the same question before it opens the list, so that the list
// opens only when it has rows to show.

#include <QDateTime>
#include <QString>

namespace due {

// Dates enter the query text in the database's own "YYYY-MM-DD HH:MM:SS" form.
QString dueListSql(const QDateTime& from, const QDateTime& to);

}  // namespace due
