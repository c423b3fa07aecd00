/*
 * Stores ambient properties in a child object of the container widget and announces changes
 * through one shared hub. Setters store the value and call notify(), which emits the hub's signal
 * with the container, so listeners need no connection to each container. Readers use nearest(),
 * which climbs the parents to the first such object.
 */
#include "activex/container_ambient.h"

#include <QCoreApplication>
#include <QWidget>

namespace ax {

ContainerAmbient::ContainerAmbient(QWidget* container)
    : QObject(container), container_(container), font_(ax::Font::createDefault()) {
    setObjectName(QStringLiteral("ax.ambient"));
}

// Creating the object here also makes nearest() stop at this container, with default values until
// they are set.
ContainerAmbient& ContainerAmbient::of(QWidget* container) {
    if (auto* own = container->findChild<ContainerAmbient*>(QString(), Qt::FindDirectChildrenOnly))
        return *own;
    return *new ContainerAmbient(container);
}

const ContainerAmbient& ContainerAmbient::nearest(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* own = w->findChild<ContainerAmbient*>(QString(), Qt::FindDirectChildrenOnly))
            return *own;
    }
    // Has no container, so notify() on it emits nothing.
    static ContainerAmbient* defaults = new ContainerAmbient(nullptr);
    return *defaults;
}

ContainerAmbient& ContainerAmbient::hub() {
    // Lives with the application, so that no signal outlives the objects it connects.
    static QPointer<ContainerAmbient> hub;
    if (!hub) {
        hub = new ContainerAmbient(nullptr);
        hub->setParent(QCoreApplication::instance());
    }
    return *hub;
}

void ContainerAmbient::notify(const QString& propertyName) {
    if (container_) emit hub().changed(container_, propertyName);
}

void ContainerAmbient::setUserMode(bool userMode) {
    if (userMode == userMode_) return;
    userMode_ = userMode;
    notify(QStringLiteral("UserMode"));
}

void ContainerAmbient::setBackColor(uint32_t oleColor) {
    if (oleColor == backColor_) return;
    backColor_ = oleColor;
    notify(QStringLiteral("BackColor"));
}

void ContainerAmbient::setForeColor(uint32_t oleColor) {
    if (oleColor == foreColor_) return;
    foreColor_ = oleColor;
    notify(QStringLiteral("ForeColor"));
}

// A null font is ignored. The clone keeps later changes to the caller's font out of the ambient
// one.
void ContainerAmbient::setFont(const FontRef& font) {
    if (!font) return;
    font_ = font->clone();
    notify(QStringLiteral("Font"));
}

}  // namespace ax
