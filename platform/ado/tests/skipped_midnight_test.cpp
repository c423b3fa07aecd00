// Dates in a time zone whose clock change skips midnight (America/Santiago, Asia/Beirut,
// America/Havana): CTest runs this program once in each, with TZ set. That day has no local
// midnight, yet a date of it is stored, read and stored again as that date.

#include <QTimeZone>
#include <vector>

#include "ado/errors.h"
#include "ado/value_text.h"
#include "ado_fixture.h"
#include "regional/regional_settings.h"

namespace {

// The days of 2027 and 2028 whose midnight the system's zone skips.
std::vector<QDate> skippedMidnights() {
    std::vector<QDate> days;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (QDate day(2027, 1, 1); day.year() <= 2028; day = day.addDays(1))
        if (!QDateTime(day, QTime(0, 0), zone).isValid()) days.push_back(day);
    return days;
}

QString stored(QDate day, const char* time = "00:00:00") {
    return day.toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(time);
}

class SkippedMidnight : public AdoFixture {
  protected:
    SkippedMidnight() {
        run(QStringLiteral("create table dates (id integer primary key, d DATETIME)"));
    }

    // Writes the value into a new row of a date field: what the database holds then, or the
    // error number the write raised.
    QString write(const QVariant& value) {
        auto rs = open(QStringLiteral("select * from dates where id = -1"));
        rs->AddNew();
        if (const int error = errorOf([&] { (*rs)[QStringLiteral("d")] = value; }))
            return QStringLiteral("error %1").arg(error);
        rs->Update();
        return storedText(rs->Fields()[QStringLiteral("id")].Value().toLongLong());
    }
    QString storedText(qint64 id) {
        auto rs = open(QStringLiteral("select cast(d as text) from dates where id = %1").arg(id));
        return rs->Fields()[0].Value().toString();
    }
    QVariant read(const QString& text) {
        run(QStringLiteral("insert into dates (d) values ('%1')").arg(text));
        auto rs = open(QStringLiteral("select d from dates order by id desc limit 1"));
        return rs->Fields()[0].Value();
    }
};

TEST_F(SkippedMidnight, TheZoneSkipsAMidnightIn2027Or2028) {
    EXPECT_FALSE(skippedMidnights().empty())
        << "TZ=" << qgetenv("TZ").constData() << " has no skipped midnight to test";
}

// The ways the program writes a date: a date, a date text in the regional display form (as
// the next due date of a rule), a date at midnight.
TEST_F(SkippedMidnight, ADateOfThatDayIsStoredAsThatDate) {
    for (const QDate day : skippedMidnights()) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(write(day), stored(day));
        EXPECT_EQ(write(regional::regionalSettings().format(day, QStringLiteral("dd MMMM yyyy"))),
                  stored(day));
        EXPECT_EQ(write(QDateTime(day, QTime(0, 0))), stored(day));
        EXPECT_EQ(write(stored(day)), stored(day));
    }
}

// A stored midnight of that day reads as that date at midnight, a moment that compares as
// the first of the day, and goes back as it was read; so does a time in the skipped hour.
TEST_F(SkippedMidnight, AStoredTimeOfTheSkippedHourReadsAndGoesBackAsItIs) {
    for (const QDate day : skippedMidnights()) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        for (const char* time : {"00:00:00", "00:30:00"}) {
            const QVariant value = read(stored(day, time));
            ASSERT_EQ(value.typeId(), QMetaType::QDateTime);
            const QDateTime when = value.toDateTime();
            EXPECT_TRUE(when.isValid());
            EXPECT_EQ(when.date(), day);
            EXPECT_EQ(when.time().toString(Qt::ISODate), QLatin1String(time));
            EXPECT_LT(when, QDateTime(day, QTime(12, 0)));
            EXPECT_GT(when, QDateTime(day.addDays(-1), QTime(23, 0)));
            EXPECT_EQ(write(value), stored(day, time));
        }
    }
}

// A stored time of that day shows in a field's text as its value does: the date and time of
// day as stored, for the skipped hour too.
TEST_F(SkippedMidnight, AStoredTimeOfThatDayShowsAsItIsStored) {
    for (const QDate day : skippedMidnights()) {
        for (const char* time : {"00:00:00", "00:30:00", "12:00:00"}) {
            SCOPED_TRACE(stored(day, time).toStdString());
            run(QStringLiteral("insert into dates (d) values ('%1')").arg(stored(day, time)));
            auto rs = open(QStringLiteral("select d from dates order by id desc limit 1"));
            const QString text = rs->Fields()[0].Text();
            EXPECT_EQ(text, ado::valueText(rs->Fields()[0].Value()));
            EXPECT_TRUE(text.startsWith(
                regional::regionalSettings().locale().toString(day, QLocale::ShortFormat)));
        }
    }
}

// A moment given in another zone is still stored as the system zone's wall clock.
TEST_F(SkippedMidnight, AMomentOfAnotherZoneIsStoredInTheSystemZone) {
    for (const QDate day : skippedMidnights()) {
        const QDateTime utc(day, QTime(12, 0), QTimeZone::utc());
        EXPECT_EQ(write(utc), utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
}

}  // namespace
