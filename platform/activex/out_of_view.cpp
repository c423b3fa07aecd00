/*
 * Parking keeps a widget's own visible flag in a dynamic property and hides it; the property's
 * presence is itself the parked mark.
 */
#include "activex/out_of_view.h"

#include <QVariant>
#include <QWidget>

namespace ax {
namespace {

// Held by a parked control only: its own Visible.
const char* const kParkedVisible = "ax_parkedVisible";

}  // namespace

void parkOutOfView(QWidget* control) {
    if (isParkedOutOfView(control)) return;
    // Not isVisible(), which would also be false when only a parent is hidden.
    control->setProperty(kParkedVisible, !control->isHidden());
    control->hide();
}

void bringIntoView(QWidget* control) {
    if (!isParkedOutOfView(control)) return;
    const bool visible = parkedVisible(control);
    // An invalid QVariant removes the property, so the control no longer counts as parked when it
    // is shown.
    control->setProperty(kParkedVisible, QVariant());
    control->setVisible(visible);
}

bool isParkedOutOfView(const QWidget* control) {
    return control->property(kParkedVisible).isValid();
}

bool parkedVisible(const QWidget* control) {
    return control->property(kParkedVisible).toBool();
}

void setParkedVisible(QWidget* control, bool visible) {
    control->setProperty(kParkedVisible, visible);
}

}  // namespace ax
