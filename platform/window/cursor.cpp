/*
 * Answers where the pointer is and turns two numberings, mouse-pointer codes and system cursor
 * ids, into Qt cursor shapes by scanning small constant tables. The position is shared with the
 * watcher: a point recorded there wins over the one Qt reports, and SetCursorPos records its point
 * before it asks Qt to move. The hand is the one system cursor returned with a picture, drawn from
 * rows of text.
 */
#include "window/cursor.h"

#include <QWidget>
#include <array>

#include "window/watcher.h"

namespace wnd {
namespace {

struct PointerShape {
    int code;
    Qt::CursorShape shape;
};

// vbDefault and vbCustom have no entry, so the search in SetWindowPointer finds nothing for them
// and ends at unsetCursor. A code added here is accepted by isMousePointer as well.
constexpr std::array kPointerShapes{
    PointerShape{vbArrow, Qt::ArrowCursor},
    PointerShape{vbCrosshair, Qt::CrossCursor},
    PointerShape{vbIbeam, Qt::IBeamCursor},
    PointerShape{vbIconPointer, Qt::ArrowCursor},
    PointerShape{vbSizePointer, Qt::SizeAllCursor},
    PointerShape{vbSizeNESW, Qt::SizeBDiagCursor},
    PointerShape{vbSizeNS, Qt::SizeVerCursor},
    PointerShape{vbSizeNWSE, Qt::SizeFDiagCursor},
    PointerShape{vbSizeWE, Qt::SizeHorCursor},
    PointerShape{vbUpArrow, Qt::UpArrowCursor},
    PointerShape{vbHourglass, Qt::WaitCursor},
    PointerShape{vbNoDrop, Qt::ForbiddenCursor},
    PointerShape{vbArrowHourglass, Qt::BusyCursor},
    PointerShape{vbArrowQuestion, Qt::WhatsThisCursor},
    PointerShape{vbSizeAll, Qt::SizeAllCursor},
};

struct CursorShape {
    int id;
    Qt::CursorShape shape;
};

constexpr std::array kSystemCursors{
    CursorShape{IDC_ARROW, Qt::ArrowCursor},        CursorShape{IDC_IBEAM, Qt::IBeamCursor},
    CursorShape{IDC_WAIT, Qt::WaitCursor},          CursorShape{IDC_CROSS, Qt::CrossCursor},
    CursorShape{IDC_UPARROW, Qt::UpArrowCursor},    CursorShape{IDC_SIZENWSE, Qt::SizeFDiagCursor},
    CursorShape{IDC_SIZENESW, Qt::SizeBDiagCursor}, CursorShape{IDC_SIZEWE, Qt::SizeHorCursor},
    CursorShape{IDC_SIZENS, Qt::SizeVerCursor},     CursorShape{IDC_SIZEALL, Qt::SizeAllCursor},
    CursorShape{IDC_NO, Qt::ForbiddenCursor},       CursorShape{IDC_HAND, Qt::PointingHandCursor},
};

// The hand: black outline, white inside, transparent elsewhere; the hot spot is the tip of
// the pointing finger.
constexpr std::array<const char*, 22> kHand{
    "     XX           ", "    X..X          ", "    X..X          ", "    X..X          ",
    "    X..X          ", "    X..XXX        ", "    X..X..XXX     ", "    X..X..X..XX   ",
    "    X..X..X..X.X  ", "XXX X..X..X..X..X ", "X..XX........X..X ", "X...X...........X ",
    " X..............X ", "  X.............X ", "  X............X  ", "   X...........X  ",
    "   X..........X   ", "    X.........X   ", "    X........X    ", "     X.......X    ",
    "     X.......X    ", "     XXXXXXXXX    ",
};
// Column 5 of row 0 in kHand is the first X of the fingertip; redrawing the hand means moving this
// point too.
constexpr QPoint kHandHotSpot{5, 0};

QImage handImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels and the loop writes only the X and dot cells, so the
    // blanks and the area beyond the 18 × 22 drawing get their transparency here.
    image.fill(Qt::transparent);
    int y = 0;
    for (const char* row : kHand) {
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == 'X') image.setPixel(x, y, qRgb(0, 0, 0));
            if (row[x] == '.') image.setPixel(x, y, qRgb(255, 255, 255));
        }
        ++y;
    }
    return image;
}

}  // namespace

QPoint GetCursorPos() {
    return detail::Watcher::instance().lastPointer().value_or(QCursor::pos());
}

void SetCursorPos(int x, int y) {
    detail::Watcher::instance().setLastPointer({x, y});
    QCursor::setPos(x, y);
}

bool isMousePointer(int code) {
    if (code == vbDefault || code == vbCustom) return true;
    for (const auto& p : kPointerShapes)
        if (p.code == code) return true;
    return false;
}

bool SetWindowPointer(HWND hwnd, int code, const std::optional<QCursor>& icon) {
    if (!hwnd || !isMousePointer(code)) return false;
    // vbCustom without an icon skips this branch, matches no table entry and is treated like
    // vbDefault.
    if (code == vbCustom && icon) {
        hwnd->setCursor(*icon);
        return true;
    }
    for (const auto& p : kPointerShapes)
        if (p.code == code) {
            hwnd->setCursor(p.shape);
            return true;
        }
    hwnd->unsetCursor();
    return true;
}

std::optional<SystemCursor> LoadCursor(int id) {
    for (const auto& c : kSystemCursors) {
        if (c.id != id) continue;
        SystemCursor cursor{QCursor(c.shape), QImage(), QPoint()};
        if (id == IDC_HAND) {
            cursor.image = handImage();
            cursor.hotSpot = kHandHotSpot;
        }
        // For ids other than the hand the image is null and the hot spot is (0, 0), which then
        // says nothing about the cursor's real hot spot.
        return cursor;
    }
    return std::nullopt;
}

}  // namespace wnd
