#include "gdi/plain_text_width.h"

#include <QString>
#include <algorithm>

namespace gdi {

namespace {

// Shaping lays a text's lines end to end, a break as wide as its own advance.
bool isLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Where c's advance is kept among a font's advances.
template <typename Advances, typename LineBreaks>
auto& slotOf(Advances& advances, LineBreaks& lineBreaks, char16_t c) {
    return isLineBreak(c) ? lineBreaks[c == u'\n'] : advances[size_t(c - plain::kFirst)];
}

// Letters that a face may join to the letter before them: "f" and "t" start every ligature
// of the faces in use, and only before these.
bool mayJoin(char16_t first, char16_t next) {
    if (first == u'f') return next >= u'a' && next <= u'z';
    if (first == u't')
        return next == u'f' || next == u'i' || next == u'j' || next == u'l' || next == u't';
    return false;
}

// The sum of a text's words, blanks and breaks: `advance` gives a character's, `shaped` a
// word's whose letters may join (nothing when it cannot tell, and then neither can this).
template <typename Advance, typename Shaped>
std::optional<PlainWidths> sumOfWords(QStringView text, const Advance& advance,
                                      const Shaped& shaped) {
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
            if (c < plain::kFirst || c > plain::kLast) return std::nullopt;
            joins = joins || (i > start && mayJoin(text[i - 1].unicode(), c));
            summed += advance(c);
        }
        const std::optional<int> word =
            joins ? shaped(text.mid(start, i - start)) : std::optional<int>(summed);
        if (!word) return std::nullopt;
        result.whole += *word;
        result.longestWord = std::max(result.longestWord, *word);
    }
    return result;
}

}  // namespace

std::optional<PlainWidths> PlainAdvances::widths(
    QStringView text, const std::function<std::optional<int>(QStringView)>& shaped) const {
    const auto advance = [this](char16_t c) { return slotOf(advances_, lineBreaks_, c); };
    return sumOfWords(text, advance, shaped);
}

int& PlainTextWidth::kept(char16_t c) const {
    return slotOf(advances_, lineBreaks_, c);
}

int PlainTextWidth::measure(char16_t c) const {
    return kept(c) = metrics_.horizontalAdvance(QString(QChar(c)));
}

std::optional<PlainWidths> PlainTextWidth::widths(
    QStringView text, const std::function<int(QStringView)>& shaped) const {
    return sumOfWords(
        text, [this](char16_t c) { return advance(c); },
        [&shaped](QStringView word) { return std::optional<int>(shaped(word)); });
}

PlainAdvances PlainTextWidth::all() const {
    PlainAdvances all;
    for (char16_t c = plain::kFirst; c <= plain::kLast; ++c)
        all.advances_[size_t(c - plain::kFirst)] = advance(c);
    all.lineBreaks_ = {advance(u'\r'), advance(u'\n')};
    return all;
}

}  // namespace gdi
