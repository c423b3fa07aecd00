#pragma once
// The condition of a query built from parts and written as SQL once: comparisons of a field
// with a value, negated, joined by AND, OR or XOR. Field names are written as identifiers and
// values as literals (text and dates through the one quoting function, numbers as numbers),
// each part in brackets, so a typed value can neither change the query's shape nor be changed
// by a later step.

#include <QString>
#include <QVariant>

namespace core {

enum class Comparison { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
enum class Junction { And, Or, Xor };

class SqlCondition {
  public:
    SqlCondition() = default;  // none: every row

    // The field compared with the value: a number as it is, text and dates quoted.
    static SqlCondition compare(const QString& field, Comparison comparison, const QVariant& value);
    // The leftmost characters of the field, as many as the text has, equal the text in any
    // capitals.
    static SqlCondition beginsWith(const QString& field, const QString& text);
    // The field holds the text anywhere (LIKE '%text%'; % and _ typed in the text keep their
    // LIKE meaning).
    static SqlCondition contains(const QString& field, const QString& text);
    // The field lies between the two values, both included.
    static SqlCondition between(const QString& field, const QVariant& from, const QVariant& to);

    // True where this condition is not (none stays none).
    SqlCondition negated() const;
    // Both conditions joined; with none on one side, the other one.
    SqlCondition joined(Junction junction, const SqlCondition& other) const;

    bool isEmpty() const { return sql_.isEmpty(); }
    // The condition as SQL, in brackets; "" for none.
    QString sql() const { return sql_; }
    // " where " and the condition; "" for none.
    QString whereClause() const;

    bool operator==(const SqlCondition& other) const = default;

  private:
    explicit SqlCondition(QString sql) : sql_(std::move(sql)) {}
    QString sql_;
};

// A field or column name as an SQL identifier: [name].
QString SqlIdentifier(const QString& name);
// A value as an SQL literal: numbers as they are, dates in the stored form, text quoted.
QString SqlLiteral(const QVariant& value);

}  // namespace core
