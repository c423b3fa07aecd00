#include "forms/date_picker.h"

#include <QLocale>

#include "runtime/error.h"

namespace forms {
namespace {

const QDateTime kFirst(QDate(1601, 1, 1), QTime(0, 0));
const QDateTime kLast(QDate(9999, 12, 31), QTime(23, 59, 59, 999));

}  // namespace

DatePicker::DatePicker(QWidget* container, const QString& name) : QDateTimeEdit(container) {
    setObjectName(name);
    setDateTimeRange(kFirst, kLast);
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    setCalendarPopup(true);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { emit Change(); });
}

void DatePicker::setValue(const QDateTime& value) {
    if (!value.isValid() || value < kFirst || value > kLast)
        rt::raise(rt::err::InvalidPropertyValue);
    setDateTime(value);
}

}  // namespace forms
