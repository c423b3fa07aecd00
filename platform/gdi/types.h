#pragma once
// The small value types every drawing call takes: points, sizes and rectangles whose right
// and bottom edges lie outside them, as device contexts measure them.

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <ostream>

namespace gdi {

struct POINT {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

// left..right-1 by top..bottom-1 are the pixels inside.
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    static RECT fromQRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    friend bool operator==(const RECT&, const RECT&) = default;
};

// For test messages.
inline std::ostream& operator<<(std::ostream& os, const POINT& p) {
    return os << '(' << p.x << ", " << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& os, const SIZE& s) {
    return os << s.cx << " x " << s.cy;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

// number × numerator / denominator rounded half away from zero; -1 when denominator is 0.
int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);

}  // namespace gdi
