// Layout and painting, probed in the boxes' own surfaces.

#include <gtest/gtest.h>

#include <QPainter>

#include "bar_fixture.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"

namespace explorerbar::test {
namespace {

using testsupport::pixelAt;

// Fills bars with groups and items and checks how they are laid out and drawn. Most tests compare
// box geometry, item hit rectangles and single pixels or pixel counts in a box's own image, with
// colours written as 0x00BBGGRR. Text heights are asked from the bar itself, so the expected sizes
// follow the font in use. The last test draws two whole bars side by side into one picture, saves
// it, and probes that picture area by area.
class PaintingTest : public ::testing::Test, public BarFixture {};

// How far apart two colours are, channel by channel.
int distance(uint32_t a, uint32_t b) {
    // The largest channel difference counts, not the sum: 0xF0D2C5 against 0xEFD0C5 gives 1, 2 and
    // 0, so 2. Each byte becomes an int before the subtraction, because an unsigned difference
    // below zero would wrap to a huge value. The top byte is ignored.
    int d = 0;
    for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

TEST_F(PaintingTest, NormalHeaderIsSolidWithAGradientBandAtItsRightEnd) {
    bar->AddNormalGroup(QStringLiteral("File"));
    const QImage& box = header(0)->Image();
    // The bar is 210 wide and the box leaves 19 of that free, which gives 191 columns, 0 to 190.
    ASSERT_EQ(box.width(), 210 - 19);
    EXPECT_EQ(pixelAt(box, 3, 8), 0xFFFFFFu);   // NormalHeaderBackColor
    // The band begins at 191 - 160 = 31, so column 25 still has the solid colour.
    EXPECT_EQ(pixelAt(box, 25, 8), 0xFFFFFFu);  // left of the 160-pixel band
    // Column 190 is the last one. A gradient need not hit its end colour exactly there, so a
    // difference of 2 per channel is allowed.
    EXPECT_LE(distance(pixelAt(box, 190, 8), 0xF0D2C5), 2);
}

TEST_F(PaintingTest, GradientSwapMovesTheBandToTheLeftEnd) {
    bar->setGradientSwap(true);
    bar->AddNormalGroup(QStringLiteral("File"));
    const QImage& box = header(0)->Image();
    // Swapped, the band covers columns 0 to 159 and starts with its strong colour; column 189 lies
    // beyond it and is solid.
    EXPECT_EQ(pixelAt(box, 0, 12), 0xF0D2C5u);
    EXPECT_EQ(pixelAt(box, 189, 8), 0xFFFFFFu);
}

TEST_F(PaintingTest, SpecialHeaderIsAFullWidthGradient) {
    bar->AddSpecialGroup(QStringLiteral("Tasks"));
    const QImage& box = header(0)->Image();
    // The gradient already has its start colour at the left end, where a normal header is still
    // white, and reaches its other colour at the right.
    EXPECT_EQ(pixelAt(box, 2, 8), 0xB24801u);
    EXPECT_LE(distance(pixelAt(box, 190, 8), 0xBC5215), 2);
}

TEST_F(PaintingTest, GroupsThatDoNotFitShowTheStripAndNarrowTheBoxes) {
    // By the stacking rules each group takes 32 for the header, 4 * 24 + 6 = 102 for the panel and
    // 11 for the gap, 145 in all. Four groups need 580 pixels, two only 290.
    for (int g = 0; g < 4; ++g) {
        bar->AddNormalGroup(QStringLiteral("Group %1").arg(g));
        for (int i = 0; i < 4; ++i)
            bar->AddItem(int16_t(g), QStringLiteral("Item %1").arg(i));
    }
    ASSERT_FALSE(bar->tsbVertical()->isHidden());
    // The strip is 17 pixels wide at the bar's right edge, and the boxes give up exactly that
    // width: 210 - 17 - 19 = 174.
    EXPECT_EQ(bar->tsbVertical()->x(), 210 - 17);
    EXPECT_EQ(header(0)->width(), 210 - 17 - 19);
    // The indices close up after a deletion, so index 0 twice removes the first two groups. The
    // other two fit, the strip goes, and the boxes get their full width back.
    bar->DeleteGroup(0);
    bar->DeleteGroup(0);
    EXPECT_TRUE(bar->tsbVertical()->isHidden());
    EXPECT_EQ(header(0)->width(), 191);
}

TEST_F(PaintingTest, StackingFollowsHeaderPanelAndGap) {
    bar->AddNormalGroup(QStringLiteral("A"));
    bar->AddItem(0, QStringLiteral("one"));
    bar->AddItem(0, QStringLiteral("two"));
    bar->AddNormalGroup(QStringLiteral("Collapsed"), {}, Collapsed);
    bar->AddItem(1, QStringLiteral("hidden"));
    bar->AddNormalGroup(QStringLiteral("Empty"));
    // The first header stands at logical y 0, and its box starts 6 above that, at -6. The panel
    // follows directly at -6 + 32 = 26, with 24 for each item and 6 more.
    EXPECT_EQ(header(0)->geometry(), QRect(10, -6, 191, 32));
    EXPECT_EQ(panel(0)->geometry(), QRect(10, 26, 191, 2 * 24 + 6));
    // 32 + 54 + 11 = 97 is the next logical y; its box starts 6 above.
    EXPECT_EQ(header(1)->y(), 97 - 6);
    EXPECT_TRUE(panel(1)->isHidden());
    // A collapsed group takes only its header and the gap, 32 + 11 = 43, so the next box starts at
    // 97 + 43 - 6 = 134.
    EXPECT_EQ(header(2)->y(), 97 + 32 + 11 - 6);
    EXPECT_TRUE(panel(2)->isHidden());  // no items: no panel
}

TEST_F(PaintingTest, LongTitlesAreCutAndReported) {
    const QString longText(80, QLatin1Char('W'));
    bar->AddNormalGroup(longText);
    bar->AddNormalGroup(QString());
    bar->AddItem(0, QStringLiteral("Short"));
    // With one argument the question is about the group's title, with two about an item's caption.
    // An empty title counts as fully shown.
    EXPECT_FALSE(bar->FullTextShowed(0));
    EXPECT_TRUE(bar->FullTextShowed(1));
    EXPECT_TRUE(bar->FullTextShowed(0, 0));
}

// A caption of one word wider than the bar wraps between its letters, whole, as it is measured.
TEST_F(PaintingTest, ACaptionOfOneWordWiderThanTheBarWrapsWhole) {
    bar->AddNormalGroup(QStringLiteral("Facilities"));
    bar->AddItem(0, QString(80, QLatin1Char('W')));
    // The line height comes from the bar's own font, so the checks count lines and don't depend on
    // a pixel size.
    const int line = int(bar->TextHeight(QStringLiteral("W")));
    EXPECT_TRUE(bar->FullTextShowed(0, 0));
    const gdi::RECT wrapped = bar->group(0).Items[0].HitRect;
    // The hit rectangle grows with the wrapped text: at least four lines for the 80 letters, and
    // none of them past the margin of 10 at the right of the 191-pixel panel.
    EXPECT_GE((wrapped.bottom - wrapped.top) / line, 4);
    EXPECT_LE(wrapped.right, 191 - 10);
    // Its last line is drawn: text pixels on it.
    const uint32_t text = 0xC65D21;
    // The probe covers the last measured line. If drawing broke the word differently from
    // measuring, or cut it off, this strip would hold no text pixels.
    EXPECT_GT(testsupport::countPixels(panel(0)->Image(),
                                       QRect(10, wrapped.bottom - line, 100, line), text),
              0);
}

// A caption of several words wider than its room wraps: every word shows and the rows below
// move down by the added line.
TEST_F(PaintingTest, LongCaptionsWrapAtTheirBlanksAndPushTheRowsBelowDown) {
    bar->AddNormalGroup(QStringLiteral("Facilities"));
    bar->AddItem(0,
                 QStringLiteral("Facilties Due For Maintainance Facilties Due For Maintainance"));
    bar->AddItem(0, QStringLiteral("Next"));
    const int line = int(bar->TextHeight(QStringLiteral("Next")));
    EXPECT_TRUE(bar->FullTextShowed(0, 0));
    const gdi::RECT wrapped = bar->group(0).Items[0].HitRect;
    const int height = wrapped.bottom - wrapped.top;
    // A wrapped caption is a whole number of lines high, with nothing added between them.
    EXPECT_EQ(height % line, 0);
    EXPECT_GE(height / line, 2);
    EXPECT_LE(wrapped.right, 191 - 10);
    // A row of 24 already has room for one line, so only the further lines push things down. With
    // a line of 16 and two lines, 16 is added: the next item starts at 8 + 24 + 16 = 48 and the
    // panel is 48 + 16 + 6 = 70 high.
    const int added = height - line;
    EXPECT_EQ(bar->group(0).Items[1].HitRect.top, 8 + 24 + added);
    EXPECT_EQ(panel(0)->height(), 2 * 24 + added + 6);
    // The second line is drawn: text pixels under the first.
    const uint32_t text = 0xC65D21;
    EXPECT_GT(testsupport::countPixels(panel(0)->Image(), QRect(10, 8 + line, 100, line), text), 0);
}

TEST_F(PaintingTest, TabbedCaptionIsClickableAcrossTheWholeRow) {
    bar->AddNormalGroup(QStringLiteral("Figures"));
    bar->AddItem(0, QStringLiteral("Name\tValue"));
    bar->AddItem(0, QStringLiteral("Name"));
    // A tab splits the caption into a left part and a value at the right margin, so the hit area
    // spans the row from 10 to 181. The same word without a tab is clickable only as far as its
    // text goes.
    const gdi::RECT tabbed = bar->group(0).Items[0].HitRect;
    const gdi::RECT plain = bar->group(0).Items[1].HitRect;
    EXPECT_EQ(tabbed.left, 10);
    EXPECT_EQ(tabbed.right, 191 - 10);
    EXPECT_EQ(tabbed.top, 8);
    EXPECT_EQ(plain.top, 32);
    EXPECT_LT(plain.right, 60);
    // The value ends at the right margin: text pixels (not the panel's colours) near it.
    const QImage& image = panel(0)->Image();
    const uint32_t text = 0xC65D21;
    // Columns 150 to 180 end at the right margin and must hold the value. Columns 100 to 139 lie
    // between the two parts and must stay free of text.
    EXPECT_GT(testsupport::countPixels(image, QRect(150, 8, 31, 16), text), 0);
    EXPECT_EQ(testsupport::countPixels(image, QRect(100, 8, 40, 16), text), 0);
}

TEST_F(PaintingTest, FixedGroupHasNoButton) {
    bar->AddNormalGroup(QStringLiteral("Fixed"), {}, Fixed);
    bar->AddNormalGroup(QStringLiteral("Open"));
    const uint32_t buttonBorder = 0xF0CDC0;
    // The second group is the control: the button's border colour does occur in the last 31
    // columns when a button is drawn, so a count of 0 for the fixed group means something.
    EXPECT_EQ(testsupport::countPixels(header(0)->Image(), QRect(160, 0, 31, 32), buttonBorder), 0);
    EXPECT_GT(testsupport::countPixels(header(1)->Image(), QRect(160, 0, 31, 32), buttonBorder), 0);
}

TEST_F(PaintingTest, HighHeadersAre38PixelsTall) {
    bar->setHeaderHeight(int32_t(ButtonHeights::High));
    bar->AddNormalGroup(QStringLiteral("A"));
    // Six pixels more than the 32 of the default header.
    EXPECT_EQ(header(0)->height(), 38);
}

TEST_F(PaintingTest, DetailPanelHeightFollowsItsText) {
    bar->AddDetailGroup(QStringLiteral("About"), QStringLiteral("Title"), QStringLiteral("Hello"));
    bar->AddDetailGroup(QStringLiteral("Empty"), QStringLiteral("Title"), QString());
    const int lineHeight = int(bar->TextHeight(QStringLiteral("Hello")));
    // The one line of text plus a fixed 34 pixels, whatever the font's line height is.
    EXPECT_EQ(panel(0)->height(), lineHeight + 34);
    EXPECT_FALSE(panel(0)->isHidden());
    // The title alone doesn't open a panel: with an empty text it stays hidden.
    EXPECT_TRUE(panel(1)->isHidden());
}

TEST(ExplorerBarSheet, DrawsTheBarInItsLooks) {
    BarFixture f({420, 520});
    ExplorerBar* bar = f.bar;
    bar->AddSpecialGroup(QStringLiteral("Tasks"), QStringLiteral("Things to do"));
    bar->AddItem(0, QStringLiteral("New facility"));
    bar->AddItem(0, QStringLiteral("Due list\t12"), {}, {}, true, {}, true);
    bar->AddNormalGroup(QStringLiteral("Setup"));
    bar->AddItem(1, QStringLiteral("Departments"));
    bar->AddItem(1, QStringLiteral("Locations"));
    bar->AddItem(1, QStringLiteral("Not a link"), {}, {}, false);
    bar->AddNormalGroup(QStringLiteral("Administration"), {}, Collapsed);
    bar->AddItem(2, QStringLiteral("Staff"));
    bar->AddDetailGroup(QStringLiteral("Details"), QStringLiteral("Brantisol"),
                        QStringLiteral("Maintenance management for facilities and equipment, "
                                       "with due lists and inspections."));
    // Header height and gradient direction are set for a whole bar, so these looks need a second
    // one.
    BarFixture high({420, 520});
    high.bar->setHeaderHeight(int32_t(ButtonHeights::High));
    high.bar->setGradientSwap(true);
    high.bar->AddNormalGroup(QStringLiteral("High headers"));
    high.bar->AddItem(0, QStringLiteral("Swapped gradients"));
    high.bar->AddNormalGroup(QStringLiteral("Fixed"), {}, Fixed);
    high.bar->AddItem(1, QStringLiteral("Always open"));

    // Two strips of 215 columns with a gap of 10 make 440. Everything in the second bar is
    // therefore found 225 columns further right.
    QImage sheet(440, 520, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, f.host.widget()->grab(QRect(0, 0, 215, 520)).toImage());
    painter.drawImage(225, 0, high.host.widget()->grab(QRect(0, 0, 215, 520)).toImage());
    // The painter has to finish before the picture is saved and read.
    painter.end();
    EXPECT_TRUE(sheet.save(testsupport::outputPath(QStringLiteral("explorerbar-sheet.png"))));

    // The default colours (0x00BBGGRR) each look is drawn in.
    constexpr uint32_t linkText = 0xC65D21, white = 0xFFFFFF, buttonBorder = 0xF0CDC0;
    // An item's line in the sheet; the bars stand at `left`.
    const auto row = [](const BarFixture& at, int left, int group, int item) {
        // Items start 8 below the panel's top and follow every 24 pixels, so item 1 is at 32. This
        // holds only while no caption above wraps, which is why the captions here are short.
        const QRect panel = at.panel(group)->geometry();
        return QRect(left + panel.x(), panel.y() + 8 + 24 * item, panel.width(), 16);
    };
    // Only the left offset is added, so a box's position in its parent is taken as its position in
    // the grabbed picture.
    const auto inSheet = [](QWidget* box, int left) { return box->geometry().translated(left, 0); };
    // bottom() of a QRect is its last row, not the one after it, hence the + 1 and - 1. A header
    // from 100 to 131 with the next at 143 gives rows 132 to 142, the 11 of the gap. An item drawn
    // for the collapsed group would show up here.
    const QRect between(10, f.header(2)->geometry().bottom() + 1, 191,
                        f.header(3)->y() - f.header(2)->geometry().bottom() - 1);
    const QRect dueList = row(f, 0, 0, 1);
    // One probe: whether the colour occurs at least once in the area, or not at all when `shown`
    // is false.
    struct Look {
        const char* what;
        QRect area;
        uint32_t colour;
        bool shown;
    };
    // The title areas drop the last 100 columns and the button areas keep only those from 150 on,
    // so neither can be satisfied by the other's pixels. The entries with false make sure that
    // text or a button is absent where a similar spot elsewhere has one.
    const Look looks[] = {
        {"the special header's title", inSheet(f.header(0), 0).adjusted(0, 0, -100, 0), white,
         true},
        {"a special group's item", row(f, 0, 0, 0), linkText, true},
        {"a value after a tab, at the right margin",
         dueList.adjusted(dueList.width() - 30, 0, 0, 0), linkText, true},
        {"nothing between the caption and its value", QRect(90, dueList.y(), 60, 16), linkText,
         false},
        {"the normal header's title", inSheet(f.header(1), 0).adjusted(0, 0, -100, 0), linkText,
         true},
        {"a normal group's first item", row(f, 0, 1, 0), linkText, true},
        {"its second item", row(f, 0, 1, 1), linkText, true},
        {"an item that is no link", row(f, 0, 1, 2), linkText, true},
        {"a collapsed group shows no items", between, linkText, false},
        {"the details' title and text", inSheet(f.panel(3), 0), 0x000000, true},
        {"the details' panel", inSheet(f.panel(3), 0), 0xF7DFD6, true},
        {"an open group's button", inSheet(f.header(1), 0).adjusted(150, 0, 0, 0), buttonBorder,
         true},
        {"a fixed group has no button", inSheet(high.header(1), 225).adjusted(150, 0, 0, 0),
         buttonBorder, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        // The count is reduced to present or absent, since the exact number of pixels depends on
        // the font.
        EXPECT_EQ(testsupport::countPixels(sheet, look.area, look.colour) > 0, look.shown);
    }
    EXPECT_LE(distance(testsupport::pixelAt(sheet, 11, 10), 0xB24801), 2);  // special header
    // The details' text is wrapped onto four lines below its title.
    const QImage details = sheet.copy(inSheet(f.panel(3), 0));
    // The panel is cut out first, so black pixels elsewhere in the sheet can't widen the bounds.
    // The title and four lines of text make at least five line heights.
    EXPECT_GE(testsupport::boundsOf(details, 0x000000).height(),
              5 * int(f.bar->TextHeight(QStringLiteral("M"))));
    // High headers with their gradients swapped: 38 pixels, the band at the left end.
    const QRect highHeader = inSheet(high.header(0), 225);
    EXPECT_EQ(highHeader.height(), 38);
    EXPECT_LE(
        distance(testsupport::pixelAt(sheet, highHeader.left(), highHeader.center().y()), 0xF0D2C5),
        2);
    // Column 170 is beyond the 160-pixel band at the left, so the header is plain white there.
    EXPECT_EQ(testsupport::pixelAt(sheet, highHeader.left() + 170, highHeader.center().y()), white);
}

}  // namespace
}  // namespace explorerbar::test
