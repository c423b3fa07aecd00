/*
 * Implements the check box and option button on top of Qt's own, replacing their painting, hit
 * area and Value conversion. Both paint through paintWrapped, which asks the style for the mark's
 * size and lays out the caption itself. Click is driven by Qt's change signals, so setValue needs
 * no emit of its own.
 */
#include "forms/check_box.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace forms {
namespace {

// The mark at the left, centred on the box's height, and the caption word-wrapped in the
// rest, as the window system draws a check box or option button taller than one line.
template <class Button>
void paintWrapped(Button* button, QStyle::PrimitiveElement mark, QStyle::SubElement markRect) {
    QStyleOptionButton option;
    // initFrom fills in only what any widget has, such as enabled state, focus and palette; the
    // pressed and checked states are added by hand below.
    option.initFrom(button);
    option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    // Resolved at compile time because QRadioButton has no checkState; a plain if would not
    // compile for it.
    if constexpr (std::is_same_v<Button, QCheckBox>) {
        const Qt::CheckState state = button->checkState();
        option.state |= state == Qt::Checked            ? QStyle::State_On
                        : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                        : QStyle::State_Off;
    } else {
        option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    QPainter painter(button);
    QStyle* style = button->style();
    QStyleOptionButton markOption = option;
    QRect markArea = style->subElementRect(markRect, &option, button);
    // Only the vertical place changes. In a control 40 high, a mark 13 high gets its top at (40 -
    // 13) / 2 = 13.
    markArea.moveTop((button->height() - markArea.height()) / 2);
    markOption.rect = markArea;
    style->drawPrimitive(mark, &markOption, &painter, button);
    // QRect::right() is the last column inside the rectangle, so 1 is added to get past it: a mark
    // at 0 and 13 wide has right() 12, and with a spacing of 6 the text starts at 19.
    const int textLeft = markArea.right() + 1 + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const QRect textArea(textLeft, 0, button->width() - textLeft, button->height());
    style->drawItemText(&painter, textArea,
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                        button->palette(), button->isEnabled(), button->text(),
                        QPalette::WindowText);
    if (button->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        // Measured with the same area and wrapping as the caption, so the focus frame encloses the
        // wrapped text and not the whole control.
        focus.rect = style->itemTextRect(button->fontMetrics(), textArea,
                                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                         button->isEnabled(), button->text());
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, button);
    }
}

}  // namespace

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container) {
    setObjectName(name);
    setTristate(false);
    // stateChanged fires for clicks and for setCheckState alike, but not when the state stays the
    // same.
    connect(this, &QCheckBox::stateChanged, this, rt::handlerForQt([this] { emit Click(); }));
}

void CheckBox::paintEvent(QPaintEvent*) {
    paintWrapped<QCheckBox>(this, QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator);
}

bool CheckBox::hitButton(const QPoint& pos) const {
    // Qt's own test accepts only the style's click rectangle, which does not follow the wrapped
    // layout painted here.
    return rect().contains(pos);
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
    // The order matches CheckBoxValue, so the value serves as the index: 2 picks PartiallyChecked.
    // The range check must come before the lookup.
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value > 2) rt::raise(rt::err::InvalidPropertyValue);
    setCheckState(states[value]);
}

OptionButton::OptionButton(QWidget* container, const QString& name) : QRadioButton(container) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, rt::handlerForQt([this](bool on) {
                // toggled also fires for the button being switched off. When the choice moves from
                // one button to another, both report a change but only the newly chosen one emits
                // Click.
                if (on) emit Click();
            }));
}

void OptionButton::paintEvent(QPaintEvent*) {
    paintWrapped<QRadioButton>(this, QStyle::PE_IndicatorRadioButton,
                               QStyle::SE_RadioButtonIndicator);
}

bool OptionButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void OptionButton::setValue(bool value) {
    // Radio buttons are auto-exclusive in Qt, so choosing this one clears its siblings under the
    // same parent.
    setChecked(value);
}

}  // namespace forms
