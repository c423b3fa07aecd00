#pragma once
// The date picker: one date and time of day, shown in the regional short date form, chosen
// from a drop-down calendar or stepped by the keyboard. Change follows every change of the
// value, by the user or by code.

#include <QDateTimeEdit>

namespace forms {

class DatePicker final : public QDateTimeEdit {
    Q_OBJECT
    Q_PROPERTY(QDateTime Value READ Value WRITE setValue)

  public:
    DatePicker(QWidget* container, const QString& name);

    // The date and the time of day, kept whole although only the date is shown.
    QDateTime Value() const { return dateTime(); }
    // A moment outside 1 January 1601 to 31 December 9999 is refused with error 380.
    void setValue(const QDateTime& value);

  signals:
    void Change();

  protected:
    // Only the drop-down button takes a press: one on the frame around the text steps nothing.
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace forms
