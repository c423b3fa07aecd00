#include "gdi/line_breaks.h"

#include <bit>

namespace gdi {

using namespace line_break;

Classes line_break::classBeyondAscii(QChar c) {
    return c.isSpace() ? Blank : Other;
}

namespace {

// Whether Qt's table of pairs allows no break between these neighbours in a word (where a blank
// or a combining mark comes between, the table says more; a word has neither).
constexpr bool heldTogether(Classes before, Classes after) {
    if (before == Other || after == Other) return false;
    if (!(before & kBreakableAfter)) return true;
    if (after & (IS | SY | CP | CL | HY | BA | EX | QU)) return true;
    if (after == AL) return before & (IS | CP | PR | PO);
    if (after == NU) return before & (CP | PR | PO | HY);
    return false;
}

constexpr size_t indexOf(Classes lb) {
    return size_t(std::countr_zero(lb));
}

// For each class, the classes after it that the table breaks before.
constexpr auto kBreaksBefore = [] {
    std::array<Classes, kClassCount> breaks{};
    for (int before = 0; before < kClassCount; ++before)
        for (int after = 0; after < kClassCount; ++after)
            if (!heldTogether(Classes(1 << before), Classes(1 << after)))
                breaks[size_t(before)] |= Classes(1 << after);
    return breaks;
}();

// Whether Qt's rules allow no break inside a word of two or more printable ASCII characters,
// known without its finder: where its table of pairs holds every two neighbours together, or,
// where the word begins as a number of two digits or more and separators ("12/05/2026",
// "08:00:00"), its rule for numbers holds a separator and the digit after it together. That
// rule only takes breaks away, and not after a single digit at the word's start ("1.5" breaks
// after "."): every other word goes to the finder.
bool heldWhole(QStringView word) {
    Classes before = classOf(word[0]);
    bool number = before == NU && classOf(word[1]) == NU;
    for (qsizetype i = 1; i < word.size(); ++i) {
        const Classes lb = classOf(word[i]);
        number = number && (lb & (NU | IS | SY));
        if ((kBreaksBefore[indexOf(before)] & lb) && !number) return false;
        before = lb;
    }
    return true;
}

}  // namespace

qsizetype LineBreaks::pastWordByTheRules(qsizetype end, qsizetype after) {
    if (heldWhole(text_.sliced(at_, end - at_))) return at_ = after;
    finder_.emplace(QTextBoundaryFinder::Line, text_.data() + at_, end - at_, buffer_.data(),
                    qsizetype(buffer_.size()));
    word_ = at_;
    wordEnd_ = end;
    afterWord_ = after;
    return nextInWord();
}

qsizetype LineBreaks::nextInWord() {
    const qsizetype inWord = finder_->toNextBoundary();
    if (inWord > 0 && word_ + inWord < wordEnd_) return at_ = word_ + inWord;
    finder_.reset();
    return at_ = afterWord_;
}

QStringView withoutTrailingBlanks(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && classOf(text[n - 1]) == Blank)
        --n;
    return text.first(n);
}

}  // namespace gdi
