#include "forms/status_bar.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include "gdi/color.h"
#include "runtime/clock.h"
#include "runtime/error.h"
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
    connect(&clockTick_, &QTimer::timeout, this, &StatusBar::repaintClockPanels);
    clockTick_.start();
}

// Only the date and time panels are drawn again; one sized to its contents may change its
// width and move the panels after it, which are then drawn again too.
void StatusBar::repaintClockPanels() {
    QRegion changed;
    for (int number = 1; number <= PanelCount(); ++number) {
        const Panel& p = panel(number);
        if (p.Style != sbrDate && p.Style != sbrTime) continue;
        QRect r = panelRect(number);
        if (p.AutoSize == sbrContents) r.setRight(width() - 1);
        changed += r;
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

int StatusBar::panelWidth(int number) const {
    const Panel& p = panel(number);
    const int width = rt::TwipsToPixelsX(p.Width);
    if (p.AutoSize != sbrContents) return width;
    return std::max(width,
                    fontMetrics().horizontalAdvance(shownText(number)) + 2 * kTextMargin + 2);
}

QRect StatusBar::panelRect(int number) const {
    panel(number);
    int left = kGap;
    for (int i = 1; i < number; ++i)
        left += panelWidth(i) + kGap;
    const int width =
        number == PanelCount() ? std::max(0, this->width() - left - kGap) : panelWidth(number);
    return QRect(left, kGap, width, height() - 2 * kGap);
}

QSize StatusBar::sizeHint() const {
    return QSize(400, fontMetrics().height() + 4 * kGap + 2);
}

void StatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor shadow = gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
    const QColor light = gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    painter.setPen(gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNTEXT)));
    for (int number = 1; number <= PanelCount(); ++number) {
        const QRect r = panelRect(number);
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
