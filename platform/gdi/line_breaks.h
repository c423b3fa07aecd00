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

#include "gdi/line_break_classes.h"

namespace gdi {

class LineBreaks {
  public:
    explicit LineBreaks(QStringView text) : text_(text) {}
    LineBreaks(const LineBreaks&) = delete;
    LineBreaks& operator=(const LineBreaks&) = delete;

    // The next place after the last one given where a line may end, the text's end last;
    // -1 after that (at once for an empty text). Inline: most words are read here alone.
    qsizetype next() {
        using namespace line_break;
        if (finder_) return nextInWord();
        if (at_ == text_.size()) return -1;
        // At the start of a word, or of the blanks the text begins with: past the word's
        // blanks, unless Unicode's rules end a line inside the word first. Where the classes
        // of its characters tell that they end none, the rules are not asked.
        const QChar* const chars = text_.data();
        const Classes first = classOf(chars[at_]);
        Classes rest = Blank, restButLast = Blank;
        qsizetype end = at_;
        if (first != Blank) {
            for (++end; end < text_.size(); ++end) {
                const Classes lb = classOf(chars[end]);
                if (lb == Blank) break;
                restButLast = rest;
                rest |= lb;
            }
        }
        qsizetype after = end;
        while (after < text_.size() && classOf(chars[after]) == Blank)
            ++after;
        if (end - at_ > 1 &&
            !heldWholeByItsClasses(first, classOf(chars[at_ + 1]), rest, restButLast))
            return pastWordByTheRules(end, after);
        return at_ = after;
    }

  private:
    // The first place inside the word of two characters or more from at_ to `end` where
    // Unicode's rules end a line, or `after`, past its blanks, where they end none.
    qsizetype pastWordByTheRules(qsizetype end, qsizetype after);
    // The finder's next place inside its word, or past the word's blanks.
    qsizetype nextInWord();

    QStringView text_;
    qsizetype at_ = 0;
    // The word the finder reads: where it begins and ends, and where its blanks end.
    qsizetype word_ = 0, wordEnd_ = 0, afterWord_ = 0;
    // Unicode's rules over a word they may break inside (an ASCII word they hold together
    // whole, such as "No.", "Week(s)" or "12/05/2026", is known without them), worked out in
    // the buffer, without allocating, for a word of up to its size.
    std::optional<QTextBoundaryFinder> finder_;
    std::array<unsigned char, 256> buffer_;
};

// A text without the blanks at its end: what a line ending at a break shows.
QStringView withoutTrailingBlanks(QStringView text);

}  // namespace gdi
