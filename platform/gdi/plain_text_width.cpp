#include "gdi/plain_text_width.h"

#include <QString>
#include <algorithm>

#include "gdi/line_breaks.h"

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

bool isPlain(QStringView text) {
    for (const QChar c : text)
        if ((c < QChar(plain::kFirst) || c > QChar(plain::kLast)) && !isLineBreak(c.unicode()))
            return false;
    return true;
}

// The sum of a text's parts between the places its lines may end (see LineBreaks), each
// without the blanks and breaks it ends in, and of those: `advance` gives a character's,
// `shaped` a part's whose letters may join (nothing when it cannot tell, and then neither can
// this). Parts end beside a blank or a sign, never between letters: no two parts join.
template <typename Advance, typename Shaped>
std::optional<PlainWidths> sumOfParts(QStringView text, const Advance& advance,
                                      const Shaped& shaped) {
    if (!isPlain(text)) return std::nullopt;
    PlainWidths result;
    LineBreaks breaks(text);
    qsizetype start = 0;
    for (qsizetype end = breaks.next(); end > 0; start = end, end = breaks.next()) {
        const QStringView part = withoutTrailingBlanks(text.sliced(start, end - start));
        int summed = 0;
        bool joins = false;
        for (qsizetype i = 0; i < part.size(); ++i) {
            joins = joins || (i > 0 && mayJoin(part[i - 1].unicode(), part[i].unicode()));
            summed += advance(part[i].unicode());
        }
        const std::optional<int> width = joins ? shaped(part) : std::optional<int>(summed);
        if (!width) return std::nullopt;
        result.longestWord = std::max(result.longestWord, *width);
        result.whole += *width;
        for (const QChar blank : text.sliced(start + part.size(), end - start - part.size()))
            result.whole += advance(blank.unicode());
    }
    return result;
}

}  // namespace

std::optional<PlainWidths> PlainAdvances::widths(
    QStringView text, const std::function<std::optional<int>(QStringView)>& shaped) const {
    const auto advance = [this](char16_t c) { return slotOf(advances_, lineBreaks_, c); };
    return sumOfParts(text, advance, shaped);
}

int& PlainTextWidth::kept(char16_t c) const {
    return slotOf(advances_, lineBreaks_, c);
}

int PlainTextWidth::measure(char16_t c) const {
    return kept(c) = metrics_.horizontalAdvance(QString(QChar(c)));
}

std::optional<PlainWidths> PlainTextWidth::widths(
    QStringView text, const std::function<int(QStringView)>& shaped) const {
    return sumOfParts(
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
