#pragma once
// Window messages with the window system's numbers and parameter packing, as our controls'
// window hooks receive them.

#include <QPoint>
#include <concepts>
#include <cstdint>

#include "window/handle.h"

namespace wnd {

// Message numbers.
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_SYSCOLORCHANGE = 0x0015;
constexpr uint32_t WM_CANCELMODE = 0x001F;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_HSCROLL = 0x0114;
constexpr uint32_t WM_VSCROLL = 0x0115;
constexpr uint32_t WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr uint32_t WM_MOUSEHOVER = 0x02A1;
constexpr uint32_t WM_MOUSELEAVE = 0x02A3;
constexpr uint32_t WM_THEMECHANGED = 0x031A;
// First number free for a program's own messages.
constexpr uint32_t WM_USER = 0x0400;

// Key-state flags in the wParam of mouse messages.
constexpr uint32_t MK_LBUTTON = 0x0001;
constexpr uint32_t MK_RBUTTON = 0x0002;
constexpr uint32_t MK_SHIFT = 0x0004;
constexpr uint32_t MK_CONTROL = 0x0008;
constexpr uint32_t MK_MBUTTON = 0x0010;

// One notch of the mouse wheel, in the high word of WM_MOUSEWHEEL's wParam.
constexpr int WHEEL_DELTA = 120;

// Request codes in the low word of WM_HSCROLL and WM_VSCROLL (LEFT/RIGHT for the
// horizontal bar are the same numbers as UP/DOWN).
constexpr uint32_t SB_LINEUP = 0;
constexpr uint32_t SB_LINELEFT = 0;
constexpr uint32_t SB_LINEDOWN = 1;
constexpr uint32_t SB_LINERIGHT = 1;
constexpr uint32_t SB_PAGEUP = 2;
constexpr uint32_t SB_PAGELEFT = 2;
constexpr uint32_t SB_PAGEDOWN = 3;
constexpr uint32_t SB_PAGERIGHT = 3;
constexpr uint32_t SB_THUMBPOSITION = 4;
constexpr uint32_t SB_THUMBTRACK = 5;
constexpr uint32_t SB_TOP = 6;
constexpr uint32_t SB_LEFT = 6;
constexpr uint32_t SB_BOTTOM = 7;
constexpr uint32_t SB_RIGHT = 7;
constexpr uint32_t SB_ENDSCROLL = 8;

// One message to a window. wParam and lParam carry 32-bit values (zero-extended), packed
// as the window system packs them; read them back with the helpers below.
struct Message {
    HWND hwnd = nullptr;
    uint32_t msg = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
};

// The words of a wParam or an lParam; the lParam's sign plays no part.
constexpr uint16_t LOWORD(std::integral auto v) {
    return static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFF);
}
constexpr uint16_t HIWORD(std::integral auto v) {
    return static_cast<uint16_t>((static_cast<uint64_t>(v) >> 16) & 0xFFFF);
}
constexpr uint64_t MAKEWPARAM(uint32_t low, uint32_t high) {
    return (low & 0xFFFFu) | ((high & 0xFFFFu) << 16);
}
constexpr int64_t MAKELPARAM(int32_t low, int32_t high) {
    return static_cast<int64_t>((static_cast<uint32_t>(low) & 0xFFFFu) |
                                ((static_cast<uint32_t>(high) & 0xFFFFu) << 16));
}
// Signed coordinates of a mouse message's lParam (client pixels; screen pixels for the wheel).
constexpr int GET_X_LPARAM(int64_t lp) {
    return static_cast<int16_t>(LOWORD(lp));
}
constexpr int GET_Y_LPARAM(int64_t lp) {
    return static_cast<int16_t>(HIWORD(lp));
}
// The wheel's turn in the high word: positive away from the user, WHEEL_DELTA per notch.
constexpr int GET_WHEEL_DELTA_WPARAM(uint64_t wp) {
    return static_cast<int16_t>(HIWORD(wp));
}
// The MK_* flags of a mouse or wheel message.
constexpr uint32_t GET_KEYSTATE_WPARAM(uint64_t wp) {
    return LOWORD(wp);
}

inline QPoint pointFromLParam(int64_t lp) {
    return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
}

}  // namespace wnd
