// Dates written for display through the compiled regional forms, against QLocale's own
// writing in every locale Qt knows.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

#include "ado/date_time_text.h"

namespace {

QString longTime(const QLocale& locale, QTime time) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return locale.toString(time, format.trimmed());
}

// The general writing: the short date, then the long time without its zone name; the time
// alone for the zero date.
QString writtenByQLocale(const QLocale& locale, QDate date, QTime time) {
    if (date == QDate(1899, 12, 30)) return longTime(locale, time);
    QString text = locale.toString(date, QLocale::ShortFormat);
    if (time != QTime(0, 0)) text += QLatin1Char(' ') + longTime(locale, time);
    return text;
}

TEST(DateTimeText, WritesWhatQLocaleWritesInEveryLocale) {
    QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales << QLocale::system() << QLocale::c();
    QRandomGenerator random(3);
    for (const QLocale& locale : locales) {
        const ado::detail::DateTimeTextFormat format(locale);
        for (int i = 0; i < 12; ++i) {
            const QDate date = QDate(1, 1, 1).addDays(random.bounded(3652058));
            const QTime times[] = {QTime(0, 0), QTime(random.bounded(24), 0),
                                   QTime::fromMSecsSinceStartOfDay(random.bounded(86400000))};
            const QTime time = times[i % 3];
            ASSERT_EQ(format.text(date, time), writtenByQLocale(locale, date, time))
                << locale.name().toStdString() << ' ' << date.toString(Qt::ISODate).toStdString()
                << ' ' << time.toString(Qt::ISODateWithMs).toStdString();
        }
        for (const QDate& date : {QDate(-44, 3, 15), QDate(12000, 1, 1), QDate()})
            ASSERT_EQ(format.text(date, QTime(12, 30)),
                      writtenByQLocale(locale, date, QTime(12, 30)));
    }
}

// A value without a date part has the zero date: it shows its time alone, midnight included.
TEST(DateTimeText, TimeWithoutADateIsTheTimeAlone) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        const ado::detail::DateTimeTextFormat format(locale);
        for (const QTime& time : {QTime(8, 30, 15), QTime(0, 0), QTime(23, 59, 59)})
            EXPECT_EQ(format.text(QDate(1899, 12, 30), time), longTime(locale, time))
                << locale.name().toStdString();
        EXPECT_NE(format.text(QDate(1899, 12, 31), QTime(8, 30)), longTime(locale, QTime(8, 30)));
    }
}

}  // namespace
