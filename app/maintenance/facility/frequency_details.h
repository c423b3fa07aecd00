#pragma once
// The rule rows of a frequency type in tblFreqDetail, written whole or not at all.

#include <QList>
#include <QString>
#include <QVariant>

namespace maintenance {

// A row of tblFreqDetail: the rule text, its start and its next due date (a date or a date
// text; null for a rule without one, stored as Null).
struct RuleRow {
    QString detail;
    QVariant start;
    QVariant nextDue;
};

// Adds the rows, in order, to the frequency type. True when all of them were written; a
// refused query has been reported by the query runner and a refused row raises the
// database's error, and then none is written.
bool SaveFrequencyDetails(qint64 frequencyId, const QList<RuleRow>& rows);

// Replaces every rule row of the frequency type by the given rows, in one step: a failure
// leaves the stored rules as they were.
bool RebuildFrequencyDetails(qint64 frequencyId, const QList<RuleRow>& rows);

}  // namespace maintenance
