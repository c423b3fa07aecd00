#pragma once
// The pointer: where it is, the mouse-pointer codes a control shows over its window
// (standard shapes, the sizing pointers, a custom pointer from an icon), and the system's
// cursors by resource id.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <optional>

#include "window/handle.h"

namespace wnd {

// The pointer's screen position.
QPoint GetCursorPos();
// Moves the pointer; the windows under it get their mouse moves, enters and leaves.
void SetCursorPos(int x, int y);

// Mouse-pointer codes.
enum MousePointer : int {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbIconPointer = 4,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
    vbCustom = 99,
};

bool isMousePointer(int code);
// Shows a mouse-pointer code over the window: vbCustom shows the icon (the default pointer
// without one), vbDefault the window's default pointer. False, changing nothing, for a code
// that is not a mouse pointer.
bool SetWindowPointer(HWND hwnd, int code, const std::optional<QCursor>& icon = std::nullopt);

// System cursor resource ids.
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_UPARROW = 32516;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;

// A system cursor: its shape on the screen and, for the hand, its 32 × 32 picture with the hot
// spot (from which a picture object and a custom pointer can be made).
struct SystemCursor {
    QCursor cursor;
    QImage image;  // null when the cursor has no picture of its own
    QPoint hotSpot;
};

// The system cursor with a resource id; nullopt for an unknown id.
std::optional<SystemCursor> LoadCursor(int id);

}  // namespace wnd
