#pragma once
// The progress bar's arithmetic: the fill fraction, the filled part snapped to the pitch of
// an 8-pixel chunk and a 2-pixel gap, the chunk columns or rows, and the text.

#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <vector>

namespace buttons {

constexpr int kChunk = 8;
constexpr int kGap = 2;
constexpr int kPitch = kChunk + kGap;

struct ProgressRange {
    int32_t min = 0;
    int32_t max = 100;
    int32_t value = 0;
};

// (value - min) / (max - min) limited to 0..1; an empty range (min equal to max) gives 0,
// an empty bar.
double FillFraction(const ProgressRange& range);

// The filled part of a W x H client area (right and bottom exclusive). Horizontal bars fill
// from the left up to a multiple of the pitch; vertical bars from the bottom up.
QRect FilledBar(int W, int H, double fraction, bool vertical);

// The white gaps cut into a standard bar's body, full height (or full width).
std::vector<QRect> ChunkGaps(const QRect& bar, int W, int H, bool vertical);

// "n %" with at most 15 significant digits, or "Searching.." for the search look.
QString ProgressText(double fraction, bool searching);

// A colour moved toward white by `amount` (0 keeps it, 255 gives white); 0x00BBGGRR.
uint32_t BlendTowardWhite(uint32_t colour, int amount);

// The window shape: the client rectangle less three pixels at each corner.
QRegion CornerCutShape(int W, int H);

}  // namespace buttons
