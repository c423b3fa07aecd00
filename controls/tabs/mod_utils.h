#pragma once
// Drawing helpers of the tab themes.

#include <QString>
#include <cstdint>

#include "gdi/dc.h"
#include "gdi/picture.h"

namespace tabs {

// The RGB value of an OLE colour (system colours included); 0 (black) when it names none.
gdi::COLORREF TranslateColor(uint32_t oleColor);

// Copies the whole bitmap stretched to width x height at (x, y), leaving out every pixel of
// the transparent colour.
void DrawTransparentBitmap(gdi::DC& target, const gdi::Picture& bitmap, gdi::COLORREF transparent,
                           int16_t x, int16_t y, int16_t width, int16_t height);

}  // namespace tabs

class QWidget;

namespace tabs {

// The open-file dialog titled "Open File", owned by the window, opening in the folder; the
// filter is description and pattern pairs separated by "|" (empty: all files). The chosen
// path trimmed of blanks, or "" when the user cancels.
QString ShowOpenDialog(QWidget* owner, const QString& initialFolder, const QString& filter);

}  // namespace tabs
