#pragma once
// A control class's table of public members: for each property its name, dispatch id,
// getter, setter, property-bag key and default; for each method its name, dispatch id and
// body. Loading from and saving to a property bag and late-bound access by name or by
// dispatch id are all driven by the one table, so nothing is listed twice.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <vector>

#include "activex/property_bag.h"
#include "activex/value.h"

namespace ax {

struct PropertyEntry {
    QString name;
    int32_t dispId = 0;
    ValueType type = ValueType::Variant;
    std::function<QVariant(const QObject&)> get;         // empty: write-only
    std::function<void(QObject&, const QVariant&)> let;  // empty: read-only
    // Property bag: the key (empty when the property is not kept), the default for reading
    // and writing, whether the key is written even when equal to it, and how loading stores
    // the value (the setter when empty).
    QString bagKey;
    std::function<QVariant(const QObject&)> defaultValue;
    bool alwaysWritten = false;
    std::function<void(QObject&, const QVariant&)> load;
};

struct MethodEntry {
    QString name;
    int32_t dispId = 0;
    std::function<QVariant(QObject&, const QVariantList&)> call;
};

class PropertyTable {
  public:
    const PropertyEntry* property(const QString& name) const;  // without case; null if none
    const PropertyEntry* property(int32_t dispId) const;
    const PropertyEntry* propertyByKey(const QString& bagKey) const;
    const MethodEntry* method(const QString& name) const;
    const MethodEntry* method(int32_t dispId) const;

    // Late-bound access. Unknown names raise error 438; writing a read-only property
    // error 383 and reading a write-only one error 394; a value the setter cannot take
    // error 13.
    QVariant get(const QObject& object, const QString& name) const;
    void set(QObject& object, const QString& name, const QVariant& value) const;
    QVariant call(QObject& object, const QString& name, const QVariantList& args) const;
    bool has(const QString& name) const { return property(name) || method(name); }

    // Every kept property in table order; one key by itself for controls whose loading
    // order differs from their saving order.
    void load(QObject& object, const PropertyBag& bag) const;
    void loadKey(QObject& object, const PropertyBag& bag, const QString& bagKey) const;
    void save(const QObject& object, PropertyBag& bag) const;
    void saveKey(const QObject& object, PropertyBag& bag, const QString& bagKey) const;

    void add(PropertyEntry entry) { properties_.push_back(std::move(entry)); }
    void add(MethodEntry entry) { methods_.push_back(std::move(entry)); }
    PropertyEntry& last() { return properties_.back(); }

  private:
    static void loadEntry(const PropertyEntry& entry, QObject& object, const PropertyBag& bag);
    std::vector<PropertyEntry> properties_;
    std::vector<MethodEntry> methods_;
};

// Conversions between a member's C++ type and the variant that crosses the table.
template <class T>
std::decay_t<T> fromVariant(const QVariant& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, QVariant>)
        return value;
    else if constexpr (std::is_same_v<V, bool>)
        return toBoolean(value);
    else if constexpr (std::is_same_v<V, int16_t>)
        return toInteger(value);
    else if constexpr (std::is_same_v<V, QString>)
        return toText(value);
    else if constexpr (std::is_same_v<V, float>)
        return toSingle(value);
    else if constexpr (std::is_same_v<V, double>)
        return toDouble(value);
    else if constexpr (std::is_same_v<V, FontRef>)
        return toFont(value);
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
        return V(toLong(value));
    else if constexpr (std::is_same_v<V, gdi::Picture>)
        return toPicture(value);
    else
        static_assert(sizeof(V) == 0, "no conversion for this member type");
}

template <class T>
QVariant toVariant(const T& value) {
    if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else if constexpr (std::is_same_v<T, uint32_t> || std::is_enum_v<T>)
        return QVariant::fromValue(int32_t(value));
    else
        return QVariant::fromValue(value);
}

template <class T>
constexpr ValueType valueTypeFor() {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, bool>)
        return ValueType::Boolean;
    else if constexpr (std::is_same_v<V, int16_t>)
        return ValueType::Integer;
    else if constexpr (std::is_same_v<V, QString>)
        return ValueType::String;
    else if constexpr (std::is_same_v<V, float>)
        return ValueType::Single;
    else if constexpr (std::is_same_v<V, double>)
        return ValueType::Double;
    else if constexpr (std::is_same_v<V, FontRef>)
        return ValueType::Font;
    else if constexpr (std::is_same_v<V, gdi::Picture>)
        return ValueType::Picture;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
        return ValueType::Long;
    else  // a QVariant member, and any other type, crosses as it is
        return ValueType::Variant;
}

// Builds the table of control class C from its member functions:
//   static const PropertyTable table = PropertyTableBuilder<StyledButton>()
//       .property("Caption", 0x68030019, &StyledButton::Caption, &StyledButton::setCaption)
//           .bag("Caption", QString())
//       .method("Refresh", 0x6003001C, &StyledButton::Refresh)
//       .build();
template <class C>
class PropertyTableBuilder {
  public:
    template <class G, class S>
    PropertyTableBuilder& property(const char* name, int32_t dispId, G (C::*getter)() const,
                                   void (C::*setter)(S)) {
        PropertyEntry entry = entryFor<G>(name, dispId, getter);
        entry.let = [setter](QObject& o, const QVariant& v) {
            (static_cast<C&>(o).*setter)(fromVariant<S>(v));
        };
        table_.add(std::move(entry));
        return *this;
    }

    template <class G>
    PropertyTableBuilder& readOnly(const char* name, int32_t dispId, G (C::*getter)() const) {
        table_.add(entryFor<G>(name, dispId, getter));
        return *this;
    }

    // The property's entry in the property bag, with a fixed default or one taken from the
    // control (an ambient font, a container's colour).
    PropertyTableBuilder& bag(const char* key, const QVariant& defaultValue) {
        return bagComputed(key, [defaultValue](const C&) { return defaultValue; });
    }
    PropertyTableBuilder& bagComputed(const char* key,
                                      std::function<QVariant(const C&)> defaultValue) {
        PropertyEntry& entry = table_.last();
        entry.bagKey = QString::fromLatin1(key);
        entry.defaultValue = [defaultValue](const QObject& o) {
            return defaultValue(static_cast<const C&>(o));
        };
        return *this;
    }
    // Written even when equal to its default.
    PropertyTableBuilder& always() {
        table_.last().alwaysWritten = true;
        return *this;
    }
    // Loading stores the value this way instead of through the setter.
    template <class T>
    PropertyTableBuilder& loadsInto(void (C::*store)(T)) {
        table_.last().load = [store](QObject& o, const QVariant& v) {
            (static_cast<C&>(o).*store)(fromVariant<T>(v));
        };
        return *this;
    }

    template <class R, class... Args>
    PropertyTableBuilder& method(const char* name, int32_t dispId, R (C::*body)(Args...)) {
        MethodEntry entry{QString::fromLatin1(name), dispId, {}};
        entry.call = [body](QObject& o, const QVariantList& args) -> QVariant {
            return invokeWith(static_cast<C&>(o), body, args, std::index_sequence_for<Args...>{});
        };
        table_.add(std::move(entry));
        return *this;
    }

    // Members whose shape the typed forms above do not fit (indexed properties, arguments
    // passed by reference, optional arguments).
    PropertyTableBuilder& property(const char* name, int32_t dispId, ValueType type,
                                   std::function<QVariant(const C&)> get,
                                   std::function<void(C&, const QVariant&)> let = {}) {
        PropertyEntry entry;
        entry.name = QString::fromLatin1(name);
        entry.dispId = dispId;
        entry.type = type;
        entry.get = [get](const QObject& o) { return get(static_cast<const C&>(o)); };
        if (let) entry.let = [let](QObject& o, const QVariant& v) { let(static_cast<C&>(o), v); };
        table_.add(std::move(entry));
        return *this;
    }
    PropertyTableBuilder& method(const char* name, int32_t dispId,
                                 std::function<QVariant(C&, const QVariantList&)> body) {
        table_.add(MethodEntry{QString::fromLatin1(name), dispId,
                               [body](QObject& o, const QVariantList& args) {
                                   return body(static_cast<C&>(o), args);
                               }});
        return *this;
    }

    PropertyTable build() { return std::move(table_); }

  private:
    template <class G>
    static PropertyEntry entryFor(const char* name, int32_t dispId, G (C::*getter)() const) {
        PropertyEntry entry;
        entry.name = QString::fromLatin1(name);
        entry.dispId = dispId;
        entry.type = valueTypeFor<G>();
        entry.get = [getter](const QObject& o) {
            return toVariant<std::decay_t<G>>((static_cast<const C&>(o).*getter)());
        };
        return entry;
    }

    template <class R, class... Args, size_t... I>
    static QVariant invokeWith(C& object, R (C::*body)(Args...), const QVariantList& args,
                               std::index_sequence<I...>) {
        // Missing trailing arguments arrive as empty variants, as optional ones do.
        auto arg = [&args](size_t i) {
            return i < size_t(args.size()) ? args[int(i)] : QVariant();
        };
        if constexpr (std::is_void_v<R>) {
            (object.*body)(fromVariant<Args>(arg(I))...);
            return {};
        } else {
            return toVariant<std::decay_t<R>>((object.*body)(fromVariant<Args>(arg(I))...));
        }
    }

    PropertyTable table_;
};

}  // namespace ax
