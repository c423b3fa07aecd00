#pragma once
// Where a wrapped line of text may end: the one rule by which text is broken into lines and by
// which the least width of a wrapped text is measured. A line may end after a run of blanks,
// and inside a word (a run between blanks) wherever Unicode's line breaking, as Qt lays out
// text, allows one: after "-" and "/", between CJK characters. A part between two such places
// that is wider than its line is broken between its characters by the wrapping itself.

#include <QStringView>
#include <QTextBoundaryFinder>
#include <array>
#include <optional>

namespace gdi {

class LineBreaks {
  public:
    explicit LineBreaks(QStringView text) : text_(text), at_(text.isEmpty() ? -1 : 0) {}
    LineBreaks(const LineBreaks&) = delete;
    LineBreaks& operator=(const LineBreaks&) = delete;

    // The next place after the last one given where a line may end, the text's end last;
    // -1 after that (at once for an empty text).
    qsizetype next();

  private:
    QStringView text_;
    qsizetype at_;
    // The word the finder reads: where it begins and ends, and where its blanks end.
    qsizetype word_ = 0, wordEnd_ = 0, afterWord_ = 0;
    // Unicode's rules over a word with characters other than ASCII letters and digits (among
    // those alone no rule ends a line), worked out in the buffer, without allocating, for a
    // word of up to its size.
    std::array<unsigned char, 256> buffer_;
    std::optional<QTextBoundaryFinder> finder_;
};

// A text without the blanks at its end: what a line ending at a break shows.
QStringView withoutTrailingBlanks(QStringView text);

}  // namespace gdi
