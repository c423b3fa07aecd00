#pragma once
// The queries of the search window: one condition per search on the chosen field, joined to
// the current result, refreshed to the whole list or sorted by the field. Typed values enter
// the query only as literals written by the program's one quoting function (or as plain
// numbers against a Long field); field names are written as bracketed identifiers.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace search {

// The operators of the value box, in the order of the window's list; the first is the default.
const QStringList& OperatorList();
// The operators that join a search to the current result, each with a blank on both sides.
const QStringList& LogicalOperatorList();

// A field whose name holds "date" in any capitals is searched by a date range.
bool IsDateField(const QString& field);

// What the window's controls hold when a search runs.
struct SearchCondition {
    QString select;  // the query's opening, up to and including "from "
    QString table;
    QString field;
    QString value;   // as typed
    QString opcode;  // one of OperatorList, any capitals
    bool dateMode = false;
    QDate from, to;  // the date range, whole days
    QString extraFilter;
    bool negate = false;
};

// The data type (ADO type number) of a field of the searched table.
using FieldTypeProbe = std::function<int(const QString& field)>;

// The query of one search with its negation; nullopt for an operator outside the list. The
// probe runs only for the six comparisons.
std::optional<QString> BuildSearchQuery(const SearchCondition& condition,
                                        const FieldTypeProbe& fieldType);

// The query joined to the current result: the new query's condition added to the current
// query's with the logical operator; the new query itself when there is no current query.
QString JoinToCurrent(const QString& current, const QString& query, const QString& logicalOperator);

// The whole list again: the opening and table with the extra condition, whose leading "and"
// becomes "where".
QString RefreshQuery(const QString& select, const QString& table, const QString& extraFilter);

// The current result sorted by the field in the direction ("ASC" or "DESC").
QString SortQuery(const QString& current, const QString& field, const QString& direction);
// The direction a sort button's caption shows ("Order By Search Field ASC" gives "ASC").
QString SortDirection(const QString& caption);
// The caption after a sort: the direction word swapped.
QString NextSortCaption(const QString& caption);

// A field name as an SQL identifier: [name].
QString FieldIdentifier(const QString& field);

}  // namespace search
