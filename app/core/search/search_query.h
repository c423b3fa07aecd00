#pragma once
// The queries of the search window, built from parts: the caller's list (its opening, source
// and the filter it keeps, such as one facility's activities), the condition of each search on
// the chosen field, negated or joined to the current result, and the sort.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/data/sql_condition.h"

namespace search {

// The operators of the value box, in the order of the window's list; the first is the default.
const QStringList& OperatorList();
// The operators that join a search to the current result, each with a blank on both sides.
const QStringList& LogicalOperatorList();
// The junction of a logical operator's text (any capitals and blanks); AND for any other.
core::Junction JunctionOf(const QString& logicalOperator);

// A field whose name holds "date" in any capitals is searched by a date range.
bool IsDateField(const QString& field);

// The list a search narrows: "select <columns> from <source>" and the filter the list keeps.
struct ListQuery {
    QString columns = QStringLiteral("*");
    QString source;
    core::SqlCondition filter;

    // The opening of every query, up to and including "from ".
    QString opening() const;
    QString sql() const { return sql(opening(), source, filter); }
    // The query of an opening and source narrowed by the condition, sorted by the field when
    // one is given.
    static QString sql(const QString& opening, const QString& source,
                       const core::SqlCondition& condition, const QString& sortField = {},
                       const QString& direction = {});
};

// What the window's controls hold when a search runs.
struct SearchInputs {
    QString field;
    QString value;   // as typed
    QString opcode;  // one of OperatorList, any capitals
    bool dateMode = false;
    QDate from, to;  // the date range, whole days
    bool negate = false;
};

// The data type (ADO type number) of a field of the searched table.
using FieldTypeProbe = std::function<int(const QString& field)>;

// The condition of one search, negated when asked; nullopt for an operator outside the list.
// The probe runs only for the six comparisons: a value that reads as a number is compared as
// a number with a Long field, everything else as text.
std::optional<core::SqlCondition> BuildSearchCondition(const SearchInputs& inputs,
                                                       const FieldTypeProbe& fieldType);

// The direction a sort button's caption shows ("Order By Search Field ASC" gives "ASC").
QString SortDirection(const QString& caption);
// The caption after a sort: the direction word swapped.
QString NextSortCaption(const QString& caption);

}  // namespace search
