#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QTimer>
#include <QTimerEvent>

#include "forms/status_bar.h"
#include "runtime/clock.h"
#include "runtime/error.h"
#include "runtime/units.h"

namespace forms {
namespace {

TEST(StatusBar, PanelsShowTheirTextOrTheClocksDateAndTime) {
    rt::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(13, 7)));
    rt::setClock(&clock);
    StatusBar bar;
    bar.AddPanel({}, 1500, sbrDate);
    bar.AddPanel({}, 1500, sbrTime);
    EXPECT_EQ(bar.AddPanel(QStringLiteral("Current User:"), 1500), 3);
    bar.setPanelText(3, QStringLiteral("ann"));
    const QLocale locale;
    EXPECT_EQ(bar.shownText(1), locale.toString(QDate(2026, 5, 4), QLocale::ShortFormat));
    EXPECT_EQ(bar.shownText(2), locale.toString(QTime(13, 7), QLocale::ShortFormat));
    EXPECT_EQ(bar.shownText(3), QLatin1String("ann"));
    rt::setClock(nullptr);
    for (int bad : {0, 4}) {
        try {
            bar.setPanelText(bad, QStringLiteral("x"));
            ADD_FAILURE() << bad;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), 35600);
        }
    }
}

TEST(StatusBar, PanelsLieSideBySideAndTheLastTakesTheRest) {
    StatusBar bar;
    bar.resize(400, 24);
    bar.AddPanel(QStringLiteral("a"), 1500);
    bar.AddPanel(QStringLiteral("b"), 750);
    bar.AddPanel(QStringLiteral("c"), 750);
    const int first = rt::TwipsToPixelsX(1500);
    EXPECT_EQ(bar.panelRect(1).width(), first);
    EXPECT_EQ(bar.panelRect(2).left(), bar.panelRect(1).right() + 1 + 2);
    EXPECT_EQ(bar.panelRect(3).right(), 400 - 2 - 1);
    // Each panel is drawn sunken: its top edge in the shadow colour, its bottom in white.
    QImage image(bar.size(), QImage::Format_RGB32);
    bar.render(&image);
    const QRect r = bar.panelRect(2);
    EXPECT_EQ(QColor(image.pixel(r.center().x(), r.top())), QColor(128, 128, 128));
    EXPECT_EQ(QColor(image.pixel(r.center().x(), r.bottom())), QColor(255, 255, 255));
}

// The main window's panels on a bar narrower than their widths (a small screen or a large
// display scale): the panels give up their blank ends, and every text, the last one's too, is
// still whole and inside the bar.
TEST(StatusBar, ABarNarrowerThanItsPanelsNarrowsThemToTheirTexts) {
    StatusBar bar;
    bar.AddPanel(QStringLiteral("14 Dec 2026"), 1200, sbrText, sbrContents);
    bar.AddPanel(QStringLiteral("06:15:29"), 900, sbrText, sbrContents);
    bar.AddPanel(QStringLiteral("Machine:"), 900);
    bar.AddPanel(QStringLiteral("Server"), 900);
    bar.AddPanel(QStringLiteral("Current User:"), 1300);
    bar.AddPanel(QStringLiteral("root"), 1500, sbrText, sbrContents);
    bar.AddPanel(QStringLiteral("Date/Time Logged In:"), 2200);
    bar.AddPanel(QStringLiteral("14 Dec 2026 06:15:24"), 2100, sbrText, sbrContents);
    bar.AddPanel(QStringLiteral("Session Id"), 1000);
    bar.AddPanel(QStringLiteral("26121406152400"), 1500, sbrText, sbrContents);
    int texts = 2;
    for (int panel = 1; panel <= bar.PanelCount(); ++panel)
        texts += bar.fontMetrics().horizontalAdvance(bar.shownText(panel)) + 6 + 2 + 2;
    ASSERT_LT(texts, rt::TwipsToPixelsX(13500));  // the designed widths hold blank room
    bar.resize(texts, 24);
    for (int panel = 1; panel <= bar.PanelCount(); ++panel) {
        const QRect r = bar.panelRect(panel);
        EXPECT_GE(r.width(), bar.fontMetrics().horizontalAdvance(bar.shownText(panel)) + 6)
            << panel;
        EXPECT_LE(r.right(), bar.width() - 1) << panel;
        if (panel > 1) {
            EXPECT_GT(r.left(), bar.panelRect(panel - 1).right()) << panel;
        }
    }
}

TEST(StatusBar, APanelSizedToItsContentsShowsItsWholeText) {
    StatusBar bar;
    bar.resize(600, 24);
    const QString id = QStringLiteral("26031409050410");
    bar.AddPanel(QStringLiteral("Session Id"), 600);
    bar.AddPanel(id, 600, sbrText, sbrContents);
    bar.AddPanel(QStringLiteral("short"), 600, sbrText, sbrContents);
    bar.AddPanel({}, 600);
    const int least = rt::TwipsToPixelsX(600);
    EXPECT_GT(bar.fontMetrics().horizontalAdvance(id), least);  // more than its width asks
    EXPECT_GE(bar.panelRect(2).width(), bar.fontMetrics().horizontalAdvance(id) + 6);
    EXPECT_EQ(bar.panelRect(3).width(), least);  // never narrower than its width
    EXPECT_EQ(bar.panelRect(3).left(), bar.panelRect(2).right() + 1 + 2);
    // The text's last digit is drawn, inside the panel.
    QImage image(bar.size(), QImage::Format_RGB32);
    bar.render(&image);
    const QRect r = bar.panelRect(2);
    int dark = 0;
    for (int x = r.right() - 12; x < r.right() - 1; ++x)
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
            if (QColor(image.pixel(x, y)).lightness() < 100) ++dark;
    EXPECT_GT(dark, 3);
}

// The region each paint of a widget covers.
class PaintedRegions : public QObject {
  public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion all;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) all += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The clock's tick draws the date and time panels again, not the whole bar; only when a panel
// sized to its contents has grown with its text, the bar from it to its end.
TEST(StatusBar, TheClocksTickDrawsOnlyTheClockPanelsUnlessOneGrew) {
    struct Case {
        const char* name;
        int autoSize;
        QDate next;     // the clock's date at the tick
        bool toTheEnd;  // the bar drawn from the date panel to its end
    };
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime drawn(QDate(2026, 5, 4), QTime(9, 0));
    rt::ManualClock clock(drawn);
    rt::setClock(&clock);
    for (const Case c : {Case{"a fixed width", sbrNoAutoSize, QDate(2026, 12, 14), false},
                         Case{"sized to a text as wide", sbrContents, QDate(2026, 5, 5), false},
                         Case{"sized to a wider text", sbrContents, QDate(2026, 12, 14), true}}) {
        clock.setNow(drawn);
        StatusBar bar;
        bar.resize(600, 24);
        bar.AddPanel(QStringLiteral("Current User:"), 1500);
        bar.AddPanel({}, c.autoSize == sbrContents ? 150 : 1500, sbrDate, c.autoSize);
        bar.AddPanel(QStringLiteral("ann"), 1500);
        bar.show();
        QCoreApplication::processEvents();
        PaintedRegions painted(&bar);
        QTimer* tick = bar.findChild<QTimer*>();
        ASSERT_NE(tick, nullptr);
        clock.setNow(QDateTime(c.next, drawn.time()));
        QTimerEvent timeout(tick->timerId());
        QCoreApplication::sendEvent(tick, &timeout);
        QCoreApplication::processEvents();
        const QRect date = bar.panelRect(2);
        const QRegion expected =
            c.toTheEnd ? QRegion(date.left(), 0, bar.width() - date.left(), bar.height())
                       : QRegion(date);
        EXPECT_EQ(painted.all, expected) << c.name;
    }
    rt::setClock(nullptr);
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace forms
