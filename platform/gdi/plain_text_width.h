#pragma once
// The width of a plain text without shaping it: in the faces text is drawn in (kerning off,
// whole-pixel advances), a text of printable ASCII characters is exactly as wide as the sum of
// its characters' advances, except where a face joins letters into a ligature ("fi", "ft",
// "tt" and the like). Nothing joins across a blank or a line break, so such a text is the sum
// of its words, blanks and breaks, and only a word with letters that may join needs shaping.
// Shaping costs several microseconds a text; the sum costs nanoseconds.

#include <QFontMetrics>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace gdi {

// A plain text's width and the width of its longest word (0 when it has none).
struct PlainWidths {
    int whole = 0;
    int longestWord = 0;
};

class PlainTextWidth {
  public:
    explicit PlainTextWidth(const QFontMetrics& metrics) : metrics_(metrics) { advances_.fill(-1); }

    // The widths, or nothing for a text of other characters (which needs shaping whole);
    // `shaped` measures each word whose letters may join. Each character is read once.
    std::optional<PlainWidths> widths(QStringView text,
                                      const std::function<int(QStringView)>& shaped) const;

  private:
    static constexpr char16_t kFirst = u' ', kLast = u'~';

    // Shaping lays a text's lines end to end, a break as wide as its own advance.
    static bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

    // Where c's advance is kept (-1 until measured).
    int& kept(char16_t c) const {
        return isLineBreak(c) ? lineBreaks_[c == u'\n'] : advances_[size_t(c - kFirst)];
    }
    int advance(char16_t c) const {
        const int known = kept(c);
        return known >= 0 ? known : measure(c);
    }
    int measure(char16_t c) const;

    const QFontMetrics& metrics_;
    mutable std::array<int, kLast - kFirst + 1> advances_;  // -1: not measured yet
    mutable std::array<int, 2> lineBreaks_{-1, -1};         // "\r", "\n"
};

}  // namespace gdi
