/*
 * Implements a font object whose holders learn of changes through a signal. A setter that finds a
 * new value stores it first and then emits FontChanged with the property's name, so a holder that
 * reads the font back in its slot sees the new state; setting an equal value emits nothing.
 * Boldness is not stored apart but derived from the weight. For drawing and measuring, the state
 * is converted to a GDI font and from that to a Qt font.
 */
#include "activex/font.h"

#include <cmath>

#include "runtime/error.h"

namespace ax {
namespace {
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
}  // namespace

Font::Font(QString name, double size, bool bold, bool italic)
    : name_(std::move(name)),
      size_(size),
      weight_(bold ? kBoldWeight : kNormalWeight),
      italic_(italic) {}

FontRef Font::create(const QString& name, double size, bool bold, bool italic) {
    return std::make_shared<Font>(name, size, bold, italic);
}

FontRef Font::clone() const {
    auto copy = create(name_, size_);
    // The weight is copied as a number, since passing only bold would turn 600 into 700. The copy
    // starts without the original's signal connections, so the fields can be set directly.
    copy->weight_ = weight_;
    copy->italic_ = italic_;
    copy->underline_ = underline_;
    copy->strikethrough_ = strikethrough_;
    copy->charset_ = charset_;
    return copy;
}

void Font::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit FontChanged(QStringLiteral("Name"));
}

void Font::setSize(double points) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(points > 0)) rt::raise(rt::err::InvalidPropertyValue);
    // Rounded before the comparison, so 9.123456 is kept as 9.1235 and setting it again emits
    // nothing.
    const double kept = std::round(points * 10000.0) / 10000.0;
    if (kept == size_) return;
    size_ = kept;
    emit FontChanged(QStringLiteral("Size"));
}

void Font::setBold(bool bold) {
    // Compares with the derived state: setting bold on a weight of 600 leaves 600, while clearing
    // it on 900 gives 400.
    if (bold == Bold()) return;
    weight_ = bold ? kBoldWeight : kNormalWeight;
    emit FontChanged(QStringLiteral("Bold"));
}

void Font::setItalic(bool italic) {
    if (italic == italic_) return;
    italic_ = italic;
    emit FontChanged(QStringLiteral("Italic"));
}

void Font::setUnderline(bool underline) {
    if (underline == underline_) return;
    underline_ = underline;
    emit FontChanged(QStringLiteral("Underline"));
}

void Font::setStrikethrough(bool strikethrough) {
    if (strikethrough == strikethrough_) return;
    strikethrough_ = strikethrough;
    emit FontChanged(QStringLiteral("Strikethrough"));
}

void Font::setWeight(int weight) {
    if (weight < 0 || weight > 1000) rt::raise(rt::err::InvalidPropertyValue);
    if (weight == weight_) return;
    weight_ = weight;
    emit FontChanged(QStringLiteral("Weight"));
}

void Font::setCharset(int charset) {
    if (charset == charset_) return;
    charset_ = charset;
    emit FontChanged(QStringLiteral("Charset"));
}

bool Font::sameAs(const Font& other) const {
    return name_.compare(other.name_, Qt::CaseInsensitive) == 0 && size_ == other.size_ &&
           weight_ == other.weight_ && italic_ == other.italic_ && underline_ == other.underline_ &&
           strikethrough_ == other.strikethrough_ && charset_ == other.charset_;
}

gdi::Font Font::toGdiFont() const {
    gdi::Font font = gdi::CreateFont(name_, size_, false, italic_, underline_, strikethrough_);
    // The font is created as not bold, and its weight is then replaced by the exact one, which a
    // bold flag couldn't carry.
    font.weight = weight_;
    return font;
}

QFont Font::toQFont() const {
    return gdi::toQFont(toGdiFont());
}

}  // namespace ax
