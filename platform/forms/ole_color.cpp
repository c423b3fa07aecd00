/*
 * Translates OLE colours for Qt and paints widget backgrounds with them.
 */
#include "forms/ole_color.h"

#include <QPalette>
#include <QWidget>

#include "gdi/color.h"

namespace forms {

QColor oleColor(uint32_t ole) {
    gdi::COLORREF rgb = 0;
    // A value that cannot be translated becomes black.
    if (!gdi::OleTranslateColor(ole, &rgb)) rgb = 0;
    return gdi::toQColor(rgb);
}

void applyBackColor(QWidget* widget, uint32_t ole) {
    QPalette palette = widget->palette();
    // Widget kinds take their ground from different roles, so all three are set.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, oleColor(ole));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace forms
