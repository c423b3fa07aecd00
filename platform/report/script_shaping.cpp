#include "report/script_shaping.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>

namespace report {

namespace {

// Letters that read the same printed one by one: nothing in them joins or stacks.
bool standsAlone(QChar::Script script) {
    return script == QChar::Script_Latin || script == QChar::Script_Greek ||
           script == QChar::Script_Cyrillic;
}

// Characters of no script of their own (blanks, digits, punctuation) and marks, which go with
// the letters around them.
bool ofNoScript(QChar::Script script) {
    return script == QChar::Script_Common || script == QChar::Script_Inherited;
}

}  // namespace

QList<QTextLayout::FormatRange> shapedRuns(const QFont& font, const QString& text) {
    QList<QTextLayout::FormatRange> runs;
    if (!(font.styleStrategy() & QFont::PreferNoShaping)) return runs;
    // Latin, Greek and Cyrillic with their marks, and the blanks, digits and punctuation among
    // them, lie below Armenian: most texts are read no further.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0530; }))
        return runs;
    QFont shaping = font;
    shaping.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    qsizetype start = -1, end = -1;
    const auto close = [&] {
        if (start < 0) return;
        QTextLayout::FormatRange run;
        run.start = int(start);
        run.length = int(end - start);
        run.format.setFont(shaping);
        runs.append(run);
        start = -1;
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype next =
            i + (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                     ? 2
                     : 1);
        const char32_t c = next - i == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1])
                                         : char32_t(text[i].unicode());
        const QChar::Script script = QChar::script(c);
        if (!standsAlone(script) && !ofNoScript(script)) {
            if (start < 0) start = i;
            end = next;
        } else if (script == QChar::Script_Inherited && start >= 0 && end == i) {
            end = next;  // a mark on the run's last letter
        } else if (standsAlone(script)) {
            close();
        }
        i = next;
    }
    close();
    return runs;
}

qreal printedWidth(const QFont& font, const QString& text) {
    const QList<QTextLayout::FormatRange> runs = shapedRuns(font, text);
    if (runs.isEmpty()) return QFontMetricsF(font).horizontalAdvance(text);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.horizontalAdvance();
}

}  // namespace report
