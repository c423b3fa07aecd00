#pragma once
// Pens and brushes. They are plain values: selecting one into a device context copies it, so
// nothing has to be deleted and nothing can be used after it is gone.

#include <cstdint>

#include "gdi/color.h"

namespace gdi {

// Pen styles. A pen wider than one pixel always draws solid.
enum PenStyle : int {
    PS_SOLID = 0,
    PS_DASH = 1,        // 18 on, 6 off
    PS_DOT = 2,         // 3 on, 3 off
    PS_DASHDOT = 3,     // 9 on, 6 off, 3 on, 6 off
    PS_DASHDOTDOT = 4,  // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
    PS_NULL = 5,
    PS_INSIDEFRAME = 6,  // a wide pen kept inside the figure's rectangle
};

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum BrushStyle : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL };

struct Brush {
    int style = BS_SOLID;
    COLORREF color = RGB(255, 255, 255);
    bool isHollow() const { return style == BS_NULL; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A width of 0 is one pixel, as for any pen.
inline Pen CreatePen(int style, int width, COLORREF color) {
    return Pen{style, width < 1 ? 1 : width, color};
}
inline Brush CreateSolidBrush(COLORREF color) {
    return Brush{BS_SOLID, color};
}
inline Brush HollowBrush() {
    return Brush{BS_NULL, 0};
}
inline Pen NullPen() {
    return Pen{PS_NULL, 1, 0};
}

}  // namespace gdi
