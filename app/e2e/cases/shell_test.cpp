// The main window as a user meets it: log-in, the explorer bar under the pointer, the
// ribbon's title bar and window buttons, and File > Exit.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"

namespace e2e {
namespace {

struct ShellGroup {
    static void seed(TestDatabase&) {}
    static void prepare(Session& s) { s.logIn(); }
};

class Shell : public GroupFixture<ShellGroup> {
  protected:
    QRect mainFrame() {
        return rectOf(s().waitForWindow(QStringLiteral("frmMain"))["frame"].toObject());
    }
    QString mainState() { return s().window(QStringLiteral("frmMain"))["state"].toString(); }

    // Hovers a ribbon window button until its lit picture shows, then clicks that.
    void clickWindowButton(const QString& off, const QString& on) {
        const QJsonObject button = s().widget(QStringLiteral("frmMain"), off);
        ASSERT_TRUE(button["found"].toBool()) << off.toStdString();
        s().input().move(centreOf(button));
        s().waitUntil([&] { return s().widget(QStringLiteral("frmMain"), on)["visible"].toBool(); },
                      on + QStringLiteral(" to light up"));
        s().clickWidget(QStringLiteral("frmMain"), on);
    }

    // Which glyph the ribbon's maximise button shows on the screen: "maximise" (one window)
    // or "restore" (a window in front of another), told by two pixels of its 40 x 23 picture
    // against the button's own background in its corner.
    QString maximiseGlyph() {
        const QImage button =
            s().screen(rectOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("Maxoff"))));
        const QColor back = button.pixelColor(3, 3);
        const bool oneWindowCorner = button.pixelColor(15, 6) != back;
        const bool frontWindowTop = button.pixelColor(20, 9) != back;
        if (oneWindowCorner && !frontWindowTop) return QStringLiteral("maximise");
        if (frontWindowTop && !oneWindowCorner) return QStringLiteral("restore");
        return QStringLiteral("neither");
    }
    void waitForGlyph(const QString& glyph) {
        s().waitUntil([&] { return maximiseGlyph() == glyph; },
                      QStringLiteral("the %1 glyph on the maximise button").arg(glyph));
    }
};

TEST_F(Shell, LogInShowsTheMainWindowWithRibbonAndExplorerBar) {
    const QJsonObject main = s().waitForWindow(QStringLiteral("frmMain"));
    EXPECT_EQ(main["title"].toString(), QStringLiteral("Brantisol"));
    EXPECT_TRUE(
        s().widget(QStringLiteral("frmMain"), QStringLiteral("RibbonBar1"))["visible"].toBool());
    EXPECT_TRUE(s().widget(QStringLiteral("frmMain"), QStringLiteral("Ebar"))["visible"].toBool());
    s().shot(QStringLiteral("main"));
}

TEST_F(Shell, RootsEveryEntryShowsOnAnExplorerBarDrawnToItsFoot) {
    s().waitForWindow(QStringLiteral("frmMain"));
    const QRect bar = rectOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("Ebar")));
    const QRect about = rectOf(s().explorerItem(QStringLiteral("About")));  // the last item
    EXPECT_TRUE(bar.contains(about)) << "About out of reach";
    EXPECT_TRUE(QRect(QPoint(0, 0), s().screen().size()).contains(bar));
    s().shot(QStringLiteral("every entry"));
    // Below the last group the bar shows its own background, not an undrawn black.
    const QImage foot = s().screen(QRect(bar.left() + 2, bar.bottom() - 40, 4, 38));
    int black = 0;
    for (int y = 0; y < foot.height(); ++y)
        for (int x = 0; x < foot.width(); ++x)
            if (foot.pixelColor(x, y) == QColor(Qt::black)) ++black;
    EXPECT_EQ(black, 0);
}

// The longest entries ("Facilties Due For Maintainance", "View User Complaints") are wider
// than the bar: they wrap onto a second line instead of being cut.
TEST_F(Shell, EveryExplorerBarCaptionShowsWhole) {
    s().waitForWindow(QStringLiteral("frmMain"));
    s().explorerItem(QStringLiteral("About"));  // the bar is filled
    const QJsonObject bar = s().ask({{"q", "explorer"}, {"window", "frmMain"}, {"name", "Ebar"}});
    for (const QJsonValue& g : bar["groups"].toArray()) {
        EXPECT_TRUE(g["whole"].toBool()) << g["title"].toString().toStdString();
        for (const QJsonValue& i : g["items"].toArray())
            EXPECT_TRUE(i["whole"].toBool()) << i["caption"].toString().toStdString();
    }
}

TEST_F(Shell, ExitAnsweredNoAsksOnceAndKeepsTheMainWindow) {
    s().clickExplorerItem(QStringLiteral("Exit"));
    const QJsonObject box = s().waitForBox();
    EXPECT_EQ(box["text"].toString(), QStringLiteral("Sure To Exit Brantisol?"));
    s().shot(QStringLiteral("asked"));
    s().answerBox(QStringLiteral("No"));
    s().settle();
    s().shot(QStringLiteral("answered"));
    EXPECT_TRUE(s().boxes().isEmpty()) << "asked again";
    EXPECT_FALSE(s().window(QStringLiteral("frmMain")).isEmpty());
}

TEST_F(Shell, MinimiseButtonMinimisesAndTheTaskBarRestores) {
    const QRect before = mainFrame();
    clickWindowButton(QStringLiteral("Minoff"), QStringLiteral("Minon"));
    s().waitUntil([&] { return mainState() == QLatin1String("minimized"); },
                  QStringLiteral("the main window minimised"));
    s().shot(QStringLiteral("minimised"));
    s().activateFromTaskBar(QStringLiteral("frmMain"));
    s().waitUntil([&] { return mainState() == QLatin1String("normal"); },
                  QStringLiteral("the main window restored"));
    s().shot(QStringLiteral("restored"));
    EXPECT_EQ(mainFrame(), before);
}

TEST_F(Shell, MaximiseButtonMaximisesAndRestores) {
    const QRect before = mainFrame();
    waitForGlyph(QStringLiteral("maximise"));
    clickWindowButton(QStringLiteral("Maxoff"), QStringLiteral("Maxon"));
    s().waitUntil([&] { return mainState() == QLatin1String("maximized"); },
                  QStringLiteral("the main window maximised"));
    s().waitUntil([&] { return mainFrame().width() == 1280; },
                  QStringLiteral("the main window as wide as the screen"));
    s().shot(QStringLiteral("maximised"));
    // The ribbon follows the window's width.
    EXPECT_EQ(rectOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("RibbonBar1"))).width(),
              1280);
    waitForGlyph(QStringLiteral("restore"));
    clickWindowButton(QStringLiteral("Maxoff"), QStringLiteral("Maxon"));
    s().waitUntil([&] { return mainState() == QLatin1String("normal") && mainFrame() == before; },
                  QStringLiteral("the main window restored to its place"));
    waitForGlyph(QStringLiteral("maximise"));
    s().shot(QStringLiteral("restored"));
}

TEST_F(Shell, TitleDoubleClickMaximisesAndRestores) {
    const QRect before = mainFrame();
    const QJsonObject title = s().widget(QStringLiteral("frmMain"), QStringLiteral("Barra"));
    ASSERT_TRUE(title["visible"].toBool());
    s().input().doubleClick(centreOf(title));
    s().waitUntil([&] { return mainState() == QLatin1String("maximized"); },
                  QStringLiteral("the main window maximised"));
    waitForGlyph(QStringLiteral("restore"));
    s().shot(QStringLiteral("maximised"));
    s().input().doubleClick(
        centreOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("Barra"))));
    s().waitUntil([&] { return mainState() == QLatin1String("normal") && mainFrame() == before; },
                  QStringLiteral("the main window restored to its place"));
    waitForGlyph(QStringLiteral("maximise"));
}

TEST_F(Shell, DraggingTheTitleMovesTheWindow) {
    const QRect before = mainFrame();
    const QPoint grip = centreOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("Barra")));
    const QPoint by(-80, 60);
    s().input().drag(grip, grip + by);
    // The window follows the drag's steps as the program reads them, so a loaded program may
    // still be on its way: wait for the whole drag, not for the first step of it.
    const auto moved = [&] { return mainFrame().topLeft() - before.topLeft(); };
    s().waitUntil([&] { return (moved() - by).manhattanLength() <= 4; },
                  QStringLiteral("the main window moved by the drag"));
    s().shot(QStringLiteral("dragged"));
    EXPECT_EQ(mainFrame().size(), before.size());
    // Back where it was, so the cases after this one find the window whole on the screen.
    s().input().drag(grip + moved(), grip);
    s().waitUntil([&] { return mainFrame().topLeft() == before.topLeft(); },
                  QStringLiteral("the main window back in place"));
}

TEST_F(Shell, ExplorerBarItemUnderThePointerIsHotWithAHandPointer) {
    const QJsonObject item = s().explorerItem(QStringLiteral("Locations"));
    const QRect r = rectOf(item);
    const QImage cold = s().screen(r);
    s().input().move(r.center());
    s().waitUntil(
        [&] { return s().explorerItem(QStringLiteral("Locations"))["state"].toInt() == 2; },
        QStringLiteral("the item to be hot"));
    s().waitUntil([&] { return s().screen(r) != cold; }, QStringLiteral("the item drawn hot"));
    s().shot(QStringLiteral("hot"));
    const QJsonObject p = s().pointer();
    EXPECT_TRUE(p["hand"].toBool()) << "pointer shape " << p["shape"].toInt();
    // On another item, this one is drawn as before; so it is once the pointer left the bar.
    const QJsonObject other = s().explorerItem(QStringLiteral("Services"));
    s().input().move(centreOf(other));
    s().waitUntil(
        [&] { return s().explorerItem(QStringLiteral("Locations"))["state"].toInt() != 2; },
        QStringLiteral("the item no longer hot with the pointer on another"));
    s().waitUntil([&] { return s().screen(r) == cold; }, QStringLiteral("the item drawn cold"));
}

TEST_F(Shell, ExplorerBarItemLeftByThePointerIsDrawnCold) {
    const auto state = [&] {
        return s().explorerItem(QStringLiteral("Services"))["state"].toInt();
    };
    const QRect r = rectOf(s().explorerItem(QStringLiteral("Services")));
    s().input().move(QPoint(1270, 1010));
    s().waitUntil([&] { return state() != 2; }, QStringLiteral("the item cold at first"));
    s().settle();  // drawn cold on the screen too
    const QImage cold = s().screen(r);
    // Into the window first, as a hand moves: a pointer jumping in from outside is announced
    // by X with an enter alone, no move.
    s().input().move(
        centreOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("imgBackground"))));
    s().settle(300);
    s().input().move(r.center());
    s().waitUntil([&] { return state() == 2; }, QStringLiteral("the item to be hot"));
    s().input().move(QPoint(1270, 1010));
    s().waitUntil([&] { return state() != 2; },
                  QStringLiteral("the item no longer hot with the pointer off the window"));
    s().waitUntil([&] { return s().screen(r) == cold; }, QStringLiteral("the item drawn cold"));
}

TEST_F(Shell, ExplorerBarHeaderLeftByThePointerIsDrawnCold) {
    const auto header = [&] {
        return s()
            .ask({{"q", "explorer"}, {"window", "frmMain"}, {"name", "Ebar"}})["groups"]
            .toArray()[1]
            .toObject();
    };
    const QRect r = rectOf(header());
    s().input().move(
        centreOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("imgBackground"))));
    s().waitUntil([&] { return header()["state"].toInt() != 2; },
                  QStringLiteral("the header cold at first"));
    s().settle();
    const QImage cold = s().screen(r);
    s().input().move(r.center());
    s().waitUntil([&] { return header()["state"].toInt() == 2; },
                  QStringLiteral("the header to be hot"));
    s().input().move(QPoint(1270, 1010));
    s().waitUntil([&] { return header()["state"].toInt() != 2; },
                  QStringLiteral("the header no longer hot with the pointer off the window"));
    s().waitUntil([&] { return s().screen(r) == cold; }, QStringLiteral("the header drawn cold"));
}

// A numbered error that escapes an event handler, made by the probe: the error box tells it,
// and once it is answered the program goes on as before.
TEST_F(Shell, RunTimeErrorEscapingAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
    s().setRunTimeErrorExpected(true);
    s().ask({{"q", "failInAHandler"}});
    const QJsonObject box = s().waitForBox();
    EXPECT_TRUE(box["text"].toString().startsWith(QLatin1String("Run-time error '438':")))
        << box["text"].toString().toStdString();
    s().shot(QStringLiteral("error-box"));
    s().answerBox(QStringLiteral("OK"));
    s().setRunTimeErrorExpected(false);
    EXPECT_FALSE(s().program().exitStatus().has_value()) << "the program ended";
    s().openFromExplorer(QStringLiteral("Locations"), QStringLiteral("frmLocation"));
    s().clickWidget(QStringLiteral("frmLocation"), QStringLiteral("vbExit"));
    s().waitForWindowGone(QStringLiteral("frmLocation"));
}

TEST_F(Shell, ExitAnsweredYesEndsTheProgramWithStatusZero) {
    spend();
    s().clickExplorerItem(QStringLiteral("Exit"));
    EXPECT_EQ(s().waitForBox()["text"].toString(), QStringLiteral("Sure To Exit Brantisol?"));
    const QJsonObject box = s().waitForBox();
    for (const QJsonValue& b : box["buttons"].toArray())
        if (b["text"].toString().remove(QLatin1Char('&')) == QLatin1String("Yes"))
            s().click(centreOf(b.toObject()));
    const auto status = s().program().waitForExit(15000);
    if (!status) s().shot(QStringLiteral("still-running"));
    ASSERT_TRUE(status.has_value())
        << "the program did not end" << (s().boxes().isEmpty() ? "" : ": it asks again");
    EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace e2e
