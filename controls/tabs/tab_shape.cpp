/*
 * Computes, without drawing, the line ends and the colours of a tab's rows; both functions walk
 * from top to bottom inclusive, so their results pair up by index.
 */
#include "tabs/tab_shape.h"

#include "runtime/convert.h"

namespace tabs {

std::vector<ShapeRow> tabShapeRows(const gdi::RECT& rect, int16_t steps, bool left, bool right) {
    std::vector<ShapeRow> rows;
    int32_t s = steps;
    // With left 0, right 100, 3 steps and both ends cut, the rows run 4 to 97, 3 to 98, 2 to 99,
    // then 1 to 100 for the rest.
    for (int32_t y = rect.top; y <= rect.bottom; ++y) {
        if (steps == -1)
            rows.push_back({y, rect.left, rect.right});
        else if (left && right)
            rows.push_back({y, rect.left + s + 1, rect.right - s});
        else if (left)
            rows.push_back({y, rect.left + s + 1, rect.right});
        else
            rows.push_back({y, rect.left, rect.right - s});
        if (s > 0) --s;
    }
    return rows;
}

std::vector<gdi::COLORREF> gradientRowColors(const gdi::RECT& rect, gdi::COLORREF start,
                                             gdi::COLORREF end) {
    std::vector<gdi::COLORREF> colors;
    if (rect.bottom < rect.top) return colors;
    const float span = float(rect.bottom - rect.top);
    const auto step = [span](int a, int b) { return span == 0 ? 0.0f : float(b - a) / span; };
    const float stepR = step(gdi::GetRValue(start), gdi::GetRValue(end));
    const float stepG = step(gdi::GetGValue(start), gdi::GetGValue(end));
    const float stepB = step(gdi::GetBValue(start), gdi::GetBValue(end));
    float r = float(gdi::GetRValue(start)), g = float(gdi::GetGValue(start)),
          b = float(gdi::GetBValue(start));
    const auto channel = [](float v) { return int(rt::roundHalfEven(double(v))); };
    // The running channels stay unrounded, so rounding errors do not add up: 0 to 10 over five
    // rows steps by 2.5 and gives 0, 2, 5, 8, 10.
    for (int32_t y = rect.top; y <= rect.bottom; ++y) {
        colors.push_back(gdi::RGB(channel(r), channel(g), channel(b)));
        r += stepR;
        g += stepG;
        b += stepB;
    }
    return colors;
}

}  // namespace tabs
