/*
 * Values sit in a list searched linearly without regard to case, which keeps them in the order of
 * first writing. Each typed read finds its entry through indexOf and converts only a value that
 * was found; a missing key gives the caller's default back untouched. As JSON, the bag is written
 * entry by entry in list order and loaded again through WriteProperty, so loading follows the same
 * key matching.
 */
#include "activex/property_bag.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "runtime/error.h"

namespace ax {

int PropertyBag::indexOf(const QString& key) const {
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? entries_[i].value : defaultValue;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value) {
    const int i = indexOf(key);
    // Rewriting keeps the entry's place and its first spelling: after "Caption" and then
    // "CAPTION", keys() still lists only "Caption", with the second value.
    if (i >= 0)
        entries_[i].value = value;
    else
        entries_.append({key, value});
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                const QVariant& defaultValue) {
    if (!sameValue(value, defaultValue)) WriteProperty(key, value);
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
    const int i = indexOf(key);
    if (i < 0) return defaultValue;
    // The default's type alone chooses the conversion.
    return convertValue(entries_[i].value, valueTypeOf(defaultValue));
}

int32_t PropertyBag::readLong(const QString& key, int32_t defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toLong(entries_[i].value) : defaultValue;
}

int16_t PropertyBag::readInteger(const QString& key, int16_t defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toInteger(entries_[i].value) : defaultValue;
}

bool PropertyBag::readBoolean(const QString& key, bool defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toBoolean(entries_[i].value) : defaultValue;
}

QString PropertyBag::readString(const QString& key, const QString& defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toText(entries_[i].value) : defaultValue;
}

float PropertyBag::readSingle(const QString& key, float defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toSingle(entries_[i].value) : defaultValue;
}

double PropertyBag::readDouble(const QString& key, double defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toDouble(entries_[i].value) : defaultValue;
}

FontRef PropertyBag::readFont(const QString& key, const FontRef& defaultValue) const {
    const int i = indexOf(key);
    return i >= 0 ? toFont(entries_[i].value) : defaultValue;
}

QStringList PropertyBag::keys() const {
    QStringList result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_)
        result.append(entry.key);
    return result;
}

QString PropertyBag::toJson() const {
    // QJsonObject sorts its keys; the object is written member by member to keep the
    // order in which the control wrote them.
    QStringList members;
    members.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        const QJsonValue value = valueToJson(entry.value);
        // Wrapping each entry in an object of its own leaves the quoting and escaping of key and
        // value to Qt. An entry Left of 5 gives {"Left":5}, 10 bytes, and mid(1, 8) keeps
        // "Left":5.
        QByteArray text =
            QJsonDocument(QJsonObject{{entry.key, value}}).toJson(QJsonDocument::Compact);
        text = text.mid(1, text.size() - 2);  // "key":value without the braces
        members.append(QString::fromUtf8(text));
    }
    // An empty bag gives {}, which fromJson accepts.
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

PropertyBag PropertyBag::fromJson(const QString& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        rt::raise(rt::err::InvalidPropertyValue,
                  QStringLiteral("The stored properties are not valid JSON: %1 at offset %2")
                      .arg(error.errorString())
                      .arg(error.offset));
    // Valid JSON can still be an array, which has no keys to store.
    if (!document.isObject())
        rt::raise(rt::err::InvalidPropertyValue,
                  QStringLiteral("The stored properties are not a JSON object"));
    PropertyBag bag;
    const QJsonObject object = document.object();
    // The object iterates in sorted key order, so the loaded bag has that order and not the
    // text's. Keys that differ only in case merge: {"a":1,"A":2} visits "A" first and ends as one
    // entry "A" with value 1.
    for (auto it = object.begin(); it != object.end(); ++it) {
        try {
            bag.WriteProperty(it.key(), valueFromJson(it.value()));
        } catch (const rt::RuntimeError& e) {
            // Raised again to name the property at fault; the original description is kept, but
            // the error number becomes InvalidPropertyValue whatever it was.
            rt::raise(
                rt::err::InvalidPropertyValue,
                QStringLiteral("The stored property \"%1\": %2").arg(it.key(), e.description()));
        }
    }
    return bag;
}

}  // namespace ax
