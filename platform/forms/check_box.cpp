#include "forms/check_box.h"

#include "runtime/error.h"

namespace forms {

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container) {
    setObjectName(name);
    setTristate(false);
    connect(this, &QCheckBox::stateChanged, this, [this] { emit Click(); });
}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Checked:
            return vbChecked;
        case Qt::PartiallyChecked:
            return vbGrayed;
        default:
            return vbUnchecked;
    }
}

void CheckBox::setValue(int value) {
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value > 2) rt::raise(rt::err::InvalidPropertyValue);
    setCheckState(states[value]);
}

OptionButton::OptionButton(QWidget* container, const QString& name) : QRadioButton(container) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit Click();
    });
}

void OptionButton::setValue(bool value) {
    setChecked(value);
}

}  // namespace forms
