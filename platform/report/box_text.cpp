#include "report/box_text.h"

#include "report/script_shaping.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace report {

namespace {

// Line breaks as the program's text boxes store them ("\r\n", "\n" or "\r") become line
// separators, which the text layout breaks at.
QString withLineSeparators(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// Lays the text out in lines of the width (wrapped unless told not to); returns the height they
// take.
qreal layOut(QTextLayout& layout, qreal width, Qt::Alignment horizontal, bool wrap = true) {
    QTextOption option(horizontal);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(shapedRuns(layout.font(), layout.text()));
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (line.lineNumber() > 0) y += leading;
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

}  // namespace

qreal boxTextHeight(const QFont& font, const QString& text, qreal width) {
    const QFontMetricsF metrics(font);
    if (text.isEmpty()) return metrics.height();
    // A text of one line no wider than the width is not wrapped: measuring it is enough, and
    // costs a fraction of laying it out.
    if (!text.contains(u'\n') && !text.contains(u'\r') && printedWidth(font, text) <= width)
        return metrics.height();
    QTextLayout layout(withLineSeparators(text), font);
    return std::max(metrics.height(), layOut(layout, width, Qt::AlignLeft));
}

void drawBoxText(QPainter& painter, const QRectF& rect, int flags, const QFont& font,
                 const QString& text) {
    // Laid out without the painter's device, as when measured: the fonts are sized in pixels,
    // so the device's resolution changes nothing but the lines must not differ.
    QTextLayout layout(withLineSeparators(text), font);
    const qreal height =
        layOut(layout, rect.width(), Qt::Alignment(flags) & Qt::AlignHorizontal_Mask,
               flags & Qt::TextWordWrap);
    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top = rect.bottom() - height;
    else if (flags & Qt::AlignVCenter)
        top = rect.center().y() - height / 2;
    painter.save();
    const bool tooWide = !(flags & Qt::TextWordWrap) && layout.maximumWidth() > rect.width();
    if (height > rect.height() + 0.01 || tooWide) painter.setClipRect(rect, Qt::IntersectClip);
    layout.draw(&painter, QPointF(rect.left(), top));
    painter.restore();
}

}  // namespace report
