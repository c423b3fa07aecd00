#pragma once
// The container's store of a control's design-time values: named values whose keys match
// without case, read with a default for a missing key and written with a default that
// leaves the key out when the value equals it. A bag is kept as a JSON object, so that a
// window can write its controls' design-time values down in its own code.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "activex/font.h"
#include "activex/value.h"

namespace ax {

class PropertyBag {
  public:
    PropertyBag() = default;

    // The stored value as it was stored, or the default when the key is absent.
    QVariant ReadProperty(const QString& key, const QVariant& defaultValue = {}) const;
    // Always stores the value.
    void WriteProperty(const QString& key, const QVariant& value);
    // Stores the value unless it equals the default; a key written before stays as it was.
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue);

    // Typed reads: the stored value converted to the type of the default (error 13 or 6
    // when it cannot be).
    QVariant read(const QString& key, const QVariant& defaultValue) const;
    int32_t readLong(const QString& key, int32_t defaultValue) const;
    int16_t readInteger(const QString& key, int16_t defaultValue) const;
    bool readBoolean(const QString& key, bool defaultValue) const;
    QString readString(const QString& key, const QString& defaultValue = {}) const;
    float readSingle(const QString& key, float defaultValue) const;
    double readDouble(const QString& key, double defaultValue) const;
    FontRef readFont(const QString& key, const FontRef& defaultValue = nullptr) const;

    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    QStringList keys() const;  // in the order of first writing
    int count() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.isEmpty(); }

    // One JSON object, keys in writing order.
    QString toJson() const;
    // Error 380 with the reason when the text is not a JSON object of storable values;
    // nothing is loaded then.
    static PropertyBag fromJson(const QString& json);

  private:
    struct Entry {
        QString key;
        QVariant value;
    };
    int indexOf(const QString& key) const;

    QList<Entry> entries_;
};

}  // namespace ax
