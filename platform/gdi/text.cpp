#include "gdi/text.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "gdi/line_breaks.h"
#include "gdi/plain_text_width.h"
#include "runtime/text_key.h"

namespace gdi {

namespace {

const QString kEllipsis = QStringLiteral("...");

// The face Qt shapes a font's glyphs in, without its underline and strike-out: under a
// fractional scale Qt draws those lines through the letters, so they are drawn here instead.
QFont withoutLines(QFont face) {
    face.setUnderline(false);
    face.setStrikeOut(false);
    return face;
}

// A font as Qt draws and measures it, with the widths of the texts measured in it so far: a
// painter measures a text, then draws it, and draws the same texts again at every repaint.
// Plain texts are summed from their words; only the words that need shaping are kept.
class MeasuredFont {
  public:
    explicit MeasuredFont(const Font& font)
        : font_(font),
          qfont_(withoutLines(toQFont(font))),
          metrics_(qfont_),
          height_(metrics_.height()),
          plain_(metrics_),
          own_glyphs_(ownGlyphsOnly(qfont_)),
          stand_in_(standInFor(qfont_)),
          stand_in_glyphs_(ownGlyphsOnly(stand_in_)) {}

    const Font& font() const { return font_; }
    const QFont& qfont() const { return qfont_; }
    const QFontMetrics& metrics() const { return metrics_; }
    int height() const { return height_; }

    // The glyphs of a line of text placed on a baseline at 0, shaped once and kept: a repaint
    // draws the same texts again. Nothing for a text with control characters (drawn as text).
    const QList<QGlyphRun>* glyphs(const QString& text) const {
        if (text.size() > kLongestKept) return nullptr;
        for (const QChar c : text)
            if (c.unicode() < u' ' || c.category() == QChar::Other_Control) return nullptr;
        const rt::TextKey key{text};
        if (const auto known = glyphs_.constFind(key); known != glyphs_.constEnd()) return &*known;
        if (glyphs_.size() >= kGlyphRunsKept) glyphs_.clear();
        return &*glyphs_.emplace(key, shape(text));
    }

    // Draws a line with its baseline's left end at `origin`, underlined and struck out as the
    // font is: lines as wide as the text, whole logical pixels at any scale.
    void draw(QPainter& painter, QPoint origin, const QString& text) const {
        if (const QList<QGlyphRun>* runs = glyphs(text)) {
            for (const QGlyphRun& run : *runs)
                painter.drawGlyphRun(origin, run);
        } else if (!standInRanges(text).isEmpty()) {
            for (const QGlyphRun& run : shape(text))
                painter.drawGlyphRun(origin, run);
        } else {
            painter.drawText(origin, text);
        }
        if (!font_.underline && !font_.strikeOut) return;
        const int thickness = std::max(1, metrics_.lineWidth());
        const int w = width(text);
        if (font_.underline)
            painter.fillRect(
                QRect(origin.x(), origin.y() + std::max(1, metrics_.underlinePos()), w, thickness),
                painter.pen().color());
        if (font_.strikeOut)
            painter.fillRect(QRect(origin.x(), origin.y() - metrics_.strikeOutPos(), w, thickness),
                             painter.pen().color());
    }

    int width(QStringView text) const {
        if (const std::optional<PlainWidths> plain = plainWidths(text)) return plain->whole;
        return shapedWidth(text);
    }

    TextWordsExtent words(QStringView text) const {
        if (const std::optional<PlainWidths> plain = plainWidths(text))
            return {plain->whole, plain->longestWord};
        // Blanks other than spaces, or characters that need shaping: the text is shaped whole
        // and each part between the places its lines may end on its own.
        TextWordsExtent extent{shapedWidth(text), 0};
        LineBreaks breaks(text);
        qsizetype start = 0;
        for (qsizetype end = breaks.next(); end > 0; start = end, end = breaks.next()) {
            const QStringView part = withoutTrailingBlanks(text.sliced(start, end - start));
            if (part.size() == text.size()) return {extent.whole, extent.whole};
            if (!part.isEmpty()) extent.longestWord = std::max(extent.longestWord, width(part));
        }
        return extent;
    }

    PlainAdvances plainAdvances() const { return plain_.all(); }

  private:
    std::optional<PlainWidths> plainWidths(QStringView text) const {
        return plain_.widths(text, [this](QStringView word) { return shapedWidth(word); });
    }

    // The stand-in face for the clusters a face has no glyph for: the one that covers the most
    // scripts, in the same size and style.
    static QFont standInFor(const QFont& font) {
        QFont standIn = font;
        standIn.setFamily(QStringLiteral("DejaVu Sans"));
        return standIn;
    }

    // The metrics of a face's own glyphs, without those Qt takes from other faces.
    static QFontMetrics ownGlyphsOnly(QFont font) {
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
        return QFontMetrics(font);
    }

    // The ranges of whole clusters (a letter with its combining marks) that hold a character the
    // face has no glyph for and the stand-in face has: shaped in the stand-in face as one, so a
    // mark sits on its letter instead of showing a missing-glyph box. A cluster neither face
    // has (Japanese) is left to Qt, which draws it from an installed face that has it, as any
    // label does.
    QList<QTextLayout::FormatRange> standInRanges(QStringView text) const {
        QList<QTextLayout::FormatRange> ranges;
        bool plain = true;
        for (const QChar c : text)
            plain = plain && c.unicode() < 0x80;
        if (plain) return ranges;
        const auto covers = [](const QFontMetrics& metrics, QStringView cluster) {
            for (const uint c : cluster.toUcs4())
                if (!metrics.inFontUcs4(c)) return false;
            return true;
        };
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.data(), text.size());
        qsizetype start = 0;
        for (qsizetype end = clusters.toNextBoundary(); end > 0;
             start = end, end = clusters.toNextBoundary()) {
            const QStringView cluster = text.mid(start, end - start);
            if (covers(own_glyphs_, cluster) || !covers(stand_in_glyphs_, cluster)) continue;
            if (!ranges.isEmpty() && ranges.back().start + ranges.back().length == start) {
                ranges.back().length += int(end - start);
                continue;
            }
            QTextLayout::FormatRange range;
            range.start = int(start);
            range.length = int(end - start);
            range.format.setFont(stand_in_);
            ranges.append(range);
        }
        return ranges;
    }

    // A line of text shaped on a baseline at 0.
    QList<QGlyphRun> shape(const QString& text) const {
        QTextLayout layout(text, qfont_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.setFormats(standInRanges(text));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p.ry() -= line.ascent();
            run.setPositions(positions);
        }
        return runs;
    }

    int measure(const QString& text) const {
        const QList<QTextLayout::FormatRange> standIns = standInRanges(text);
        if (standIns.isEmpty()) return metrics_.horizontalAdvance(text);
        QTextLayout layout(text, qfont_);
        layout.setFormats(standIns);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        return int(std::lround(line.horizontalAdvance()));
    }

    int shapedWidth(QStringView text) const {
        const rt::TextKey shaped{text.toString()};
        if (text.size() > kLongestKept) return measure(shaped.text);
        if (const auto known = recent_.constFind(shaped); known != recent_.constEnd())
            return *known;
        int w = 0;
        if (const auto known = older_.constFind(shaped); known != older_.constEnd())
            w = *known;
        else
            w = measure(shaped.text);
        // Two generations: when the recent widths are many, they become the older ones and the
        // oldest go, so the texts in use stay known (a list measures its texts several times).
        if (recent_.size() >= kWidthsKept) older_ = std::exchange(recent_, {});
        recent_.insert(shaped, w);
        return w;
    }

    static constexpr qsizetype kLongestKept = 200;
    static constexpr qsizetype kWidthsKept = 16384;
    static constexpr qsizetype kGlyphRunsKept = 4096;

    Font font_;
    QFont qfont_;
    QFontMetrics metrics_;
    int height_;
    PlainTextWidth plain_;
    QFontMetrics own_glyphs_;
    QFont stand_in_;
    QFontMetrics stand_in_glyphs_;
    mutable QHash<rt::TextKey, int> recent_, older_;
    mutable QHash<rt::TextKey, QList<QGlyphRun>> glyphs_;
};

// The fonts asked for lately, the last one first: painters switch between a few fonts (cells,
// headers, row numbers) over and over.
const MeasuredFont& fontOf(const DC& dc) {
    static constexpr size_t kFontsKept = 8;
    static thread_local std::vector<std::unique_ptr<MeasuredFont>> fonts;
    const Font& wanted = dc.font();
    if (!fonts.empty() && fonts.front()->font() == wanted) return *fonts.front();
    auto found = std::find_if(fonts.begin(), fonts.end(),
                              [&](const auto& f) { return f->font() == wanted; });
    if (found == fonts.end()) {
        if (fonts.size() == kFontsKept) fonts.pop_back();
        fonts.push_back(std::make_unique<MeasuredFont>(wanted));
        found = fonts.end() - 1;
    }
    std::rotate(fonts.begin(), found, found + 1);
    return *fonts.front();
}

// A line of shown text with the characters that the prefix "&" underlines (none while
// `underlined` is empty, as for most texts).
struct Line {
    QString text;
    std::vector<bool> underlined;

    bool isUnderlined(qsizetype i) const { return !underlined.empty() && underlined[size_t(i)]; }
    Line mid(qsizetype from, qsizetype count = -1) const {
        Line l;
        l.text = text.mid(from, count);
        if (!underlined.empty()) {
            const auto end = count < 0 ? underlined.size() : size_t(from + count);
            l.underlined.assign(underlined.begin() + from, underlined.begin() + qsizetype(end));
        }
        return l;
    }
    void append(const QString& plain) {
        text += plain;
        if (!underlined.empty()) underlined.resize(size_t(text.size()), false);
    }
};

Line parsePrefixes(QStringView text, bool prefixes) {
    Line line;
    if (!prefixes || !text.contains(u'&')) {
        line.text = text.toString();
        return line;
    }
    line.underlined.reserve(size_t(text.size()));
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

bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

std::vector<Line> splitParagraphs(Line all, bool singleLine) {
    std::vector<Line> out;
    if (!hasLineBreak(all.text)) {
        out.push_back(std::move(all));
        return out;
    }
    if (singleLine) {
        Line l;
        for (qsizetype i = 0; i < all.text.size(); ++i) {
            if (all.text[i] == u'\r' || all.text[i] == u'\n') continue;
            l.text += all.text[i];
            if (!all.underlined.empty()) l.underlined.push_back(all.underlined[size_t(i)]);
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

QString trimmedRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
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

// Greedy wrapping at the places a line may end (see LineBreaks), the blanks where a line ends
// dropped. A part between two such places that is wider than a line of its own is broken
// between its characters (clusters, a letter with its marks), unless `keepWords`: an ellipsis
// then cuts it.
void wrapParagraph(const Line& para, int width, const MeasuredFont& font, bool keepWords,
                   std::vector<Line>& out) {
    const QString& t = para.text;
    if (t.isEmpty()) {
        out.push_back(para);
        return;
    }
    std::vector<qsizetype> ends;
    LineBreaks breaks(t);
    for (qsizetype end = breaks.next(); end > 0; end = breaks.next())
        ends.push_back(end);
    qsizetype pos = 0;
    auto next = ends.begin();  // the first place a line may end after pos
    const auto fits = [&](qsizetype end) {
        return font.width(withoutTrailingBlanks(QStringView(t).sliced(pos, end - pos))) <= width;
    };
    while (pos < t.size()) {
        const std::vector<qsizetype> candidates(next, ends.end());
        qsizetype end = longestFitting(candidates, fits);
        if (end < 0 && keepWords) end = *next;
        if (end < 0) {
            std::vector<qsizetype> clusters;
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, t.constData() + pos,
                                       *next - pos);
            for (qsizetype n = finder.toNextBoundary(); n > 0; n = finder.toNextBoundary())
                clusters.push_back(pos + n);
            end = std::max(clusters.front(), longestFitting(clusters, fits));
        }
        const qsizetype shown = withoutTrailingBlanks(QStringView(t).sliced(pos, end - pos)).size();
        out.push_back(para.mid(pos, shown));
        pos = end;
        while (next != ends.end() && *next <= pos)
            ++next;
    }
}

// The line cut to fit the width with "..." after it.
Line withEllipsis(const Line& line, int width, const MeasuredFont& font, bool atWord) {
    if (font.width(line.text) <= width) return line;
    const QString& t = line.text;
    auto fitsWithEllipsis = [&](qsizetype n) {
        return font.width(trimmedRight(t.left(n)) + kEllipsis) <= width;
    };
    // Cuts fall between clusters only: a letter keeps its combining marks.
    std::vector<qsizetype> wordEnds, characters;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, t);
    for (qsizetype n = clusters.toNextBoundary(); n > 0; n = clusters.toNextBoundary()) {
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
    const MeasuredFont& font = fontOf(dc);
    const QFontMetrics& fm = font.metrics();
    const bool singleLine = format & DT_SINGLELINE;
    const int width = rect.right - rect.left;

    std::vector<Line> lines;
    for (const Line& para :
         splitParagraphs(parsePrefixes(text, !(format & DT_NOPREFIX)), singleLine)) {
        if ((format & DT_WORDBREAK) && !singleLine)
            wrapParagraph(para, width, font, (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0,
                          lines);
        else
            lines.push_back(para);
    }
    if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        for (Line& l : lines)
            l = withEllipsis(l, width, font, !(format & DT_END_ELLIPSIS));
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
            widest = std::max(widest, font.width(l.text));
        rect.right = rect.left + widest;
        rect.bottom = rect.top + textHeight;
        return result;
    }

    // Where each line goes.
    std::vector<QRect> boxes;
    QRect all;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int w = font.width(lines[i].text);
        int x = rect.left;
        if (format & DT_CENTER)
            x = (rect.left + rect.right - w) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - w;
        boxes.emplace_back(x, top + int(i) * lineHeight, w, lineHeight);
        all |= boxes.back();
    }
    QRect area = all & dc.bounds();
    if (!(format & DT_NOCLIP)) area &= rect.toQRect();
    if (area.isEmpty()) return result;

    if (dc.GetBkMode() == OPAQUE) {
        QRegion behind;
        for (const QRect& b : boxes)
            behind |= b;
        dc.paintArea(behind & area, dc.GetBkColor());
    }
    const auto paint = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(font.qfont());
        for (size_t i = 0; i < lines.size(); ++i) {
            const QRect& b = boxes[i];
            const int baseline = b.top() + fm.ascent();
            font.draw(painter, QPoint(b.left(), baseline), lines[i].text);
            for (qsizetype c = 0; c < lines[i].text.size(); ++c) {
                if (!lines[i].isUnderlined(c)) continue;
                const int x0 = b.left() + font.width(lines[i].text.left(c));
                const int x1 = b.left() + font.width(lines[i].text.left(c + 1));
                // Glyphs end on the row above the baseline and the face may put its underline on
                // the baseline row itself: it goes no higher than one row below, keeping a
                // row's gap under the letter ("File" does not read "Eile").
                painter.fillRect(QRect(x0, baseline + std::max(1, fm.underlinePos()), x1 - x0,
                                       std::max(1, fm.lineWidth())),
                                 painter.pen().color());
            }
        }
    };
    if (const double scale = dc.scale(); scale != 1.0) {
        // At the device resolution: the glyphs of the logical layout, drawn scaled into a
        // device mask, sharp where an enlarged logical drawing would be blurred or blocky.
        const QRect device = dc.toDevice(area);
        QImage mask(device.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter painter(&mask);
            painter.translate(-device.left(), -device.top());
            painter.scale(scale, scale);
            painter.setPen(Qt::black);
            paint(painter);
        }
        dc.paintDeviceMask(mask, device.topLeft(), area, dc.GetTextColor());
        return result;
    }
    if (dc.isMonochrome()) {
        // Black or white by brightness: the glyphs go through a mask the DC maps.
        QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter painter(&mask);
            painter.translate(-area.left(), -area.top());
            painter.setPen(Qt::black);
            paint(painter);
        }
        dc.paintMask(mask, area.topLeft(), dc.GetTextColor());
        return result;
    }
    // Glyphs drawn without antialiasing cover whole pixels, each in the text colour exactly,
    // so they go straight onto the surface inside the area and the clip.
    QPainter painter(&dc.image());
    if (dc.clip())
        painter.setClipRegion(dc.paintable(area));
    else
        painter.setClipRect(area);
    painter.setPen(toQColor(dc.GetTextColor()));
    paint(painter);
    return result;
}

SIZE GetTextExtentPoint32(const DC& dc, QStringView text) {
    const MeasuredFont& font = fontOf(dc);
    return {font.width(text), font.height()};
}

TextWordsExtent GetTextAndLongestWordExtent(const DC& dc, QStringView text) {
    return fontOf(dc).words(text);
}

PlainAdvances GetPlainAdvances(const DC& dc) {
    return fontOf(dc).plainAdvances();
}

TEXTMETRIC GetTextMetrics(const DC& dc) {
    const MeasuredFont& font = fontOf(dc);
    const QFontMetrics& fm = font.metrics();
    TEXTMETRIC tm;
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmInternalLeading = std::max(0, fm.height() - font.qfont().pixelSize());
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
