#include "forms/status_bar.h"

#include <numeric>

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include "gdi/color.h"
#include "runtime/clock.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "runtime/units.h"

namespace forms {
namespace {

constexpr int32_t kIndexOutOfBounds = 35600;
constexpr int kGap = 2;
constexpr int kTextMargin = 3;  // between a panel's edge and its text

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    setPalette(p);
    // Date and time panels follow the clock.
    clockTick_.setInterval(1000);
    connect(&clockTick_, &QTimer::timeout, this,
            rt::handlerForQt(this, &StatusBar::repaintClockPanels));
    clockTick_.start();
}

// Only the date and time panels are drawn again; when a panel's place has changed since the
// bar was drawn (a clock panel sized to its contents grows with its text), the bar from it to
// its end, gaps included.
void StatusBar::repaintClockPanels() {
    QRegion changed;
    const std::vector<QRect> rects = panelRects();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (i >= drawnRects_.size() || drawnRects_[i] != rects[i]) {
            changed += QRect(rects[i].left(), 0, width() - rects[i].left(), height());
            break;
        }
        const int style = panels_[i].Style;
        if (style == sbrDate || style == sbrTime) changed += rects[i];
    }
    if (!changed.isEmpty()) update(changed);
}

int StatusBar::AddPanel(const QString& text, double widthTwips, int style, int autoSize) {
    panels_.push_back({text, style, widthTwips, autoSize});
    update();
    return PanelCount();
}

StatusBar::Panel& StatusBar::at(int number) {
    if (number < 1 || number > PanelCount())
        rt::raise(kIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return panels_[size_t(number - 1)];
}

const StatusBar::Panel& StatusBar::panel(int number) const {
    return const_cast<StatusBar*>(this)->at(number);
}

void StatusBar::setPanelText(int number, const QString& text) {
    at(number).Text = text;
    update();
}

QString StatusBar::shownText(int number) const {
    const Panel& p = panel(number);
    const QLocale locale;
    switch (p.Style) {
        case sbrDate:
            return locale.toString(rt::Now().date(), QLocale::ShortFormat);
        case sbrTime:
            return locale.toString(rt::Now().time(), QLocale::ShortFormat);
        default:
            return p.Text;
    }
}

int StatusBar::textWidth(int number) const {
    return fontMetrics().horizontalAdvance(shownText(number)) + 2 * kTextMargin + 2;
}

std::vector<int> StatusBar::panelWidths() const {
    std::vector<int> widths;
    std::vector<int> spare;  // what each panel can give up and still show its whole text
    int needed = kGap;
    for (int number = 1; number <= PanelCount(); ++number) {
        const Panel& p = panel(number);
        const int text = textWidth(number);
        int width = rt::TwipsToPixelsX(p.Width);
        if (p.AutoSize == sbrContents || number == PanelCount()) width = std::max(width, text);
        widths.push_back(width);
        spare.push_back(std::max(0, width - text));
        needed += width + kGap;
    }
    // A bar narrower than its panels (a small screen, a large display scale) takes the room
    // from the blank ends of the panels, in proportion, before any text is cut.
    const int excess = needed - width();
    const int allSpare = std::accumulate(spare.begin(), spare.end(), 0);
    if (excess <= 0 || allSpare == 0) return widths;
    const int64_t taken = std::min(excess, allSpare);
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] -= int((spare[i] * taken + allSpare - 1) / allSpare);
    return widths;
}

std::vector<QRect> StatusBar::panelRects() const {
    const std::vector<int> widths = panelWidths();
    std::vector<QRect> rects;
    int left = kGap;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int width =
            i + 1 == widths.size() ? std::max(0, this->width() - left - kGap) : widths[i];
        rects.emplace_back(left, kGap, width, height() - 2 * kGap);
        left += width + kGap;
    }
    return rects;
}

QRect StatusBar::panelRect(int number) const {
    panel(number);
    return panelRects()[size_t(number - 1)];
}

QSize StatusBar::sizeHint() const {
    return QSize(400, fontMetrics().height() + 4 * kGap + 2);
}

void StatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor shadow = gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
    const QColor light = gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    painter.setPen(gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNTEXT)));
    const std::vector<QRect> rects = panelRects();
    drawnRects_ = rects;
    for (int number = 1; number <= PanelCount(); ++number) {
        const QRect r = rects[size_t(number - 1)];
        if (!event->region().intersects(r)) continue;
        // A sunken panel: shadow above and left, highlight below and right.
        painter.setPen(shadow);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r.adjusted(kTextMargin, 0, -kTextMargin, 0),
                         Qt::AlignVCenter | Qt::AlignLeft, shownText(number));
    }
}

}  // namespace forms
