/*
 * Lookups scan the entries in the order they were added and return the first match, as a pointer
 * into the table's vector that a later add can invalidate. Late-bound access finds an entry by
 * name and runs its stored function. Loading and saving walk the properties that have a bag key,
 * through loadEntry and saveKey, which also serve the single-key calls.
 */
#include "activex/property_table.h"

#include "activex/errors.h"
#include "runtime/error.h"

namespace ax {
namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

const PropertyEntry* PropertyTable::property(const QString& name) const {
    for (const PropertyEntry& entry : properties_) {
        if (sameName(entry.name, name)) return &entry;
    }
    return nullptr;
}

const PropertyEntry* PropertyTable::property(int32_t dispId) const {
    for (const PropertyEntry& entry : properties_) {
        if (entry.dispId == dispId) return &entry;
    }
    return nullptr;
}

const PropertyEntry* PropertyTable::propertyByKey(const QString& bagKey) const {
    for (const PropertyEntry& entry : properties_) {
        // An empty key marks a property that is not kept, so it must not match even an empty
        // request.
        if (!entry.bagKey.isEmpty() && sameName(entry.bagKey, bagKey)) return &entry;
    }
    return nullptr;
}

const MethodEntry* PropertyTable::method(const QString& name) const {
    for (const MethodEntry& entry : methods_) {
        if (sameName(entry.name, name)) return &entry;
    }
    return nullptr;
}

const MethodEntry* PropertyTable::method(int32_t dispId) const {
    for (const MethodEntry& entry : methods_) {
        if (entry.dispId == dispId) return &entry;
    }
    return nullptr;
}

QVariant PropertyTable::get(const QObject& object, const QString& name) const {
    if (const PropertyEntry* entry = property(name)) {
        if (!entry->get) err::raise(err::PropertyIsWriteOnly);
        return entry->get(object);
    }
    // A name that is no property but a method is called without arguments. The cast is needed
    // because method bodies take a mutable object, so reading through a const reference may still
    // change it.
    if (const MethodEntry* entry = method(name))
        return entry->call(const_cast<QObject&>(object), {});
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

void PropertyTable::set(QObject& object, const QString& name, const QVariant& value) const {
    const PropertyEntry* entry = property(name);
    if (!entry) rt::raise(rt::err::ObjectDoesNotSupportProperty);
    if (!entry->let) err::raise(err::PropertyIsReadOnly);
    entry->let(object, value);
}

QVariant PropertyTable::call(QObject& object, const QString& name, const QVariantList& args) const {
    if (const MethodEntry* entry = method(name)) return entry->call(object, args);
    // A call without arguments may also be a property read; with arguments, a property name raises
    // the unknown-member error.
    if (args.isEmpty()) return get(object, name);
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

void PropertyTable::loadEntry(const PropertyEntry& entry, QObject& object, const PropertyBag& bag) {
    // The default is computed from the object as it is now, so properties loaded earlier can
    // influence it.
    const QVariant defaultValue = entry.defaultValue ? entry.defaultValue(object) : QVariant();
    // The default goes through the same conversion as a stored value, so the setter receives the
    // entry's type either way.
    const QVariant value = convertValue(bag.ReadProperty(entry.bagKey, defaultValue), entry.type);
    // With neither function, as for a read-only property, the value is dropped without an error.
    if (entry.load)
        entry.load(object, value);
    else if (entry.let)
        entry.let(object, value);
}

void PropertyTable::load(QObject& object, const PropertyBag& bag) const {
    for (const PropertyEntry& entry : properties_) {
        if (!entry.bagKey.isEmpty()) loadEntry(entry, object, bag);
    }
}

void PropertyTable::loadKey(QObject& object, const PropertyBag& bag, const QString& bagKey) const {
    const PropertyEntry* entry = propertyByKey(bagKey);
    if (!entry) rt::raise(rt::err::ObjectDoesNotSupportProperty);
    loadEntry(*entry, object, bag);
}

void PropertyTable::save(const QObject& object, PropertyBag& bag) const {
    for (const PropertyEntry& entry : properties_) {
        if (!entry.bagKey.isEmpty()) saveKey(object, bag, entry.bagKey);
    }
}

void PropertyTable::saveKey(const QObject& object, PropertyBag& bag, const QString& bagKey) const {
    const PropertyEntry* entry = propertyByKey(bagKey);
    // A kept property without a getter raises here, which also ends a save() partway, with earlier
    // keys already written.
    if (!entry || !entry->get) rt::raise(rt::err::ObjectDoesNotSupportProperty);
    const QVariant value = entry->get(object);
    // Without a default there is nothing to compare, so the value is written. Otherwise a value
    // equal to the default is left out: a 0 with default 0 writes no key, and loadEntry gets the 0
    // from the default again.
    if (entry->alwaysWritten || !entry->defaultValue)
        bag.WriteProperty(entry->bagKey, value);
    else
        bag.WriteProperty(entry->bagKey, value, entry->defaultValue(object));
}

}  // namespace ax
