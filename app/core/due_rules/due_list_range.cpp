/*
 * Builds the due list's query by pasting both moments, quoted and to the second, into strict
 * comparisons that leave out the bounds themselves.
 */
#include "core/due_rules/due_list_range.h"

namespace due {
namespace {

QString moment(const QDateTime& value) {
    return QLatin1Char('\'') + value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QLatin1Char('\'');
}

}  // namespace

QString dueListSql(const QDateTime& from, const QDateTime& to) {
    return QStringLiteral("select * from  qryMaintFreqDetail where (nextdue_date) > ") +
           moment(from) + QStringLiteral(" and (nextdue_date) < ") + moment(to);
}

}  // namespace due
