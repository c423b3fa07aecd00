#include "core/data/sql_condition.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

#include "core/sql_text.h"

namespace core {
namespace {

QLatin1String operatorOf(Comparison comparison) {
    switch (comparison) {
        case Comparison::Equal:
            return QLatin1String("=");
        case Comparison::NotEqual:
            return QLatin1String("<>");
        case Comparison::Greater:
            return QLatin1String(">");
        case Comparison::GreaterOrEqual:
            return QLatin1String(">=");
        case Comparison::Less:
            return QLatin1String("<");
        case Comparison::LessOrEqual:
            return QLatin1String("<=");
    }
    return QLatin1String("=");
}

const QString kStoredDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A date and time of day as the database stores them: as given, not as a moment of the time
// zone, where a midnight that a clock change skips does not exist.
QString storedText(QDate date, QTime time) {
    return QDateTime(date, time, QTimeZone::utc()).toString(kStoredDateTime);
}

}  // namespace

QString SqlIdentifier(const QString& name) {
    if (!name.contains(QLatin1Char(']'))) return QLatin1Char('[') + name + QLatin1Char(']');
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString SqlLiteral(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return value.toString();
        case QMetaType::Double:
        case QMetaType::Float: {
            const double number = value.toDouble();
            if (std::isfinite(number)) return QString::number(number, 'g', 17);
            return QStringLiteral("NULL");
        }
        case QMetaType::QDate:
            return SqlQuote(storedText(value.toDate(), QTime(0, 0)));
        case QMetaType::QDateTime:
            return SqlQuote(storedText(value.toDateTime().date(), value.toDateTime().time()));
        default:
            if (value.isNull()) return QStringLiteral("NULL");
            return SqlQuote(value.toString());
    }
}

SqlCondition SqlCondition::compare(const QString& field, Comparison comparison,
                                   const QVariant& value) {
    return SqlCondition(QLatin1Char('(') + SqlIdentifier(field) + operatorOf(comparison) +
                        SqlLiteral(value) + QLatin1Char(')'));
}

SqlCondition SqlCondition::beginsWith(const QString& field, const QString& text) {
    return SqlCondition(QStringLiteral("(substr(") + SqlIdentifier(field) +
                        QStringLiteral(", 1, ") + QString::number(SqlLength(text)) +
                        QStringLiteral(") = ") + SqlQuote(text) +
                        QStringLiteral(" collate nocase)"));
}

SqlCondition SqlCondition::contains(const QString& field, const QString& text) {
    return SqlCondition(QLatin1Char('(') + SqlIdentifier(field) + QStringLiteral(" like ") +
                        SqlQuote(QLatin1Char('%') + text + QLatin1Char('%')) + QLatin1Char(')'));
}

SqlCondition SqlCondition::between(const QString& field, const QVariant& from, const QVariant& to) {
    return SqlCondition(QLatin1Char('(') + SqlIdentifier(field) + QStringLiteral(" between ") +
                        SqlLiteral(from) + QStringLiteral(" and ") + SqlLiteral(to) +
                        QLatin1Char(')'));
}

SqlCondition SqlCondition::negated() const {
    if (isEmpty()) return {};
    return SqlCondition(QStringLiteral("(not ") + sql_ + QLatin1Char(')'));
}

SqlCondition SqlCondition::joined(Junction junction, const SqlCondition& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    switch (junction) {
        case Junction::And:
            return SqlCondition(QLatin1Char('(') + sql_ + QStringLiteral(" and ") + other.sql_ +
                                QLatin1Char(')'));
        case Junction::Or:
            return SqlCondition(QLatin1Char('(') + sql_ + QStringLiteral(" or ") + other.sql_ +
                                QLatin1Char(')'));
        case Junction::Xor:
            // The database has no XOR: one of two truth values and not both is their inequality.
            return SqlCondition(QLatin1Char('(') + sql_ + QStringLiteral(" <> ") + other.sql_ +
                                QLatin1Char(')'));
    }
    return *this;
}

QString SqlCondition::whereClause() const {
    return isEmpty() ? QString() : QStringLiteral(" where ") + sql_;
}

}  // namespace core
