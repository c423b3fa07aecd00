/*
 * Turns a progress value into the shapes, text and colours of a bar. FillFraction gives the 0 to 1
 * figure that FilledBar and ProgressText take, and ChunkGaps works on a rectangle such as
 * FilledBar returns. The functions keep no state between calls.
 */
#include "buttons/progress_geometry.h"

#include <QRegion>
#include <algorithm>
#include <cmath>

namespace buttons {

double FillFraction(const ProgressRange& range) {
    if (range.max == range.min) return 0.0;
    // Widening to double before subtracting keeps extreme int32 limits from overflowing. A
    // reversed range works too: min 100, max 0, value 25 gives -75 / -100 = 0.75.
    const double f = (double(range.value) - range.min) / (double(range.max) - range.min);
    return std::clamp(f, 0.0, 1.0);
}

QRect FilledBar(int W, int H, double fraction, bool vertical) {
    if (!vertical) {
        const int e = int(std::nearbyint(W * fraction));
        // W 200 at 0.57 gives e = 114 and right = 110. QRect corners are inclusive, hence the -1
        // below.
        const int right = std::max(e - e % kPitch, 0);
        return QRect(QPoint(0, 0), QPoint(right - 1, H - 1));
    }
    const int e = int(std::nearbyint(H * (1.0 - fraction - 0.02)));
    // The remainder is negative or zero, so top moves down to whole pitches above the bottom: H
    // 100 at 0.5 gives e = 48, remainder -2, top = 50.
    const int top = std::min(e - (e - H) % kPitch, H);
    return QRect(QPoint(0, top), QPoint(W - 1, H - 1));
}

std::vector<QRect> ChunkGaps(const QRect& bar, int W, int H, bool vertical) {
    std::vector<QRect> gaps;
    if (!vertical) {
        const int right = bar.left() + bar.width();
        for (int x = bar.left() + kChunk; x <= right; x += kPitch)
            gaps.emplace_back(x + 2, 0, 2, H);
    } else {
        const int bottom = bar.top() + bar.height();
        for (int y = bottom; y >= bar.top() + kChunk; y -= kPitch)
            gaps.emplace_back(0, y - 2, W, 2);
    }
    return gaps;
}

QString ProgressText(double fraction, bool searching) {
    if (searching) return QStringLiteral("Searching..");
    return QString::number(fraction * 100.0, 'g', 15) + QStringLiteral(" %");
}

uint32_t BlendTowardWhite(uint32_t colour, int amount) {
    auto channel = [amount](uint32_t x) {
        // Amount 100 on channel 51 gives 100 + 155 * 51 / 255 = 131.
        return uint32_t(std::min(amount + (255 - amount) * int(x) / 255, 255));
    };
    return channel(colour & 0xFF) | channel((colour >> 8) & 0xFF) << 8 |
           channel((colour >> 16) & 0xFF) << 16;
}

QRegion CornerCutShape(int W, int H) {
    QRegion shape(0, 0, W, H);
    const int r = W - 1, b = H - 1;
    for (const QPoint& p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1),           // top left
                            QPoint(r, 0), QPoint(r - 1, 0), QPoint(r, 1),       // top right
                            QPoint(0, b), QPoint(1, b), QPoint(0, b - 1),       // bottom left
                            QPoint(r, b), QPoint(r - 1, b), QPoint(r, b - 1)})  // bottom right
        shape -= QRegion(p.x(), p.y(), 1, 1);
    return shape;
}

}  // namespace buttons
