#pragma once
// The value types of control properties and property bags (Long, Integer, Boolean, String,
// Single, Double, font, picture, variant), held in QVariant, and the conversions that an
// assignment or a property-bag read applies: numbers round halves to even, 16- and 32-bit
// ranges overflow with error 6, text that is no number and objects of the wrong kind give
// error 13, a Boolean stored as a number is True when not 0.

#include <QJsonValue>
#include <QVariant>

#include "activex/font.h"
#include "gdi/picture.h"

namespace ax {

enum class ValueType { Long, Integer, Boolean, String, Single, Double, Font, Picture, Variant };

// The type that a sample value (a default) has; an empty QVariant is a Variant.
ValueType valueTypeOf(const QVariant& sample);

QVariant convertValue(const QVariant& value, ValueType type);
int32_t toLong(const QVariant& value);
int16_t toInteger(const QVariant& value);
bool toBoolean(const QVariant& value);
QString toText(const QVariant& value);
float toSingle(const QVariant& value);
double toDouble(const QVariant& value);
FontRef toFont(const QVariant& value);  // null for Nothing

// Whether two values are the same for a property bag: numbers (and Booleans, True being -1)
// by value, text exactly, fonts by face, size and style, pictures by kind and
// image; a number never equals a text.
bool sameValue(const QVariant& a, const QVariant& b);

bool isPicture(const QVariant& value);
// A picture value (gdi::Picture); Nothing reads as the empty picture, anything else is
// error 13.
gdi::Picture toPicture(const QVariant& value);

// A value as JSON (fonts and pictures as objects with a "type" member) and back.
QJsonValue valueToJson(const QVariant& value);
QVariant valueFromJson(const QJsonValue& json);

}  // namespace ax
