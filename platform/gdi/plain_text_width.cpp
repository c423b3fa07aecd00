#include "gdi/plain_text_width.h"

#include <QString>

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

int PlainTextWidth::advance(char16_t c) const {
    int& known = advances_[size_t(c - kFirst)];
    if (known < 0) known = metrics_.horizontalAdvance(QString(QChar(c)));
    return known;
}

std::optional<int> PlainTextWidth::width(QStringView text,
                                         const std::function<int(QStringView)>& shaped) const {
    for (const QChar c : text)
        if (c.unicode() < kFirst || c.unicode() > kLast) return std::nullopt;
    int total = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u' ') {
            total += advance(u' ');
            ++i;
            continue;
        }
        const qsizetype start = i;
        int summed = 0;
        bool joins = false;
        for (; i < text.size() && text[i] != u' '; ++i) {
            const char16_t c = text[i].unicode();
            joins = joins || (i > start && mayJoin(text[i - 1].unicode(), c));
            summed += advance(c);
        }
        total += joins ? shaped(text.mid(start, i - start)) : summed;
    }
    return total;
}

}  // namespace gdi
