#include "gdi/font.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace gdi {

namespace {
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kMono = QStringLiteral("DejaVu Sans Mono");
const QString kCalibri = QStringLiteral("Carlito");

// Characters the face lacks come from the installed face that has them (a CJK face for
// Japanese names), as in any Qt widget: without that they would be missing-glyph boxes.
QFont baseFont(const QString& family, int pixelSize) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}
}  // namespace

int heightFromPoints(double points) {
    const double px = std::abs(points) * 96.0 / 72.0;
    return -int(std::floor(px + 0.5));
}

Font CreateFont(const QString& faceName, double points, bool bold, bool italic, bool underline,
                bool strikeOut) {
    Font f;
    f.faceName = faceName;
    f.height = heightFromPoints(points);
    f.weight = bold ? FW_BOLD : FW_NORMAL;
    f.italic = italic;
    f.underline = underline;
    f.strikeOut = strikeOut;
    return f;
}

QString resolveFamily(const QString& faceName) {
    static const QHash<QString, QString> map = {
        {QStringLiteral("calibri"), kCalibri}, {QStringLiteral("carlito"), kCalibri},
        {QStringLiteral("courier"), kMono},    {QStringLiteral("courier new"), kMono},
        {QStringLiteral("consolas"), kMono},   {QStringLiteral("lucida console"), kMono},
        {QStringLiteral("fixedsys"), kMono},   {QStringLiteral("dejavu sans mono"), kMono},
    };
    return map.value(faceName.trimmed().toLower(), kSans);
}

QFont toQFont(const Font& font) {
    const QString family = resolveFamily(font.faceName);
    int pixelSize = 11;
    if (font.height < 0) {
        pixelSize = -font.height;
    } else if (font.height > 0) {
        // A positive height is the whole cell (ascent + descent): find the character height.
        const QFontMetricsF probe(baseFont(family, 100));
        pixelSize =
            std::max(1, int(std::lround(font.height * 100.0 / (probe.ascent() + probe.descent()))));
    }
    QFont f = baseFont(family, pixelSize);
    f.setWeight(QFont::Weight(std::clamp(font.weight, 100, 900)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

}  // namespace gdi
