#pragma once
// Text in a device context: DrawText with its format flags, the extent of a text, the
// selected font's metrics and TextOut. Measuring and drawing use the same font and whole-pixel
// advances, so a text drawn in its measured rectangle fits it exactly.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "gdi/dc.h"
#include "gdi/plain_text_width.h"

namespace gdi {

enum DrawTextFormat : uint32_t {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,  // only with DT_SINGLELINE
    DT_BOTTOM = 0x8,   // only with DT_SINGLELINE
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
    DT_WORD_ELLIPSIS = 0x40000,
};

// Draws text in the rectangle with the selected font, the text colour and, in OPAQUE mode,
// the background colour behind each line; ROP2 does not apply to text.
// - Lines break at CR LF, CR or LF (with DT_SINGLELINE these are left out); DT_WORDBREAK
//   also breaks them to fit the width where a reader would (see LineBreaks: after blanks, "-"
//   and "/", between CJK characters), dropping the blanks where they break, and a word wider
//   than the rectangle between its characters (with an ellipsis flag it stays whole and is
//   cut).
// - "&x" underlines x and "&&" shows "&" unless DT_NOPREFIX.
// - DT_END_ELLIPSIS cuts a line that is too wide and ends it with "..."; DT_WORD_ELLIPSIS
//   does the same at the end of the last word that fits (at a character only when not even
//   the first word fits).
// - Everything is clipped to the rectangle unless DT_NOCLIP.
// - DT_CALCRECT draws nothing: the rectangle keeps its left and top and gets the right and
//   bottom of the text (the widest line and the line count).
// Returns the height of the text, or with DT_VCENTER/DT_BOTTOM the distance from the
// rectangle's top to the bottom of the text. `drawn`, when given, receives the lines as shown
// (without prefixes, with ellipses), joined by CR LF: what a modified string would hold.
int DrawText(DC& dc, QStringView text, RECT& rect, uint32_t format, QString* drawn = nullptr);

// Width and height of the text in the selected font, without prefix processing.
SIZE GetTextExtentPoint32(const DC& dc, QStringView text);

// A text's width on one line and the width of its longest word (its widest part between the
// places a line may end, without its blanks, see LineBreaks; 0 when it has none, the whole
// width when it is one word) in the selected font: what a column needs to show the text on one
// line, and the least it needs with the text wrapped as DT_WORDBREAK wraps it and no word
// broken.
struct TextWordsExtent {
    int whole = 0;
    int longestWord = 0;
};
TextWordsExtent GetTextAndLongestWordExtent(const DC& dc, QStringView text);

// The selected font's advances of the characters a plain text is made of, for measuring texts
// away from the window thread (see PlainAdvances): its widths equal the two above where it
// gives any.
PlainAdvances GetPlainAdvances(const DC& dc);

struct TEXTMETRIC {
    int tmHeight = 0;  // ascent + descent: the height of one line
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};
TEXTMETRIC GetTextMetrics(const DC& dc);

// One line with its top-left corner at (x, y), unclipped, without prefix processing.
bool TextOut(DC& dc, int x, int y, QStringView text);

}  // namespace gdi
