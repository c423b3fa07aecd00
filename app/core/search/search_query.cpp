#include "search/search_query.h"

#include <QRegularExpression>

#include "core/sql_text.h"

namespace search {

namespace {

const QLatin1String kWhere("where");

// A typed value that reads as a plain number goes unquoted against a Long field.
bool isPlainNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(text).hasMatch();
}

std::optional<QString> comparisonOperator(const QString& opcode) {
    static const std::pair<QLatin1String, QLatin1String> operators[] = {
        {QLatin1String("equal to"), QLatin1String("=")},
        {QLatin1String("not equal to"), QLatin1String("<>")},
        {QLatin1String("greater than"), QLatin1String(">")},
        {QLatin1String("greater than or equal to"), QLatin1String(">=")},
        {QLatin1String("less than"), QLatin1String("<")},
        {QLatin1String("less than or equal to"), QLatin1String("<=")},
    };
    for (const auto& [name, op] : operators)
        if (opcode == name) return QString(op);
    return std::nullopt;
}

// The stored form of a date and time: text that compares in time order.
QString dateLiteral(const QDate& date, const char* timeOfDay) {
    return core::SqlQuote(date.toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(timeOfDay));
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

bool IsDateField(const QString& field) {
    return field.contains(QLatin1String("date"), Qt::CaseInsensitive);
}

QString FieldIdentifier(const QString& field) {
    if (!field.contains(QLatin1Char(']'))) return QLatin1Char('[') + field + QLatin1Char(']');
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::optional<QString> BuildSearchQuery(const SearchCondition& c, const FieldTypeProbe& fieldType) {
    const QString head = c.select + c.table;
    const QString field = FieldIdentifier(c.field);
    QString query;
    if (c.dateMode) {
        query = head + QLatin1String(" where ") + field + QLatin1String(" between ") +
                dateLiteral(c.from, "00:00:00") + QLatin1String(" and ") +
                dateLiteral(c.to, "23:59:59") + c.extraFilter;
    } else {
        const QString opcode = c.opcode.toLower();
        if (opcode == QLatin1String("begins with")) {
            // The leftmost characters of the field, as many as the value has, without case.
            query = head + QLatin1String(" where  substr(") + field + QLatin1String(", 1, ") +
                    QString::number(c.value.size()) + QLatin1String(") = ") +
                    core::SqlQuote(c.value) + QLatin1String(" collate nocase") + c.extraFilter;
        } else if (opcode == QLatin1String("contains")) {
            query = head + QLatin1String(" where ") + field + QLatin1String(" like ") +
                    core::SqlQuote(QLatin1Char('%') + c.value + QLatin1Char('%')) + c.extraFilter;
        } else if (const auto op = comparisonOperator(opcode)) {
            const bool unquoted = fieldType(c.field) == 3 && isPlainNumber(c.value);
            query = head + QLatin1String(" where ") + field + *op +
                    (unquoted ? c.value.trimmed() : core::SqlQuote(c.value)) + c.extraFilter;
        } else {
            return std::nullopt;
        }
    }
    if (c.negate) query.replace(kWhere, QLatin1String(" where not "));
    return query;
}

QString JoinToCurrent(const QString& current, const QString& query,
                      const QString& logicalOperator) {
    const qsizetype at = query.indexOf(kWhere);
    if (current.trimmed().isEmpty() || at < 0) return query;
    const QString condition = query.mid(at + kWhere.size());
    const qsizetype currentWhere = current.indexOf(kWhere);
    if (currentWhere < 0) return current + QLatin1String(" where ") + condition;
    if (logicalOperator.trimmed().compare(QLatin1String("XOR"), Qt::CaseInsensitive) == 0) {
        // The database has no XOR: one of two truth values and not both is their inequality.
        return current.left(currentWhere) + QLatin1String("where ((") +
               current.mid(currentWhere + kWhere.size()) + QLatin1String(") <> (") + condition +
               QLatin1String("))");
    }
    return current + logicalOperator + condition;
}

QString RefreshQuery(const QString& select, const QString& table, const QString& extraFilter) {
    QString filter = extraFilter;
    const qsizetype at = filter.indexOf(QLatin1String("and"));
    if (at >= 0) filter.replace(at, 3, QLatin1String(" where "));
    return select + table + filter;
}

QString SortQuery(const QString& current, const QString& field, const QString& direction) {
    return current + QLatin1String(" order by  ") + FieldIdentifier(field) + QLatin1Char(' ') +
           direction;
}

QString SortDirection(const QString& caption) {
    return caption.right(4).trimmed();
}

QString NextSortCaption(const QString& caption) {
    QString next = caption;
    if (SortDirection(caption) != QLatin1String("ASC"))
        next.replace(QLatin1String("DESC"), QLatin1String("ASC"));
    else
        next.replace(QLatin1String("ASC"), QLatin1String("DESC"));
    return next;
}

}  // namespace search
