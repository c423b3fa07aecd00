#pragma once
// Fonts as device contexts take them: a face name, a height in pixels (negative: the character
// height, as a point size gives it at 96 dpi), weight, italic, underline and strike-out.
//
// Faces resolve to the free fonts every machine of ours has, so text measures the same
// everywhere: "Calibri" is Carlito (metric-compatible), fixed-pitch faces are DejaVu Sans Mono,
// and every other face ("Tahoma", "MS Sans Serif", unknown names) is DejaVu Sans. Text is
// drawn without antialiasing and with full hinting, so glyph advances are whole pixels and
// a measured width is exactly the width drawn. A character none of these faces has is drawn
// from an installed face that has it, as Qt's widgets draw it; the line's height stays the
// face's own.

#include <QFont>
#include <QString>

namespace gdi {

enum FontWeight : int { FW_NORMAL = 400, FW_BOLD = 700 };

struct Font {
    QString faceName = QStringLiteral("MS Sans Serif");
    int height = -11;  // 8 points at 96 dpi
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool bold() const { return weight >= 600; }
    // The numbers first, and the face name by its shared text before its characters: a
    // painter asks whether its font is the one selected at every text it measures.
    friend bool operator==(const Font& a, const Font& b) {
        return a.height == b.height && a.weight == b.weight && a.italic == b.italic &&
               a.underline == b.underline && a.strikeOut == b.strikeOut &&
               (a.faceName.isSharedWith(b.faceName) || a.faceName == b.faceName);
    }
};

// The pixel height of a point size at 96 dpi, as a (negative) font height: -MulDiv(pt, 96, 72)
// for whole sizes; fractional sizes (8.25) round the same way.
int heightFromPoints(double points);

// A font of a point size.
Font CreateFont(const QString& faceName, double points, bool bold = false, bool italic = false,
                bool underline = false, bool strikeOut = false);

// The family that stands in for a face name.
QString resolveFamily(const QString& faceName);

// The Qt font that draws and measures it.
QFont toQFont(const Font& font);

}  // namespace gdi
