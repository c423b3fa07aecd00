#include "gdi/pixel_fill.h"

#include <cwchar>

namespace gdi {

// The C library's wide-character fill stores a 32-bit value with the widest stores the
// processor has; a loop of pixel stores is not vectorised at this build's optimisation.
static_assert(sizeof(wchar_t) == sizeof(QRgb));

void FillPixels(QImage& image, const QRect& area, QRgb value) {
    const QRect r = area & image.rect();
    if (r.isEmpty()) return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::wmemset(reinterpret_cast<wchar_t*>(bits + y * stride) + r.left(),
                     static_cast<wchar_t>(value), size_t(r.width()));
}

}  // namespace gdi
