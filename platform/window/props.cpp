/*
 * Keeps a hash of named values for each window, created by the first SetProp. Names are
 * case-folded on every access, so "Icon" and "ICON" reach the same value.
 */
#include "window/props.h"

#include <QHash>

#include "window/per_window.h"

namespace wnd {
namespace {

using Properties = QHash<QString, QVariant>;  // by case-folded name

PerWindow<Properties>& properties() {
    static PerWindow<Properties> registry;
    return registry;
}

}  // namespace

bool SetProp(HWND hwnd, const QString& name, const QVariant& value) {
    if (!hwnd || name.isEmpty()) return false;
    properties().at(hwnd).insert(name.toCaseFolded(), value);
    return true;
}

QVariant GetProp(HWND hwnd, const QString& name) {
    const Properties* props = hwnd ? properties().find(hwnd) : nullptr;
    return props ? props->value(name.toCaseFolded()) : QVariant();
}

QVariant RemoveProp(HWND hwnd, const QString& name) {
    Properties* props = hwnd ? properties().find(hwnd) : nullptr;
    // Taking the last value leaves an empty hash, which stays until the window is destroyed.
    return props ? props->take(name.toCaseFolded()) : QVariant();
}

}  // namespace wnd
