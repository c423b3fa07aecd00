#pragma once
// The grid's colour themes: five fixed colour sets, the automatic choice of one from the
// desktop's visual style, and the header looks they feed.

#include <QString>
#include <cstdint>

namespace grid {

enum lgThemeConst : int32_t {
    Blue = 0,
    silver = 1,
    Olive = 2,
    Storm = 3,
    Earth = 4,
    CustomTheme = 5,
    Autodetect = 6,
};

enum lgThemeStyleEnum : int32_t {
    lgTSWindows3D = 0,
    lgTSWindowsFlat = 1,
    lgTSWindowsTheme = 2,
    lgTSOfficeXP = 3,
    lgTSWindowsXP = 4,
    lgTSCustom = 5,
    lgTSCustom3D = 6,
    lgTSVista = 7,
};

// The colours a theme writes (OLE colours).
struct ThemeColors {
    uint32_t ThemeCustomColorFrom = 0;
    uint32_t ThemeCustomColorTo = 0;
    uint32_t BackColorBkg = 0;
    uint32_t BackColor = 0;
    uint32_t ForeColor = 0;
    uint32_t BackColorSel = 0;
    uint32_t ForeColorSel = 0;
    uint32_t FocusRectColor = 0;
    uint32_t GridColor = 0;
};

// Writes the colour set of themes Blue to Earth; any other theme leaves the colours alone.
// With a selection bar that is not solid the selected text keeps the window-text colour.
void SetDefaultThemeColor(int32_t theme, int32_t focusRowHighlightStyle, ThemeColors& colors);

// The colour-scheme name of the desktop's visual style, "Classic" when none is active.
QString GetThemeName();

// The set that matches the desktop's visual style: CustomTheme without one, silver for
// "Metallic", Olive for "HomeStead", Blue for any other scheme.
int32_t DetectTheme();

}  // namespace grid
