#pragma once
// The check box (Value 0 unchecked, 1 checked, 2 grayed) and the option button (Value
// True for the one chosen of its container's group). Click follows every change of
// Value, by the user or by code, as the window system reports it. A caption longer than
// the control is wide wraps onto further lines; a press anywhere on the control counts.

#include <QCheckBox>
#include <QRadioButton>

namespace forms {

enum CheckBoxValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox final : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

  public:
    CheckBox(QWidget* container, const QString& name);

    int Value() const;
    void setValue(int value);  // error 380 outside 0..2
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

class OptionButton final : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

  public:
    OptionButton(QWidget* container, const QString& name);

    bool Value() const { return isChecked(); }
    void setValue(bool value);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace forms
