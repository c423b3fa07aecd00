/*
 * Turns Alt combinations, Enter and Escape into calls on controls by means of QShortcut objects.
 * Access keys hang on the widget itself, one shortcut per character; default and cancel buttons go
 * through mark(), which records them per window and gives the window its Enter and Escape
 * shortcuts. Whichever shortcut fires, deliver() passes the key to an AccessKeyTarget or clicks a
 * plain button. A mark is held twice, in a table keyed by window for finding the button and as a
 * dynamic property on the widget for the getters, so a change has to update both.
 */
#include "activex/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "activex/container_ambient.h"
#include "activex/keys.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace ax {
namespace {

constexpr char kAccessKeysProperty[] = "axAccessKeys";
constexpr char kDefaultProperty[] = "axDefault";
constexpr char kCancelProperty[] = "axCancel";
constexpr char kAccessShortcutName[] = "ax.accesskey";

// An AccessKeyTarget answers for itself, even when it is also a QAbstractButton.
bool actsAsButton(const QWidget* widget) {
    if (const auto* target = dynamic_cast<const AccessKeyTarget*>(widget))
        return target->DefaultCancel();
    return qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// A null, disabled or hidden widget swallows the key. The interface is tried first, so a button
// that implements it receives the key code instead of a click.
void deliver(QWidget* widget, int keyAscii) {
    if (!widget || !widget->isEnabled() || !widget->isVisible()) return;
    if (auto* target = dynamic_cast<AccessKeyTarget*>(widget))
        target->AccessKeyPressed(keyAscii);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
}

// The default and cancel buttons of each window, kept without searching the window's
// widgets (which may be in the middle of their destruction when the focus moves).
struct Marks {
    QPointer<QWidget> defaultButton;
    QPointer<QWidget> cancelButton;
};

QHash<const QWidget*, Marks>& marksByWindow() {
    static QHash<const QWidget*, Marks> marks;
    return marks;
}

QPointer<QWidget>& slotFor(Marks& marks, const char* property) {
    return qstrcmp(property, kDefaultProperty) == 0 ? marks.defaultButton : marks.cancelButton;
}

// A widget can move to another window while the table still lists it under the old one, so its
// present window is compared before the mark counts.
QWidget* markedIn(const QWidget* window, const char* property) {
    auto it = marksByWindow().find(window);
    if (it == marksByWindow().end()) return nullptr;
    QWidget* marked = slotFor(*it, property);
    return marked && marked->window() == window ? marked : nullptr;
}

// Enter and Escape of one window, made when its first default or cancel button is marked.
void ensureWindowShortcuts(QWidget* window) {
    static const char kName[] = "ax.defaultcancel";
    // The shortcuts share one name, so finding any of them means the window is set up. A second
    // set would make the keys ambiguous, and Qt then no longer emits activated for them.
    if (window->findChild<QShortcut*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)) return;
    const auto add = [window](const QKeySequence& key, auto handler) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setObjectName(QLatin1String(kName));
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, rt::handlerForQt(handler));
    };
    // The button is looked up at the key press, so later changes of focus or mark need no new
    // connection.
    const auto enter = [window] { deliver(displayedDefault(window), VK_RETURN); };
    const auto escape = [window] { deliver(markedIn(window, kCancelProperty), VK_ESCAPE); };
    add(QKeySequence(Qt::Key_Return), enter);
    add(QKeySequence(Qt::Key_Enter | Qt::KeypadModifier), enter);
    add(QKeySequence(Qt::Key_Escape), escape);
}

void mark(QWidget* widget, const char* property, bool on) {
    if (on && !actsAsButton(widget)) rt::raise(rt::err::InvalidPropertyValue);
    QWidget* window = widget->window();
    // Tested before the index expression below creates the entry, so the cleanup is connected once
    // per entry. The key is a raw pointer: an entry left behind could be taken for that of a later
    // window at the same address.
    if (!marksByWindow().contains(window))
        QObject::connect(window, &QObject::destroyed,
                         rt::handlerForQt([window] { marksByWindow().remove(window); }));
    QPointer<QWidget>& slot = slotFor(marksByWindow()[window], property);
    if (on) {
        // Marking B after A must also turn A's property off, or both would report themselves as
        // the default.
        if (slot && slot != widget) slot->setProperty(property, false);
        slot = widget;
        ensureWindowShortcuts(window);
    } else if (slot == widget) {
        // Unmarking a widget that does not hold the slot leaves the present holder alone.
        slot = nullptr;
    }
    widget->setProperty(property, on);
    // Which control displays as default may have changed.
    ContainerAmbient::of(window).notify(QStringLiteral("DisplayAsDefault"));
}

}  // namespace

void setAccessKeys(QWidget* widget, const QString& keys) {
    const auto old = widget->findChildren<QShortcut*>(QLatin1String(kAccessShortcutName),
                                                      Qt::FindDirectChildrenOnly);
    // The old shortcuts go first, so a repeated call replaces the keys and an empty string leaves
    // none.
    qDeleteAll(old);
    widget->setProperty(kAccessKeysProperty, keys);
    QString seen;
    for (const QChar c : keys) {
        const QChar upper = c.toUpper();
        // Case variants count once: "aAb" gives Alt+A and Alt+B.
        if (seen.contains(upper)) continue;
        seen.append(upper);
        // Qt's key values for Latin letters equal their upper-case codes: 'a' becomes 'A' (65) for
        // the shortcut, and 97 is delivered.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(upper.unicode())), widget);
        shortcut->setObjectName(QLatin1String(kAccessShortcutName));
        shortcut->setContext(Qt::WindowShortcut);
        // A letter typed without Shift arrives in lower case, as the window system gives it.
        const int code = upper.toLower().unicode();
        const auto fire = [widget, code] { deliver(widget, code); };
        QObject::connect(shortcut, &QShortcut::activated, widget, rt::handlerForQt(fire));
        // When controls in a window share a key, Qt emits this signal instead of activated, so
        // both are needed for the key to arrive.
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, widget,
                         rt::handlerForQt(fire));
    }
}

QString accessKeys(const QWidget* widget) {
    return widget->property(kAccessKeysProperty).toString();
}

void setDefaultButton(QWidget* widget, bool isDefault) {
    mark(widget, kDefaultProperty, isDefault);
}
bool isDefaultButton(const QWidget* widget) {
    return widget->property(kDefaultProperty).toBool();
}
void setCancelButton(QWidget* widget, bool isCancel) {
    mark(widget, kCancelProperty, isCancel);
}
bool isCancelButton(const QWidget* widget) {
    return widget->property(kCancelProperty).toBool();
}

QWidget* displayedDefault(const QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window && actsAsButton(focus)) return focus;
    return markedIn(window, kDefaultProperty);
}

}  // namespace ax
