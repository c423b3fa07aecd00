#include "forms/date_picker.h"

#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "runtime/error.h"
#include "runtime/unhandled_error.h"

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
    connect(this, &QDateTimeEdit::dateTimeChanged, this,
            rt::handlerForQt([this] { emit Change(); }));
}

void DatePicker::setValue(const QDateTime& value) {
    if (!value.isValid() || value < kFirst || value > kLast)
        rt::raise(rt::err::InvalidPropertyValue);
    setDateTime(value);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    // With the calendar drop-down the edit is laid out as a combo box, but the spin box's
    // press handling reads the combo box's frame as its step-up button.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl hit = style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    if (hit == QStyle::SC_ComboBoxArrow)
        QDateTimeEdit::mousePressEvent(event);
    else
        event->accept();
}

}  // namespace forms
