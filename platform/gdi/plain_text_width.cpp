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

std::optional<int> PlainTextWidth::width(QStringView text) const {
    int total = 0;
    char16_t previous = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < kFirst || c > kLast || mayJoin(previous, c)) return std::nullopt;
        int& advance = advances_[size_t(c - kFirst)];
        if (advance < 0) advance = metrics_.horizontalAdvance(QString(QChar(c)));
        total += advance;
        previous = c;
    }
    return total;
}

}  // namespace gdi
