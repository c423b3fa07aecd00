/*
 * Drives a date picker in a host window through its setter, the keyboard and the mouse, and
 * compares the value it then holds and the number of Change signals it emitted. The signal counter
 * in each test is a local captured by reference, so what it counts depends on when it is
 * connected.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>

#include "forms/date_picker.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

namespace {

TEST(DatePickerTest, KeepsTheTimeOfDayAndRefusesMomentsOutsideItsRange) {
    testsupport::HostWindow host;
    auto* picker = new forms::DatePicker(host.widget(), QStringLiteral("dtpObject"));
    int changes = 0;
    QObject::connect(picker, &forms::DatePicker::Change, [&] { ++changes; });

    const QDateTime moment(QDate(2011, 3, 9), QTime(14, 30, 15));
    picker->setValue(moment);
    EXPECT_EQ(picker->Value(), moment);
    EXPECT_EQ(changes, 1);

    // 31 December 1600 and a null QDateTime fail with the same number; the checks after them show
    // that a refused write keeps the old value and emits nothing.
    EXPECT_EQ(errorOf([&] { picker->setValue(QDateTime(QDate(1600, 12, 31), QTime(0, 0))); }), 380);
    EXPECT_EQ(errorOf([&] { picker->setValue(QDateTime()); }), 380);
    EXPECT_EQ(picker->Value(), moment);
    EXPECT_EQ(changes, 1);
}

TEST(DatePickerTest, TheKeyboardStepsTheDateAndReportsTheChange) {
    testsupport::HostWindow host;
    auto* picker = new forms::DatePicker(host.widget(), QStringLiteral("dtpObject"));
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setValue(QDateTime(QDate(2011, 3, 9), QTime(14, 30)));
    host.place(picker, {10, 10, 160, 24});
    // Connected only after the starting value is set, so the single key press must bring the count
    // to exactly 1.
    int changes = 0;
    QObject::connect(picker, &forms::DatePicker::Change, [&] { ++changes; });

    picker->setFocus();
    // Key_Up steps whichever section is current; with the day chosen, 9 becomes 10 and 14:30
    // stays.
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    testsupport::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->Value(), QDateTime(QDate(2011, 3, 10), QTime(14, 30)));
    EXPECT_EQ(changes, 1);
}

// A press anywhere on the 1-pixel frame changes nothing; the drop-down button opens the
// calendar.
TEST(DatePickerTest, AClickOnTheFrameLeavesTheDateAndTheButtonDropsTheCalendar) {
    testsupport::HostWindow host;
    auto* picker = new forms::DatePicker(host.widget(), QStringLiteral("dtpObject"));
    const QDateTime moment(QDate(2011, 3, 9), QTime(14, 30));
    picker->setValue(moment);
    host.place(picker, {10, 10, 160, 24});
    int changes = 0;
    QObject::connect(picker, &forms::DatePicker::Change, [&] { ++changes; });

    for (const QPoint edge :
         {QPoint(0, 12), QPoint(60, 0), QPoint(60, 23), QPoint(1, 1), QPoint(0, 23)}) {
        testsupport::mouseClick(picker, edge);
        EXPECT_EQ(picker->Value(), moment) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(changes, 0);

    testsupport::mouseClick(picker, QPoint(150, 12));
    // Asserted, not expected, because the next lines dereference the calendar.
    ASSERT_NE(picker->calendarWidget(), nullptr);
    EXPECT_TRUE(picker->calendarWidget()->isVisible());
    picker->calendarWidget()->window()->hide();
}

}  // namespace
