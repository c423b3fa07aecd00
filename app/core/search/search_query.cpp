/*
 * Turns the search window's inputs into conditions and query text without touching its controls or
 * a database. BuildSearchCondition chooses a date range, a text match or a comparison, and needs
 * the caller's probe only for the last; ListQuery::sql then puts opening, source, where clause and
 * sort together. The caption functions read and swap the sort direction held in the button's own
 * text.
 */
#include "search/search_query.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace search {

namespace {

using core::Comparison;
using core::SqlCondition;

// A typed value that reads as a plain number: compared as a number with a Long field.
std::optional<QVariant> plainNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool whole = false;
    // Whole numbers are tried first so that large ones keep all their digits. A value such as
    // "5.5", or one too large for 64 bits, goes on to the double below.
    const qlonglong n = QLocale::c().toLongLong(text.trimmed(), &whole);
    if (whole) return QVariant(n);
    bool ok = false;
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return QVariant(d);
}

// Matches exactly against lower-case names, so the caller must lower the opcode first.
std::optional<Comparison> comparisonOf(const QString& opcode) {
    static const std::pair<QLatin1String, Comparison> comparisons[] = {
        {QLatin1String("equal to"), Comparison::Equal},
        {QLatin1String("not equal to"), Comparison::NotEqual},
        {QLatin1String("greater than"), Comparison::Greater},
        {QLatin1String("greater than or equal to"), Comparison::GreaterOrEqual},
        {QLatin1String("less than"), Comparison::Less},
        {QLatin1String("less than or equal to"), Comparison::LessOrEqual},
    };
    for (const auto& [name, comparison] : comparisons)
        if (opcode == name) return comparison;
    return std::nullopt;
}

}  // namespace

const QStringList& OperatorList() {
    static const QStringList list = {
        QStringLiteral("Begins With"),  QStringLiteral("Contains"),
        QStringLiteral("Equal to"),     QStringLiteral("Not equal to"),
        QStringLiteral("Greater than"), QStringLiteral("Greater than Or equal to"),
        QStringLiteral("Less than"),    QStringLiteral("Less than or equal to")};
    return list;
}

const QStringList& LogicalOperatorList() {
    static const QStringList list = {QStringLiteral(" AND "), QStringLiteral(" OR "),
                                     QStringLiteral(" XOR ")};
    return list;
}

core::Junction JunctionOf(const QString& logicalOperator) {
    const QString word = logicalOperator.trimmed();
    if (word.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0) return core::Junction::Or;
    if (word.compare(QLatin1String("XOR"), Qt::CaseInsensitive) == 0) return core::Junction::Xor;
    return core::Junction::And;
}

bool IsDateField(const QString& field) {
    return field.contains(QLatin1String("date"), Qt::CaseInsensitive);
}

QString ListQuery::opening() const {
    return QStringLiteral("select ") + columns + QStringLiteral(" from ");
}

QString ListQuery::sql(const QString& opening, const QString& source,
                       const core::SqlCondition& condition, const QString& sortField,
                       const QString& direction) {
    // No blank is added between opening and source, so the opening must end in one, as
    // ListQuery::opening does.
    QString text = opening + source + condition.whereClause();
    // The direction text itself never enters the query: anything other than exactly "DESC" sorts
    // ascending.
    if (!sortField.isEmpty())
        text +=
            QStringLiteral(" order by ") + core::SqlIdentifier(sortField) + QLatin1Char(' ') +
            (direction == QLatin1String("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    return text;
}

std::optional<SqlCondition> BuildSearchCondition(const SearchInputs& in,
                                                 const FieldTypeProbe& fieldType) {
    SqlCondition condition;
    if (in.dateMode) {
        // Ending at 23:59:59 keeps the last day whole: with an end date of 14 March, a row stamped
        // 17:30:00 that day is still found.
        condition = SqlCondition::between(in.field, QDateTime(in.from, QTime(0, 0)),
                                          QDateTime(in.to, QTime(23, 59, 59)));
    } else {
        const QString opcode = in.opcode.toLower();
        if (opcode == QLatin1String("begins with")) {
            condition = SqlCondition::beginsWith(in.field, in.value);
        } else if (opcode == QLatin1String("contains")) {
            condition = SqlCondition::contains(in.field, in.value);
        } else if (const auto comparison = comparisonOf(opcode)) {
            std::optional<QVariant> number;
            // Type 3 is ADO's adInteger, a Long. For such a field " 12 " becomes the number 12,
            // while "1 or 1=1" fails the pattern and is compared as text.
            if (fieldType(in.field) == 3) number = plainNumber(in.value);
            condition =
                SqlCondition::compare(in.field, *comparison, number ? *number : QVariant(in.value));
        } else {
            return std::nullopt;
        }
    }
    return in.negate ? condition.negated() : condition;
}

QString SortDirection(const QString& caption) {
    // Four characters hold either "DESC" or a blank and "ASC"; trimming leaves the bare word. The
    // caption must therefore end in its direction.
    return caption.right(4).trimmed();
}

// The replacement changes each match in the caption, so its other words must not contain ASC or
// DESC in capitals. A caption with neither word comes back unchanged.
QString NextSortCaption(const QString& caption) {
    QString next = caption;
    if (SortDirection(caption) != QLatin1String("ASC"))
        next.replace(QLatin1String("DESC"), QLatin1String("ASC"));
    else
        next.replace(QLatin1String("ASC"), QLatin1String("DESC"));
    return next;
}

}  // namespace search
