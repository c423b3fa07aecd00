/*
 * Stores an extended style for each window and carries two of its bits over to the Qt widget: the
 * layered bit as window opacity, the tool-window bit as Qt::Tool. SetWindowLong has to set
 * WS_EX_LAYERED first, since both attribute functions fail without it, and the window stays opaque
 * until attributes are set.
 */
#include "window/layered.h"

#include <QGuiApplication>
#include <QWidget>

#include "window/per_window.h"

namespace wnd {
namespace {

struct ExtendedStyle {
    int32_t bits = 0;
    bool attributesSet = false;
    uint8_t alpha = 255;
};

PerWindow<ExtendedStyle>& styles() {
    static PerWindow<ExtendedStyle> registry;
    return registry;
}

void applyOpacity(HWND hwnd, const ExtendedStyle& style) {
    // Both conditions are needed for translucency; alpha 128 then gives an opacity of about 0.502.
    const bool layered = (style.bits & WS_EX_LAYERED) && style.attributesSet;
    const double opacity = layered ? style.alpha / 255.0 : 1.0;
    if (hwnd->windowOpacity() == opacity) return;
    hwnd->setWindowOpacity(opacity);
    // The window system would take the new opacity only with the window's next repaint, and
    // a fade repaints nothing.
    if (hwnd->isWindow() && hwnd->windowHandle()) QGuiApplication::sync();
}

void applyToolWindow(HWND hwnd, bool tool) {
    if (!hwnd->isWindow() || hwnd->windowFlags().testFlag(Qt::Tool) == tool) return;
    // Changing window flags hides a window; it keeps being shown as before.
    const bool visible = hwnd->isVisible();
    hwnd->setWindowFlag(Qt::Tool, tool);
    if (visible) hwnd->show();
}

}  // namespace

int32_t GetWindowLong(HWND hwnd, int index) {
    if (!hwnd || index != GWL_EXSTYLE) return 0;
    const ExtendedStyle* style = styles().find(hwnd);
    return style ? style->bits : 0;
}

int32_t SetWindowLong(HWND hwnd, int index, int32_t value) {
    if (!hwnd || index != GWL_EXSTYLE) return 0;
    ExtendedStyle& style = styles().at(hwnd);
    const int32_t former = style.bits;
    style.bits = value;
    // The old alpha stays stored but has no effect, so a window made layered again is opaque until
    // its attributes are set anew.
    if (!(style.bits & WS_EX_LAYERED)) style.attributesSet = false;
    applyOpacity(hwnd, style);
    // The XOR keeps only changed bits, so the window flags, whose change hides the window, are
    // left alone unless the tool-window bit flips.
    if ((former ^ style.bits) & WS_EX_TOOLWINDOW)
        applyToolWindow(hwnd, style.bits & WS_EX_TOOLWINDOW);
    return former;
}

bool SetLayeredWindowAttributes(HWND hwnd, uint32_t /*colorKey*/, uint8_t alpha, uint32_t flags) {
    ExtendedStyle* style = hwnd ? styles().find(hwnd) : nullptr;
    if (!style || !(style->bits & WS_EX_LAYERED) || (flags & LWA_COLORKEY)) return false;
    // Without LWA_ALPHA the stored alpha, 255 at first, takes effect.
    if (flags & LWA_ALPHA) style->alpha = alpha;
    style->attributesSet = true;
    applyOpacity(hwnd, *style);
    return true;
}

bool GetLayeredWindowAttributes(HWND hwnd, uint32_t* colorKey, uint8_t* alpha, uint32_t* flags) {
    const ExtendedStyle* style = hwnd ? styles().find(hwnd) : nullptr;
    if (!style || !(style->bits & WS_EX_LAYERED) || !style->attributesSet) return false;
    // Each output may be null; the colour key is reported as 0 because SetLayeredWindowAttributes
    // refuses one.
    if (colorKey) *colorKey = 0;
    if (alpha) *alpha = style->alpha;
    if (flags) *flags = LWA_ALPHA;
    return true;
}

}  // namespace wnd
