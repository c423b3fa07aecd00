// The appearance, behaviour, theme and scroll-bar properties through the member table: what
// each let stores, reports to the host and changes besides.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "grid/ledger_grid.h"
#include "regional/regional_settings.h"
#include "testsupport/host_window.h"

namespace grid {
namespace {

// Tests set members by name through setProperty() and then check the look or the model, and the
// names the grid reported meanwhile. The spy is declared after the grid because it connects to it
// when it is built.
class PropertiesTest : public ::testing::Test {
  protected:
    testsupport::HostWindow host{QSize(400, 300)};
    LedgerGrid* grid = host.add<LedgerGrid>(QRect(0, 0, 300, 200));
    QSignalSpy changed{grid, &ax::UserControl::propertyChanged};

    // Hands over the names in the order they were reported and empties the spy. A bare call
    // therefore throws away what the set-up reported, so that the next check sees only its own
    // let.
    QStringList reported() {
        QStringList names;
        for (const QList<QVariant>& args : changed)
            names << args.at(0).toString();
        changed.clear();
        return names;
    }
};

TEST_F(PropertiesTest, LetsReportUnderTheirKeptNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"AllowColumnSort", "ColumnSort"},
        {"AllowColumnHover", "HotHeaderTracking"},
        {"AllowEdit", "Editable"},
        {"FocusRectHide", "HideSelection"},
        {"FocusRowHighlight", "FullRowSelect"},
        {"ColumnHeaders", "ShowColumnHeaders"},
        {"AllowWordWrap", "AllowWordWrap"},
        {"GridColor", "GridColor"},
    };
    for (const auto& [member, kept] : cases) {
        grid->setProperty(QString::fromLatin1(member), 0);
        // Comparing the whole list also proves that there was just one report, under the kept name
        // and not the member's.
        EXPECT_EQ(reported(), QStringList{QString::fromLatin1(kept)}) << member;
    }
    for (const char* silent :
         {"AllowRowResizing", "AllowDelete", "EditTrigger", "ColumnHeaderSmall"}) {
        grid->setProperty(QString::fromLatin1(silent), 1);
        EXPECT_TRUE(reported().isEmpty()) << silent;
    }
}

// Turning either on turns the other off. Turning swap off again does not bring drag back, so the
// grid can end with neither.
TEST_F(PropertiesTest, DragAndSwapExcludeEachOther) {
    grid->setProperty("AllowColumnDrag", true);
    grid->setProperty("AllowColumnSwap", true);
    EXPECT_FALSE(grid->getProperty("AllowColumnDrag").toBool());
    grid->setProperty("AllowColumnSwap", false);
    EXPECT_FALSE(grid->getProperty("AllowColumnDrag").toBool());
    grid->setProperty("AllowColumnDrag", true);
    EXPECT_FALSE(grid->getProperty("AllowColumnSwap").toBool());
}

TEST_F(PropertiesTest, EditingFramesTheCellWhenNoFocusRectangleWasChosen) {
    grid->setProperty("AllowEdit", true);
    EXPECT_EQ(grid->look().FocusRectMode, lgCol);
    grid->look().FocusRectMode = lgRow;
    grid->setProperty("AllowEdit", true);
    // Only a missing choice is filled in: the row frame set just before survives another let of
    // AllowEdit.
    EXPECT_EQ(grid->look().FocusRectMode, lgRow);
}

TEST_F(PropertiesTest, HeaderLinesBelowOneBecomeOneSilently) {
    changed.clear();
    grid->setProperty("ColumnHeaderLines", -5);
    EXPECT_EQ(grid->getProperty("ColumnHeaderLines").toInt(), 1);
    EXPECT_TRUE(reported().isEmpty());
}

TEST_F(PropertiesTest, CustomColoursAreStoredAndReportedOnlyUnderTheCustomTheme) {
    grid->setProperty("ThemeColor", int(Blue));
    const uint32_t before = grid->look().ThemeCustomColorTo;
    reported();
    grid->setProperty("ThemeCustomColorTo", 0x123456);
    // Under a built-in theme the let is dropped: the old colour stays and the host hears nothing.
    EXPECT_EQ(grid->look().ThemeCustomColorTo, before);
    EXPECT_TRUE(reported().isEmpty());

    grid->setProperty("ThemeColor", int(CustomTheme));
    reported();
    // The high bit marks a system colour and the low byte is its index, 15 for the button face.
    // The look holds the resolved colour, not this code. The cast is needed because the literal
    // does not fit a signed int.
    grid->setProperty("ThemeCustomColorFrom", int(0x8000000F));
    EXPECT_EQ(grid->look().ThemeCustomColorFrom, gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(reported(), QStringList{QStringLiteral("ThemeColorFrom")});
}

TEST_F(PropertiesTest, ThemeColorAppliesOnceAndOnlyOnChange) {
    grid->setProperty("ThemeColor", int(Earth));
    EXPECT_EQ(grid->look().BackColorBkg, 0x0F4C66u);
    EXPECT_EQ(grid->look().GridColor, 0x629FB9u);
    // The theme changes several colours, yet the host gets one report, for the theme itself.
    // Setting the same theme again reports nothing.
    EXPECT_EQ(reported(), QStringList{QStringLiteral("ThemeColor")});
    grid->setProperty("ThemeColor", int(Earth));
    EXPECT_TRUE(reported().isEmpty());
}

TEST_F(PropertiesTest, GetInfoAnswersFromThePinnedLocale) {
    const regional::RegionalSettings english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The grid is not handed these settings but looks them up at each GetInfo, so the switch to
    // German below takes effect at once.
    regional::setRegionalSettings(&english);
    EXPECT_EQ(grid->invoke("GetInfo", {4097}).toString(), QStringLiteral("English"));
    // An item number that is not known gives an empty string, not an error.
    EXPECT_EQ(grid->invoke("GetInfo", {0x7777}).toString(), QString());
    // Any item of the locale, as the system writes it.
    EXPECT_EQ(grid->invoke("GetInfo", {0x1D}).toString(), QStringLiteral("/"));
    EXPECT_EQ(grid->invoke("GetInfo", {0x1F}).toString(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(grid->invoke("GetInfo", {0x38}).toString(), QStringLiteral("January"));
    EXPECT_EQ(grid->invoke("GetInfo", {0x2A}).toString(), QStringLiteral("Monday"));
    const regional::RegionalSettings german(QLocale(QLocale::German, QLocale::Germany));
    regional::setRegionalSettings(&german);
    EXPECT_EQ(grid->invoke("GetInfo", {4097}).toString(), QStringLiteral("German"));
    // The settings are locals of this test, so the pointer is taken back before they go. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    regional::setRegionalSettings(nullptr);
}

TEST_F(PropertiesTest, RedrawOffOnlyMarksTheGridOutOfDate) {
    grid->model().SetRedraw(false);
    grid->setProperty("BackColorSel", 0x0000FF);
    // Even a mere colour marks both the picture and the scroll bars as out of date while redrawing
    // is off.
    EXPECT_TRUE(grid->model().repaintPending());
    EXPECT_TRUE(grid->model().scrollBarsPending());
}

}  // namespace
}  // namespace grid
