/*
 * Converts QVariant values to the fixed set of control property types, compares them, and moves
 * them to and from JSON. The numeric conversions read their input through numberOf, which decides
 * what counts as a number, and then narrow its double to the target's range; convertValue picks
 * the conversion for a type. valueToJson and valueFromJson mirror each other, with fonts and
 * pictures as tagged objects. JSON has a single number kind, so a numeric type can change on the
 * way, and a reader that needs the exact type applies convertValue afterwards.
 */
#include "activex/value.h"

#include <QBuffer>
#include <QJsonObject>
#include <cmath>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace ax {
namespace {

// Bool counts as a number here, so code that treats Booleans apart has to test for Bool first. The
// 64-bit integers count too, although valueTypeOf has no type of their own for them.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}
// Also true for a variant that holds a null FontRef, so the reference still needs its own test
// before it is dereferenced.
bool isFont(const QVariant& value) {
    return value.typeId() == qMetaTypeId<FontRef>();
}

// A number, a Boolean (True is -1) or numeric text as a double; error 13 otherwise.
double numberOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1.0 : 0.0;
    if (isNumber(value)) return value.toDouble();
    if (isText(value)) return rt::CDbl(value.toString());
    if (!value.isValid()) return 0.0;  // an empty variant reads as 0
    rt::raise(rt::err::TypeMismatch);
}

// Boldness is written only as the weight; fontFromJson reads that and also accepts a "bold"
// member.
QJsonObject fontToJson(const Font& font) {
    return QJsonObject{{"type", "font"},
                       {"name", font.Name()},
                       {"size", font.Size()},
                       {"weight", font.Weight()},
                       {"italic", font.Italic()},
                       {"underline", font.Underline()},
                       {"strikethrough", font.Strikethrough()},
                       {"charset", font.Charset()}};
}

// Starts from the default font, so a missing name or size keeps the default's, while missing style
// flags read as false and a missing charset as 0.
FontRef fontFromJson(const QJsonObject& json) {
    auto font = Font::createDefault();
    font->setName(json.value("name").toString(font->Name()));
    font->setSize(json.value("size").toDouble(font->Size()));  // error 380 when not positive
    if (json.contains("bold")) font->setBold(json.value("bold").toBool());
    // Applied after "bold" so that the exact weight wins when both are present: bold true with
    // weight 600 finishes with setWeight(600). A weight that is no number counts as 400.
    if (json.contains("weight")) font->setWeight(json.value("weight").toInt(400));
    font->setItalic(json.value("italic").toBool());
    font->setUnderline(json.value("underline").toBool());
    font->setStrikethrough(json.value("strikethrough").toBool());
    font->setCharset(json.value("charset").toInt());
    return font;
}

// A picture as its kind and a PNG of its image; no picture as null.
QJsonValue pictureToJson(const gdi::Picture& picture) {
    if (picture.isNull()) return QJsonValue(QJsonValue::Null);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.image().save(&buffer, "PNG");
    return QJsonObject{{"type", "picture"},
                       {"kind", picture.isIcon() ? "icon" : "bitmap"},
                       {"png", QString::fromLatin1(png.toBase64())}};
}

// Undoes pictureToJson: base64 text to bytes to image. A missing or undecodable "png" fails to
// load and raises error 13, and a kind other than "icon" reads as a bitmap.
gdi::Picture pictureFromJson(const QJsonObject& json) {
    QImage image;
    if (!image.loadFromData(QByteArray::fromBase64(json.value("png").toString().toLatin1()), "PNG"))
        rt::raise(rt::err::TypeMismatch, QStringLiteral("A stored picture cannot be read"));
    const bool icon = json.value("kind").toString() == QLatin1String("icon");
    return gdi::Picture::fromImage(image, icon ? gdi::PICTYPE_ICON : gdi::PICTYPE_BITMAP);
}

}  // namespace

// Decides by storage type: a 16-bit Short is an Integer and a 32-bit Int a Long. Types with no
// counterpart, such as UInt or LongLong, end as Variant.
ValueType valueTypeOf(const QVariant& sample) {
    switch (sample.typeId()) {
        case QMetaType::Bool:
            return ValueType::Boolean;
        case QMetaType::Short:
            return ValueType::Integer;
        case QMetaType::Int:
            return ValueType::Long;
        case QMetaType::QString:
            return ValueType::String;
        case QMetaType::Float:
            return ValueType::Single;
        case QMetaType::Double:
            return ValueType::Double;
        default:
            break;
    }
    if (isFont(sample)) return ValueType::Font;
    if (isPicture(sample)) return ValueType::Picture;
    return ValueType::Variant;
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int32_t toLong(const QVariant& value) {
    return rt::CLng(numberOf(value));
}
// Same path as toLong with the 16-bit range: 32767 passes, 40000 raises error 6.
int16_t toInteger(const QVariant& value) {
    return rt::CInt(numberOf(value));
}

bool toBoolean(const QVariant& value) {
    // Text skips numberOf, which accepts only numeric text.
    if (isText(value)) return rt::CBool(value.toString());
    // Nothing is rounded before the test, so 0.4 is True; an empty value reads as 0 and is False.
    return numberOf(value) != 0.0;
}

QString toText(const QVariant& value) {
    if (!value.isValid() || isText(value)) return value.toString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // A Float needs its own formatting: widened to double, 0.1 would become 0.10000000149 and show
    // digits that a Single does not hold.
    if (value.typeId() == QMetaType::Float) return rt::CStrSingle(value.toFloat());
    if (isNumber(value)) return rt::CStr(value.toDouble());
    rt::raise(rt::err::TypeMismatch);
}

float toSingle(const QVariant& value) {
    const double number = numberOf(value);
    // Finite values beyond the largest float, such as 1e39, raise error 6 before the cast, which
    // is undefined for them. Infinities and NaN pass through, since a float can hold them.
    if (std::isfinite(number) && std::abs(number) > 3.402823466e38) rt::raise(rt::err::Overflow);
    return float(number);
}

double toDouble(const QVariant& value) {
    return numberOf(value);
}

FontRef toFont(const QVariant& value) {
    if (!value.isValid()) return nullptr;
    if (isFont(value)) return value.value<FontRef>();
    rt::raise(rt::err::TypeMismatch);
}

// The result is stored so that valueTypeOf gives the requested type again, except for Variant,
// which passes the value unchanged. An empty value becomes the target's zero: 0, False, empty
// text, a null font or the empty picture.
QVariant convertValue(const QVariant& value, ValueType type) {
    switch (type) {
        case ValueType::Long:
            return QVariant::fromValue(toLong(value));
        case ValueType::Integer:
            return QVariant::fromValue(toInteger(value));
        case ValueType::Boolean:
            return QVariant(toBoolean(value));
        case ValueType::String:
            return QVariant(toText(value));
        case ValueType::Single:
            return QVariant(toSingle(value));
        case ValueType::Double:
            return QVariant(toDouble(value));
        case ValueType::Font:
            return QVariant::fromValue(toFont(value));
        case ValueType::Picture:
            return QVariant::fromValue(toPicture(value));
        case ValueType::Variant:
            return value;
    }
    return value;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    // Both sides go through numberOf so that storage types don't matter: Long 3 equals Double 3.0,
    // and True equals -1 but not 1.
    if (isNumber(a) && isNumber(b)) return numberOf(a) == numberOf(b);
    if (isText(a) && isText(b)) return a.toString() == b.toString();
    if (isFont(a) || isFont(b)) {
        // A font against a number or text is unequal here, before toFont could raise error 13. An
        // empty variant goes on and becomes a null font, so it equals a variant holding a null
        // FontRef.
        if ((a.isValid() && !isFont(a)) || (b.isValid() && !isFont(b))) return false;
        const FontRef fa = toFont(a);
        const FontRef fb = toFont(b);
        if (!fa || !fb) return !fa && !fb;
        return fa == fb || fa->sameAs(*fb);
    }
    // Same scheme as for fonts: an empty variant takes part as the empty picture, other kinds are
    // unequal.
    if (isPicture(a) || isPicture(b)) {
        if ((a.isValid() && !isPicture(a)) || (b.isValid() && !isPicture(b))) return false;
        const gdi::Picture pa = toPicture(a);
        const gdi::Picture pb = toPicture(b);
        return pa.Type() == pb.Type() && pa.image() == pb.image();
    }
    // What is left is mixed or unsupported types, where only two empty variants match. Empty and 0
    // differ here, although numberOf reads empty as 0.
    return !a.isValid() && !b.isValid();
}

bool isPicture(const QVariant& value) {
    return value.typeId() == qMetaTypeId<gdi::Picture>();
}

gdi::Picture toPicture(const QVariant& value) {
    if (!value.isValid()) return {};
    if (isPicture(value)) return value.value<gdi::Picture>();
    rt::raise(rt::err::TypeMismatch);
}

QJsonValue valueToJson(const QVariant& value) {
    if (!value.isValid()) return QJsonValue(QJsonValue::Null);
    // Tested before isNumber so that True is stored as JSON true and comes back as a Boolean.
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (isNumber(value)) {
        const double number = value.toDouble();
        if (value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double)
            return number;
        return qint64(number);
    }
    if (isText(value)) return value.toString();
    if (isFont(value)) {
        const FontRef font = value.value<FontRef>();
        // A null FontRef is stored like Nothing and reads back as an empty variant.
        return font ? QJsonValue(fontToJson(*font)) : QJsonValue(QJsonValue::Null);
    }
    if (isPicture(value)) return pictureToJson(value.value<gdi::Picture>());
    rt::raise(rt::err::TypeMismatch, QStringLiteral("A value of type %1 cannot be stored")
                                         .arg(QString::fromLatin1(value.typeName())));
}

QVariant valueFromJson(const QJsonValue& json) {
    switch (json.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return {};
        case QJsonValue::Bool:
            return json.toBool();
        case QJsonValue::String:
            return json.toString();
        case QJsonValue::Double: {
            const double number = json.toDouble();
            // Whole numbers in the 32-bit range come back as Long, even if a Double 3.0 was
            // stored. In the unsigned case below, 2147483663 wraps to 2147483663 - 4294967296 =
            // -2147483633.
            if (number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX)
                return QVariant::fromValue(int32_t(number));
            // Colours are often written unsigned (2147483663 for &H8000000F); a Long
            // holds the same 32 bits.
            if (number == std::trunc(number) && number > INT32_MAX && number <= UINT32_MAX)
                return QVariant::fromValue(int32_t(uint32_t(number)));
            // Fractions and whole numbers outside both 32-bit ranges stay Double.
            return number;
        }
        case QJsonValue::Object: {
            const QJsonObject object = json.toObject();
            const QString type = object.value("type").toString();
            if (type == QLatin1String("font")) return QVariant::fromValue(fontFromJson(object));
            if (type == QLatin1String("picture"))
                return QVariant::fromValue(pictureFromJson(object));
            break;
        }
        case QJsonValue::Array:
            break;
    }
    rt::raise(rt::err::TypeMismatch, QStringLiteral("A stored value has an unknown form"));
}

}  // namespace ax
