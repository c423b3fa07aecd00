/*
 * Looks up a container's scale and client area; a null container gives the twips scale and an
 * empty rectangle.
 */
#include "activex/container.h"

#include <QWidget>

namespace ax {

const Scale& containerScale(const QWidget* container) {
    if (const auto* owner = dynamic_cast<const ScaleOwner*>(container)) return owner->scale();
    static const Scale twips;
    return twips;
}

QRect clientRect(const QWidget* container) {
    return container ? container->contentsRect() : QRect();
}

}  // namespace ax
