#pragma once
// OLE colours (RGB values or system colours) on Qt widgets.

#include <QColor>
#include <cstdint>

class QWidget;

namespace forms {

QColor oleColor(uint32_t oleColor);
// The widget's background, its own and filled.
void applyBackColor(QWidget* widget, uint32_t oleColor);

}  // namespace forms
