#include "gdi/text.h"

#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <vector>

namespace gdi {

namespace {

const QString kEllipsis = QStringLiteral("...");

// The Qt font of the last font asked for, kept because painters ask for the same one often.
struct FontCache {
    Font font;
    QFont qfont;
    QFontMetrics metrics{QFont()};
    bool valid = false;
};

const FontCache& fontOf(const DC& dc) {
    static thread_local FontCache cache;
    if (!cache.valid || !(cache.font == dc.font())) {
        cache.font = dc.font();
        cache.qfont = toQFont(dc.font());
        cache.metrics = QFontMetrics(cache.qfont);
        cache.valid = true;
    }
    return cache;
}

// A line of shown text with the characters that the prefix "&" underlines.
struct Line {
    QString text;
    std::vector<bool> underlined;

    Line mid(qsizetype from, qsizetype count = -1) const {
        Line l;
        l.text = text.mid(from, count);
        const auto end = count < 0 ? underlined.size() : size_t(from + count);
        l.underlined.assign(underlined.begin() + from, underlined.begin() + qsizetype(end));
        return l;
    }
    void append(const QString& plain) {
        text += plain;
        underlined.resize(size_t(text.size()), false);
    }
};

Line parsePrefixes(QStringView text, bool prefixes) {
    Line line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (prefixes && c == u'&') {
            if (++i >= text.size()) break;  // a lone "&" at the end shows nothing
            line.text += text[i];
            line.underlined.push_back(text[i] != u'&');
            continue;
        }
        line.text += c;
        line.underlined.push_back(false);
    }
    return line;
}

std::vector<Line> splitParagraphs(const Line& all, bool singleLine) {
    std::vector<Line> out;
    if (singleLine) {
        Line l;
        for (qsizetype i = 0; i < all.text.size(); ++i) {
            if (all.text[i] == u'\r' || all.text[i] == u'\n') continue;
            l.text += all.text[i];
            l.underlined.push_back(all.underlined[size_t(i)]);
        }
        out.push_back(std::move(l));
        return out;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.text.size(); ++i) {
        if (i < all.text.size() && all.text[i] != u'\r' && all.text[i] != u'\n') continue;
        out.push_back(all.mid(start, i - start));
        if (i < all.text.size() && all.text[i] == u'\r' && i + 1 < all.text.size() &&
            all.text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return out;
}

int widthOf(const QFontMetrics& fm, const QString& s) {
    return fm.horizontalAdvance(s);
}

QString trimmedRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

// Greedy word wrapping at spaces; spaces where a line breaks are dropped.
void wrapParagraph(const Line& para, int width, const QFontMetrics& fm, std::vector<Line>& out) {
    const QString& t = para.text;
    qsizetype pos = 0;
    if (t.isEmpty()) {
        out.push_back(para);
        return;
    }
    while (pos < t.size()) {
        qsizetype fit = -1;
        qsizetype scan = pos;
        while (scan < t.size()) {
            qsizetype end = scan;
            while (end < t.size() && t[end] == u' ')
                ++end;
            while (end < t.size() && t[end] != u' ')
                ++end;
            const bool fits = widthOf(fm, trimmedRight(t.mid(pos, end - pos))) <= width;
            if (!fits && fit >= 0) break;
            fit = end;
            scan = end;
            if (!fits) break;  // a first word wider than the line stays whole
        }
        qsizetype lineEnd = fit;
        while (lineEnd > pos && t[lineEnd - 1] == u' ')
            --lineEnd;
        out.push_back(para.mid(pos, lineEnd - pos));
        pos = fit;
        while (pos < t.size() && t[pos] == u' ')
            ++pos;
    }
}

// The longest candidate length whose cut fits; -1 when none does. Widths grow with the
// length, so a binary search over the ascending candidates finds it.
qsizetype longestFitting(const std::vector<qsizetype>& candidates,
                         const std::function<bool(qsizetype)>& fits) {
    size_t lo = 0, hi = candidates.size();  // the answer lies below hi
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (fits(candidates[mid]))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo == 0 ? -1 : candidates[lo - 1];
}

// The line cut to fit the width with "..." after it.
Line withEllipsis(const Line& line, int width, const QFontMetrics& fm, bool atWord) {
    if (widthOf(fm, line.text) <= width) return line;
    const QString& t = line.text;
    auto fitsWithEllipsis = [&](qsizetype n) {
        return widthOf(fm, trimmedRight(t.left(n)) + kEllipsis) <= width;
    };
    std::vector<qsizetype> wordEnds, characters;
    for (qsizetype n = 1; n <= t.size(); ++n) {
        characters.push_back(n);
        if (t[n - 1] != u' ' && (n == t.size() || t[n] == u' ')) wordEnds.push_back(n);
    }
    qsizetype keep = atWord ? longestFitting(wordEnds, fitsWithEllipsis) : -1;
    if (keep < 0) keep = std::max<qsizetype>(0, longestFitting(characters, fitsWithEllipsis));
    Line cut = line.mid(0, keep);
    cut = cut.mid(0, trimmedRight(cut.text).size());
    cut.append(kEllipsis);
    return cut;
}

}  // namespace

int DrawText(DC& dc, QStringView text, RECT& rect, uint32_t format, QString* drawn) {
    const FontCache& font = fontOf(dc);
    const QFontMetrics& fm = font.metrics;
    const bool singleLine = format & DT_SINGLELINE;
    const int width = rect.right - rect.left;

    std::vector<Line> lines;
    for (const Line& para :
         splitParagraphs(parsePrefixes(text, !(format & DT_NOPREFIX)), singleLine)) {
        if ((format & DT_WORDBREAK) && !singleLine)
            wrapParagraph(para, width, fm, lines);
        else
            lines.push_back(para);
    }
    if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        for (Line& l : lines)
            l = withEllipsis(l, width, fm, !(format & DT_END_ELLIPSIS));
    }
    if (drawn) {
        QStringList shown;
        for (const Line& l : lines)
            shown << l.text;
        *drawn = shown.join(QStringLiteral("\r\n"));
    }

    const int lineHeight = fm.height();
    const int textHeight = lineHeight * int(lines.size());
    int top = rect.top;
    if (singleLine && (format & DT_VCENTER))
        top = (rect.top + rect.bottom - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = rect.bottom - lineHeight;
    const int result = (singleLine && (format & (DT_VCENTER | DT_BOTTOM)))
                           ? top + lineHeight - rect.top
                           : textHeight;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, widthOf(fm, l.text));
        rect.right = rect.left + widest;
        rect.bottom = rect.top + textHeight;
        return result;
    }

    // Where each line goes.
    std::vector<QRect> boxes;
    QRect all;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int w = widthOf(fm, lines[i].text);
        int x = rect.left;
        if (format & DT_CENTER)
            x = (rect.left + rect.right - w) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - w;
        boxes.emplace_back(x, top + int(i) * lineHeight, w, lineHeight);
        all |= boxes.back();
    }
    QRect area = all & dc.image().rect();
    if (!(format & DT_NOCLIP)) area &= rect.toQRect();
    if (area.isEmpty()) return result;

    if (dc.GetBkMode() == OPAQUE) {
        QRegion behind;
        for (const QRect& b : boxes)
            behind |= b;
        dc.paintArea(behind & area, dc.GetBkColor());
    }
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-area.left(), -area.top());
        painter.setFont(font.qfont);
        painter.setPen(Qt::black);
        for (size_t i = 0; i < lines.size(); ++i) {
            const QRect& b = boxes[i];
            const int baseline = b.top() + fm.ascent();
            painter.drawText(QPoint(b.left(), baseline), lines[i].text);
            for (qsizetype c = 0; c < lines[i].text.size(); ++c) {
                if (!lines[i].underlined[size_t(c)]) continue;
                const int x0 = b.left() + widthOf(fm, lines[i].text.left(c));
                const int x1 = b.left() + widthOf(fm, lines[i].text.left(c + 1));
                painter.fillRect(
                    QRect(x0, baseline + fm.underlinePos(), x1 - x0, std::max(1, fm.lineWidth())),
                    Qt::black);
            }
        }
    }
    dc.paintMask(mask, area.topLeft(), dc.GetTextColor());
    return result;
}

SIZE GetTextExtentPoint32(const DC& dc, QStringView text) {
    const QFontMetrics& fm = fontOf(dc).metrics;
    return {fm.horizontalAdvance(text.toString()), fm.height()};
}

TEXTMETRIC GetTextMetrics(const DC& dc) {
    const FontCache& font = fontOf(dc);
    const QFontMetrics& fm = font.metrics;
    TEXTMETRIC tm;
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmInternalLeading = std::max(0, fm.height() - font.qfont.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    return tm;
}

bool TextOut(DC& dc, int x, int y, QStringView text) {
    const SIZE size = GetTextExtentPoint32(dc, text);
    RECT r{x, y, x + size.cx, y + size.cy};
    DrawText(dc, text, r, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    return true;
}

}  // namespace gdi
