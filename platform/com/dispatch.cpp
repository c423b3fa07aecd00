/*
 * Reads, writes and calls members of a QObject by a name known only at run time. The three
 * functions at the end pass through withDispatch, which prefers an object's own Dispatch and
 * otherwise looks the name up in Qt's meta-object. Names match without regard to case, and
 * failures are raised as runtime errors.
 */
#include "com/dispatch.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include "runtime/error.h"

namespace com {
namespace {

// The search includes inherited properties and starts with the base class's, so the first match
// wins.
QMetaProperty findProperty(const QObject* object, const QString& name) {
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (name.compare(QLatin1String(p.name()), Qt::CaseInsensitive) == 0) return p;
    }
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

// The guarded pointer turns null when the object is deleted, which then raises an error instead of
// reading freed memory.
QObject* live(const QPointer<QObject>& object) {
    if (!object) rt::raise(rt::err::ObjectVariableNotSet);
    return object.data();
}

}  // namespace

QVariant MetaObjectDispatch::getProperty(const QString& name) const {
    QObject* o = live(object_);
    return findProperty(o, name).read(o);
}

void MetaObjectDispatch::setProperty(const QString& name, const QVariant& value) {
    QObject* o = live(object_);
    QMetaProperty p = findProperty(o, name);
    QVariant converted = value;
    // A value that cannot be converted and a property that refuses the write, such as a read-only
    // one, raise the same error.
    if (!converted.convert(p.metaType()) || !p.write(o, converted))
        rt::raise(rt::err::TypeMismatch);
}

// Overloads are told apart by the number of arguments alone, not by their types; the first fit is
// called.
QVariant MetaObjectDispatch::invoke(const QString& name, const QVariantList& args) {
    QObject* o = live(object_);
    const QMetaObject* meta = o->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Method && m.methodType() != QMetaMethod::Slot) continue;
        if (name.compare(QLatin1String(m.name()), Qt::CaseInsensitive) != 0) continue;
        if (m.parameterCount() != args.size()) continue;
        // QMetaMethod::invoke takes at most ten arguments here, which is also the size of the
        // array below.
        if (m.parameterCount() > 10) continue;

        // Arguments converted to the parameter types; the result to the return type.
        QVariantList converted = args;
        QGenericArgument generic[10];
        for (int a = 0; a < args.size(); ++a) {
            if (!converted[a].convert(m.parameterMetaType(a))) rt::raise(rt::err::TypeMismatch);
            // Holds only a pointer into converted, so that list must stay alive and unchanged
            // until the call returns.
            generic[a] = QGenericArgument(m.parameterMetaType(a).name(), converted[a].constData());
        }
        // Creates an empty value of the return type, whose storage the call fills in.
        QVariant result(m.returnMetaType(), nullptr);
        QGenericReturnArgument ret;
        if (m.returnMetaType().id() != QMetaType::Void)
            ret = QGenericReturnArgument(m.returnMetaType().name(), result.data());
        if (!m.invoke(o, Qt::DirectConnection, ret, generic[0], generic[1], generic[2], generic[3],
                      generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]))
            rt::raise(rt::err::TypeMismatch);
        return m.returnMetaType().id() == QMetaType::Void ? QVariant() : result;
    }
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

namespace {

template <typename F>
auto withDispatch(QObject* object, F&& f) {
    if (!object) rt::raise(rt::err::ObjectVariableNotSet);
    // The cast finds a Dispatch that the object's class also inherits; otherwise a temporary
    // adapter serves for this one call.
    if (auto* own = dynamic_cast<Dispatch*>(object)) return f(*own);
    MetaObjectDispatch meta(object);
    return f(meta);
}

}  // namespace

QVariant GetProperty(QObject* object, const QString& name) {
    return withDispatch(object, [&](Dispatch& d) { return d.getProperty(name); });
}

void SetProperty(QObject* object, const QString& name, const QVariant& value) {
    withDispatch(object, [&](Dispatch& d) { d.setProperty(name, value); });
}

QVariant Invoke(QObject* object, const QString& name, const QVariantList& args) {
    return withDispatch(object, [&](Dispatch& d) { return d.invoke(name, args); });
}

}  // namespace com
