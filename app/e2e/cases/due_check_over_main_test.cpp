// The due check at log-in on a machine so busy that the main window's load takes longer than
// the check's second: the due list and then the life-span list open over the main window,
// which is on the screen and drawn, and they belong to it.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/test_database.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

// An environment variable the program started meanwhile inherits.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name) {
        qputenv(name, value);
    }
    ~ScopedVariable() { qunsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
};

// A rule due tomorrow and an activity past its allowed share of its life span: both lists open.
void seedBothLists(TestDatabase& db) {
    seedRegisters(db);
    seedDueActivity(db);
    db.exec(QStringLiteral("update tblMaintainance set current_life_span_utilised = 95"));
}

// The part of `area` left of `cover`, or right of it when that is wider.
QRect besides(const QRect& area, const QRect& cover) {
    const QRect left(area.left(), area.top(), cover.left() - area.left(), area.height());
    const QRect right(cover.right() + 1, area.top(), area.right() - cover.right(), area.height());
    return left.width() >= right.width() ? left : right;
}

TEST(DueCheckOverTheMainWindow, ListsOpenOverTheDrawnMainWindowHoweverLongItsLoad) {
    // Longer than the second the check waits, in the ribbon's build, which lets events run.
    const ScopedVariable slowLoad("BRANTISOL_E2E_RIBBON_DELAY_MS", "1500");
    Session s(&seedBothLists);
    s.submitLogIn();
    for (const QString& list :
         {QStringLiteral("frmMaintainanceDue"), QStringLiteral("frmLifeSpan")}) {
        const QJsonObject shown = s.waitForWindow(list);
        s.settle();
        s.shot(list);
        const QJsonObject main = s.window(kMain);
        ASSERT_FALSE(main.isEmpty()) << list.toStdString() << " opened before the main window";
        const QStringList order = s.stacking();
        EXPECT_TRUE(order.contains(kMain))
            << "the main window is not mapped under " << list.toStdString();
        EXPECT_LT(order.indexOf(kMain), order.indexOf(list)) << order.join(' ').toStdString();
        EXPECT_EQ(s.xProperty(shown, "WM_TRANSIENT_FOR"),
                  std::vector<unsigned long>{main["xid"].toString().toULong()})
            << list.toStdString() << " does not belong to the main window";
        // The foot of the explorer bar beside the list is drawn: its own background, no
        // undrawn black.
        const QRect bar = rectOf(s.widget(kMain, QStringLiteral("Ebar")));
        const QRect foot = besides(QRect(bar.left(), bar.bottom() - 40, bar.width(), 38),
                                   rectOf(shown["frame"].toObject()));
        ASSERT_GT(foot.width(), 4) << "the list covers the explorer bar";
        const QImage drawn = s.screen(foot);
        int black = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y) == QColor(Qt::black)) ++black;
        EXPECT_EQ(black, 0) << list.toStdString();
        s.clickWidget(list, QStringLiteral("vbExit"));
        s.waitForWindowGone(list);
    }
    s.waitUntil([&] { return s.window(kMain)["active"].toBool(); },
                QStringLiteral("the main window to have the keys"));
}

// The check's second runs alongside the main window's load: a load that took longer than the
// second is not followed by another second of waiting.
TEST(DueCheckOverTheMainWindow, ALoadLongerThanTheSecondIsNotFollowedByAnotherSecond) {
    const ScopedVariable slowLoad("BRANTISOL_E2E_RIBBON_DELAY_MS", "1500");
    Session s(&seedBothLists);
    s.ask({{"q", "watchPaints"}});
    s.submitLogIn();
    const QString due = QStringLiteral("frmMaintainanceDue");
    s.waitForWindow(due);
    const auto firstPaint = [&](const QString& window) {
        return s.ask({{"q", "painted"}, {"window", window}})["first"].toInteger();
    };
    s.waitUntil([&] { return firstPaint(due) != 0; }, QStringLiteral("the due list's first paint"));
    const qint64 mainDrawn = firstPaint(kMain);
    ASSERT_NE(mainDrawn, 0);
    EXPECT_LT(firstPaint(due) - mainDrawn, qint64(1000) * 1000 * 1000)
        << "the due list waited a second after the main window was drawn";
}

// The benchmarks time every paint through the probe, which dispatches each expose itself: the
// program's own wait for its main window's expose still sees it, and the check still comes.
TEST(DueCheckOverTheMainWindow, ComesAlsoWhileThePaintsAreTimed) {
    Session s(&seedBothLists);
    s.ask({{"q", "watchPaints"}});
    s.submitLogIn();
    s.waitForWindow(QStringLiteral("frmMaintainanceDue"));
    EXPECT_FALSE(s.window(kMain).isEmpty());
}

}  // namespace
}  // namespace e2e
