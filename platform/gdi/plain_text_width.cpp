#include "gdi/plain_text_width.h"

#include <QString>
#include <algorithm>

namespace gdi {

namespace {

// Letters that a face may join to the letter before them: "f" and "t" start every ligature
// of the faces in use, and only before these.
bool mayJoin(char16_t first, char16_t next) {
    if (first == u'f') return next >= u'a' && next <= u'z';
    if (first == u't')
        return next == u'f' || next == u'i' || next == u'j' || next == u'l' || next == u't';
    return false;
}

}  // namespace

int PlainTextWidth::measure(char16_t c) const {
    return kept(c) = metrics_.horizontalAdvance(QString(QChar(c)));
}

std::optional<PlainWidths> PlainTextWidth::widths(
    QStringView text, const std::function<int(QStringView)>& shaped) const {
    PlainWidths result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (const char16_t c = text[i].unicode(); c == u' ' || isLineBreak(c)) {
            result.whole += advance(c);
            ++i;
            continue;
        }
        const qsizetype start = i;
        int summed = 0;
        bool joins = false;
        for (; i < text.size() && text[i] != u' ' && !isLineBreak(text[i].unicode()); ++i) {
            const char16_t c = text[i].unicode();
            if (c < kFirst || c > kLast) return std::nullopt;
            joins = joins || (i > start && mayJoin(text[i - 1].unicode(), c));
            summed += advance(c);
        }
        const int word = joins ? shaped(text.mid(start, i - start)) : summed;
        result.whole += word;
        result.longestWord = std::max(result.longestWord, word);
    }
    return result;
}

}  // namespace gdi
