// The visual-style service: off by default, switched on by tests, drawing its parts.

#include <gtest/gtest.h>

#include "gdi/visual_styles.h"
#include "testsupport/image_probe.h"

using namespace gdi;

namespace {

// Checks the visual-style service through state that all callers share: a ScopedVisualStyle
// switches a scheme on for its lifetime, and its end switches it off again. Theme data can be
// opened only while a style is on, so each test that draws creates one first. Drawing goes to
// small in-memory images, whose pixels are then compared with the background or with each other.
TEST(VisualStyles, NotThemedUnlessSwitchedOn) {
    EXPECT_FALSE(IsAppThemed());
    EXPECT_FALSE(OpenThemeData(u"Button").has_value());
    QString file, scheme;
    EXPECT_EQ(GetCurrentThemeName(&file, &scheme), E_FAIL);
    {
        ScopedVisualStyle style(QStringLiteral("Metallic"));
        EXPECT_TRUE(IsThemeActive());
        ASSERT_EQ(GetCurrentThemeName(&file, &scheme), S_OK);
        EXPECT_EQ(scheme, QStringLiteral("Metallic"));
        // A class list is searched past names the service doesn't know, here Foo. The match
        // ignores case, and className() gives the service's own spelling.
        EXPECT_EQ(OpenThemeData(u"Foo;header")->className(), QStringLiteral("Header"));
        EXPECT_FALSE(OpenThemeData(u"Tab").has_value());
    }
    EXPECT_FALSE(IsThemeActive());
}

TEST(VisualStyles, ListenersHearEverySwitch) {
    int heard = 0;
    const int id = addVisualStyleListener([&] { ++heard; });
    { ScopedVisualStyle style(QStringLiteral("NormalColor")); }
    // One call for switching on and one for switching off at the end of the scope.
    EXPECT_EQ(heard, 2);
    // The listener holds a reference to the local heard, so it must be gone before the test
    // returns.
    removeVisualStyleListener(id);
    { ScopedVisualStyle style(QStringLiteral("NormalColor")); }
    EXPECT_EQ(heard, 2);
}

TEST(VisualStyles, DrawsItsPartsInsideTheRectangleOnly) {
    ScopedVisualStyle style(QStringLiteral("HomeStead"));
    struct Case {
        const char16_t* cls;
        int part, state;
        bool drawn;
    };
    // The last two cases pair a known class with a part that isn't drawn: opening succeeds, and
    // only the drawing call fails.
    const Case cases[] = {
        {u"Button", 1, 1, true},       {u"Button", 1, 3, true},       {u"Button", 3, 0, true},
        {u"Button", 3, 5, true},       {u"Header", 1, 2, true},       {u"ExplorerBar", 1, 1, true},
        {u"ExplorerBar", 8, 1, true},  {u"ExplorerBar", 12, 1, true}, {u"ExplorerBar", 7, 2, true},
        {u"ExplorerBar", 2, 1, false}, {u"Button", 2, 1, false},
    };
    for (const Case& c : cases) {
        QImage image = testsupport::blankImage(40, 30, RGB(1, 2, 3));
        DC dc(image);
        const auto theme = OpenThemeData(c.cls);
        ASSERT_TRUE(theme.has_value());
        const RECT clip{0, 0, 30, 30};
        const HRESULT hr =
            DrawThemeBackground(*theme, dc, c.part, c.state, RECT{5, 5, 35, 25}, &clip);
        EXPECT_EQ(hr, c.drawn ? S_OK : E_FAIL) << c.part;
        const QRect ink = testsupport::boundsOfOther(image, RGB(1, 2, 3));
        EXPECT_EQ(ink.isEmpty(), !c.drawn) << c.part;
        // The part spans x 5 to 35 and the clip ends at 30, which leaves 25 by 20 pixels from (5,
        // 5).
        EXPECT_TRUE(!c.drawn || QRect(5, 5, 25, 20).contains(ink)) << c.part;
    }
}

TEST(VisualStyles, CheckedBoxDiffersFromUncheckedAndSchemesDiffer) {
    auto draw = [](const char* scheme, int part, int state) {
        ScopedVisualStyle style(QString::fromLatin1(scheme));
        QImage image = testsupport::blankImage(24, 24, 0);
        DC dc(image);
        DrawThemeBackground(*OpenThemeData(u"ExplorerBar;Button"), dc, part, state,
                            RECT{0, 0, 24, 24});
        return image;
    };
    EXPECT_NE(draw("NormalColor", 1, 1), draw("Metallic", 1, 1));
    // The styles made inside draw have ended by now, so the calls below need one of their own.
    ScopedVisualStyle style(QStringLiteral("NormalColor"));
    QImage unchecked = testsupport::blankImage(16, 16, 0), checked = unchecked;
    DC a(unchecked), b(checked);
    DrawThemeBackground(*OpenThemeData(u"Button"), a, 3, 1, RECT{0, 0, 16, 16});
    DrawThemeBackground(*OpenThemeData(u"Button"), b, 3, 5, RECT{0, 0, 16, 16});
    EXPECT_NE(unchecked, checked);
}

}  // namespace
