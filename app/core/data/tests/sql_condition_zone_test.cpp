// Date conditions in a time zone whose clock change skips midnight (America/Santiago,
// Asia/Beirut, America/Havana): CTest runs this program once in each, with TZ set. A date of
// such a day compares from its midnight, as the dates of that day are stored.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "core/data/sql_condition.h"

namespace core {
namespace {

TEST(DateConditionInTheZone, ADayWithoutMidnightIsComparedFromItsMidnight) {
    int days = 0;
    for (QDate day(2027, 1, 1); day.year() <= 2028; day = day.addDays(1)) {
        if (QDateTime(day, QTime(0, 0), QTimeZone::systemTimeZone()).isValid()) continue;
        ++days;
        const QString midnight = day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
        EXPECT_EQ(
            SqlCondition::between(QStringLiteral("d"), day, day.addDays(1)).sql().toStdString(),
            QStringLiteral("([d] between '%1' and '%2 00:00:00')")
                .arg(midnight, day.addDays(1).toString(Qt::ISODate))
                .toStdString());
        // The search window's "from" moment: the day at midnight, as it builds it.
        EXPECT_EQ(SqlCondition::compare(QStringLiteral("d"), Comparison::GreaterOrEqual,
                                        QDateTime(day, QTime(0, 0)))
                      .sql()
                      .toStdString(),
                  QStringLiteral("([d]>='%1')").arg(midnight).toStdString());
    }
    EXPECT_GT(days, 0) << "TZ=" << qgetenv("TZ").constData() << " skips no midnight";
}

}  // namespace
}  // namespace core
