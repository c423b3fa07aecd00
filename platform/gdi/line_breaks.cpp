#include "gdi/line_breaks.h"

namespace gdi {

namespace {

bool isBlank(QChar c) {
    return c.isSpace();
}

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

}  // namespace

qsizetype LineBreaks::next() {
    if (at_ < 0 || at_ == text_.size()) return at_ = -1;
    if (finder_) {
        const qsizetype inWord = finder_->toNextBoundary();
        if (inWord > 0 && word_ + inWord < wordEnd_) return at_ = word_ + inWord;
        finder_.reset();
        return at_ = afterWord_;
    }
    // At the start of a word, or of the blanks the text begins with: past the word's blanks,
    // unless Unicode's rules end a line inside the word first.
    qsizetype end = at_;
    bool plain = true;
    while (end < text_.size() && !isBlank(text_[end])) {
        plain = plain && isAsciiLetterOrDigit(text_[end]);
        ++end;
    }
    qsizetype after = end;
    while (after < text_.size() && isBlank(text_[after]))
        ++after;
    if (!plain && end - at_ > 1) {
        finder_.emplace(QTextBoundaryFinder::Line, text_.data() + at_, end - at_, buffer_.data(),
                        qsizetype(buffer_.size()));
        if (const qsizetype inWord = finder_->toNextBoundary(); inWord > 0 && at_ + inWord < end) {
            word_ = at_;
            wordEnd_ = end;
            afterWord_ = after;
            return at_ = word_ + inWord;
        }
        finder_.reset();
    }
    return at_ = after;
}

QStringView withoutTrailingBlanks(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && isBlank(text[n - 1]))
        --n;
    return text.first(n);
}

}  // namespace gdi
