#pragma once
// The width of a plain text without shaping it: in the faces text is drawn in (kerning off,
// whole-pixel advances), a text of printable ASCII characters is exactly as wide as the sum of
// its characters' advances, except where a face joins letters into a ligature ("fi", "ft",
// "tt" and the like). Nothing joins across a blank, a line break or a place a line may end (see
// LineBreaks), so such a text is the sum of the parts between those places and of its blanks
// and breaks, and only a part with letters that may join needs shaping.
// Shaping costs several microseconds a text; the sum costs nanoseconds.

#include <QFontMetrics>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace gdi {

// A plain text's width and the width of its longest word: its widest part between the places a
// line may end, without its blanks (0 when it has none).
struct PlainWidths {
    int whole = 0;
    int longestWord = 0;
};

namespace plain {
constexpr char16_t kFirst = u' ', kLast = u'~';
using Advances = std::array<int, kLast - kFirst + 1>;
using LineBreaks = std::array<int, 2>;  // "\r", "\n"
}  // namespace plain

// A font's advances, every one measured: a value any thread may read, to measure plain texts
// away from the window thread, whose fonts are its own.
class PlainAdvances {
  public:
    // The widths, or nothing for a text of other characters (which needs shaping whole);
    // `shaped` gives the width of each part whose letters may join, as the window thread
    // measured it (nothing when it was not: then neither is the text).
    std::optional<PlainWidths> widths(
        QStringView text, const std::function<std::optional<int>(QStringView)>& shaped) const;

  private:
    friend class PlainTextWidth;
    plain::Advances advances_{};
    plain::LineBreaks lineBreaks_{};
};

class PlainTextWidth {
  public:
    explicit PlainTextWidth(const QFontMetrics& metrics) : metrics_(metrics) { advances_.fill(-1); }

    // The widths, or nothing for a text of other characters (which needs shaping whole);
    // `shaped` measures each part whose letters may join.
    std::optional<PlainWidths> widths(QStringView text,
                                      const std::function<int(QStringView)>& shaped) const;

    // Every advance, measured now where not yet.
    PlainAdvances all() const;

  private:
    // Where c's advance is kept (-1 until measured).
    int& kept(char16_t c) const;
    int advance(char16_t c) const {
        const int known = kept(c);
        return known >= 0 ? known : measure(c);
    }
    int measure(char16_t c) const;

    const QFontMetrics& metrics_;
    mutable plain::Advances advances_;  // -1: not measured yet
    mutable plain::LineBreaks lineBreaks_{-1, -1};
};

}  // namespace gdi
