/*
 * Fills a grid's colours from a fixed table indexed by theme number, and chooses such a number
 * from the desktop's visual style. DetectTheme can answer CustomTheme, which SetDefaultThemeColor
 * ignores, so colours set earlier then stay.
 */
#include "grid/paint/theme_colors.h"

#include <array>

#include "gdi/visual_styles.h"
#include "grid/paint/grid_colors.h"

namespace grid {

namespace {

constexpr uint32_t kWindowText = 0x80000008;

struct ColorSet {
    uint32_t from, to, backColorBkg, backColorSel, foreColorSel, focusRectColor;
};

// Blue, silver, Olive, Storm, Earth (0xBBGGRR).
constexpr std::array<ColorSet, 5> kSets{{
    {0xFCE1CB, 0xE0A57D, 0x8000000C, 0xC56A31, 0xFFFFFF, 0x96FFFE},
    {0xFBF4F4, 0x928282, 0x8000000C, 0xBFB4B2, 0x000000, 0x433D39},
    {0xE1F9F7, 0x69A18B, 0x8000000C, 0x70A093, 0xFFFFFF, 0x96FFFE},
    {0xF2F8F8, 0x7C9F96, 0x6A7D6A, 0x778A77, 0xE1F9F7, 0x96FFFE},
    {0xA5EFFF, 0x4986A0, 0x0F4C66, 0x37748E, 0xE1EEF9, 0x96FFFE},
}};

}  // namespace

void SetDefaultThemeColor(int32_t theme, int32_t focusRowHighlightStyle, ThemeColors& colors) {
    // Also guards the table index: only 0 to 4 have a row in kSets.
    if (theme < Blue || theme > Earth) return;
    const ColorSet& set = kSets[size_t(theme)];
    colors.ThemeCustomColorFrom = set.from;
    colors.ThemeCustomColorTo = set.to;
    colors.BackColorBkg = set.backColorBkg;
    colors.BackColor = 0x80000005;
    colors.ForeColor = kWindowText;
    colors.BackColorSel = set.backColorSel;
    colors.ForeColorSel = set.foreColorSel;
    colors.FocusRectColor = set.focusRectColor;
    // Derived from the end colour written above, so it has to come after it.
    colors.GridColor = uint32_t(AdjustColor(colors.ThemeCustomColorTo, 25));
    if (focusRowHighlightStyle != 0) colors.ForeColorSel = kWindowText;
}

QString GetThemeName() {
    if (!gdi::OpenThemeData(u"ExplorerBar")) return QStringLiteral("Classic");
    QString file;
    QString color;
    if (gdi::GetCurrentThemeName(&file, &color) != gdi::S_OK) return QStringLiteral("Classic");
    // Cuts at the first NUL; a name with trailing NULs would not compare equal to "Metallic".
    const qsizetype nul = color.indexOf(QChar(0));
    return nul < 0 ? color : color.left(nul);
}

int32_t DetectTheme() {
    const QString name = GetThemeName();
    // Tested before the names, because "Classic" would otherwise fall through to Blue.
    if (!gdi::IsAppThemed()) return CustomTheme;
    if (name == QLatin1String("Metallic")) return silver;
    if (name == QLatin1String("HomeStead")) return Olive;
    return Blue;
}

}  // namespace grid
