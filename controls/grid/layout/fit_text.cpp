#include "grid/layout/fit_text.h"

#include <QStringList>

#include "runtime/convert.h"

namespace grid {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

bool isBreakPoint(QChar c, bool breakAfterUnderscore) {
    const char16_t u = c.unicode();
    return !((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
             (u == '_' && !breakAfterUnderscore));
}

void appendLine(QString& out, const QString& line) {
    out = out.isEmpty() ? line : out + kLineBreak + line;
}

// Shortens the last line of `out` (already ending in "...") until it fits the width.
void fitLastLine(QString& out, int32_t maxWidth, const TextWidthFn& width) {
    const qsizetype lastBreak = out.lastIndexOf(kLineBreak);
    const qsizetype start = lastBreak < 0 ? 0 : lastBreak + 2;
    QString body = out.mid(start, out.size() - start - 3);
    while (!body.isEmpty() && width(body + QStringLiteral("...")) > maxWidth) {
        body.chop(1);
        body = rt::RTrim(body);
    }
    out = out.left(start) + body + QStringLiteral("...");
}

}  // namespace

QString FitText(const QString& text, int32_t maxWidth, int32_t maxLines, const TextWidthFn& width) {
    if (maxLines == 0) return {};
    const bool unlimited = maxLines < 0;
    QString s = rt::Trim(text);
    s.replace(kLineBreak, QStringLiteral(" "));

    QString out;
    QString line;
    qsizetype brk = 0;
    int32_t n = 0;
    for (QChar c : s) {
        line += c;
        if (isBreakPoint(c, false)) brk = line.size();
        if (brk != 0 && width(line) >= maxWidth) {
            appendLine(out, rt::Trim(line.left(brk)));
            line = rt::Trim(line.mid(brk));
            brk = 0;
            if (!unlimited) ++n;
        }
        if (n == maxLines) break;
    }

    if (unlimited) {
        if (out.isEmpty())
            out = line;
        else if (!line.isEmpty())
            out += kLineBreak + line;
        return out;
    }
    if (n < maxLines) {
        appendLine(out, rt::Trim(line));
        return out;
    }
    // The limit was reached with text left: the last line takes what was read past its cut
    // and ends in an ellipsis, never wider than the width.
    if (!line.isEmpty()) line = QStringLiteral(" ") + line.left(line.size() - 1);
    out += line;
    out = rt::Trim(out.left(std::max<qsizetype>(0, out.size() - 3))) + QStringLiteral("...");
    fitLastLine(out, maxWidth, width);
    return out;
}

QString FitHeading(const QString& heading, int32_t maxWidth, int32_t maxLines,
                   const TextWidthFn& width) {
    if (maxLines == 0) return {};
    QString s = rt::Trim(heading);
    s.replace(kLineBreak, QStringLiteral(" "));

    // A word goes onto the line only while the line still fits: the header has no room to
    // spare, so no line is wider than the column unless a word alone is.
    QStringList lines;
    QString line;
    QString word;
    const auto place = [&] {
        const QString joined = line + word;
        if (!rt::Trim(line).isEmpty() && width(rt::Trim(joined)) > maxWidth) {
            lines << rt::Trim(line);
            line = rt::LTrim(word);
        } else {
            line = joined;
        }
        word.clear();
    };
    for (QChar c : s) {
        word += c;
        if (isBreakPoint(c, true)) place();
    }
    place();
    if (!rt::Trim(line).isEmpty()) lines << rt::Trim(line);

    if (maxLines < 0 || lines.size() <= maxLines) return lines.join(kLineBreak);
    // More lines than the header has: the last shown ends in an ellipsis within the width.
    QString out = lines.mid(0, maxLines).join(kLineBreak) + QStringLiteral("...");
    fitLastLine(out, maxWidth, width);
    return out;
}

int32_t AutoRowPixelHeight(int32_t tallest, int32_t oneLine, int32_t maxLineCount,
                           int32_t minVerticalOffset) {
    int32_t h = tallest;
    // The lines' height reckoned wide: a limit of many lines would pass what an int holds.
    const int64_t limit = int64_t(maxLineCount) * oneLine;
    if (tallest < oneLine)
        h = oneLine;
    else if (maxLineCount > 0 && tallest > limit)
        h = int32_t(limit);
    return h + 2 * minVerticalOffset;
}

}  // namespace grid
