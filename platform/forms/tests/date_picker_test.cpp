#include <gtest/gtest.h>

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
    int changes = 0;
    QObject::connect(picker, &forms::DatePicker::Change, [&] { ++changes; });

    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    testsupport::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->Value(), QDateTime(QDate(2011, 3, 10), QTime(14, 30)));
    EXPECT_EQ(changes, 1);
}

}  // namespace
