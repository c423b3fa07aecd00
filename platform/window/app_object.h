#pragma once
// One helper object of a kind per application: made at first use, deleted with the
// application, made again for a later one.

#include <QCoreApplication>
#include <QPointer>

namespace wnd::detail {

template <class T>
T& applicationObject() {
    static QPointer<T> object;
    if (!object) {
        object = new T;
        object->setParent(QCoreApplication::instance());
    }
    return *object;
}

}  // namespace wnd::detail
