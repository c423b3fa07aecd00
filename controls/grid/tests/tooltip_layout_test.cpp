// Where the cell tool tip goes: no tip for a text that fits; a tip laid over the cell, at
// least as high as the row, wrapped short of the screen's right edge; line breaks drawn as
// lines from the top left.

#include <gtest/gtest.h>

#include <QStringList>

#include "gdi/text.h"
#include "grid/model/grid_types.h"
#include "grid/tooltip/tip_layout.h"

namespace grid {
namespace {

// A font of fixed 6-pixel characters and 13-pixel lines: "ABCDWXYZ" is 48 wide, so pad is
// 3 (48 / 14 rounded).
constexpr int kChar = 6;
constexpr int kLine = 13;

int widthOf(QStringView text) {
    return int(text.size()) * kChar;
}

// Lines break at CR; with word break also at spaces to fit the width.
gdi::RECT fakeMeasure(QStringView text, int32_t width, uint32_t format) {
    QStringList lines;
    const QString all = text.toString();
    if (format & gdi::DT_SINGLELINE) {
        lines << QString(all).remove(QLatin1Char('\r'));
    } else {
        for (const QString& paragraph : all.split(QLatin1Char('\r'))) {
            QString line;
            for (const QString& word : paragraph.split(QLatin1Char(' '))) {
                const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                if (!line.isEmpty() && widthOf(joined) > width) {
                    lines << line;
                    line = word;
                } else {
                    line = joined;
                }
            }
            lines << line;
        }
    }
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, widthOf(line));
    return gdi::RECT{0, 0, widest, int32_t(lines.size()) * kLine};
}

std::optional<TipPlacement> layOut(const TipCell& cell, const TipMetrics& metrics) {
    return LayOutToolTip(cell, metrics, fakeMeasure, [](QStringView t) { return widthOf(t); });
}

struct Layout : ::testing::Test {
    TipCell cell;
    TipMetrics metrics;
    Layout() {
        cell.columnWidth = 60;
        cell.rowHeight = 19;
        cell.colPos = 1;
        cell.cellLeft = 100;
        cell.rowTop = 40;
        metrics.lineHeight = kLine;
        metrics.minVerticalOffset = 2;
        metrics.gridOnScreen = QPoint(200, 150);
        metrics.screenWidth = 1024;
    }
};

struct FitCase {
    const char* name;
    const char* text;
    int32_t columnWidth;
    bool hasFormatImage;
    bool firstColumn;
    int32_t rowIndent;
    bool tip;
};

TEST_F(Layout, OnlyATextThatDoesNotFitItsCellGetsATip) {
    // One line fits while its width plus pad (3) stays within the column less pad, less an
    // image of 16 when the cell's format has one, less the row indent of the first column.
    const FitCase cases[] = {
        {"fits exactly", "abcdefghi", 60, false, false, 0, false},  // 54 + 3 <= 57
        {"one character more", "abcdefghij", 60, false, false, 0, true},
        {"room left by the image", "abcdefgh", 70, true, false, 0, false},  // 51 <= 51
        {"too wide beside the image", "abcdefghi", 70, true, false, 0, true},
        {"first column with check boxes", "abcdefghi", 60, false, true, 20, true},
        {"an indent below 4 is none", "abcdefghi", 60, false, true, 3, false},
        {"the indent of another column", "abcdefghi", 60, false, false, 20, false},
    };
    metrics.imageWidth = 16;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        cell.text = QString::fromLatin1(c.text);
        cell.columnWidth = c.columnWidth;
        cell.hasFormatImage = c.hasFormatImage;
        cell.firstPhysicalColumn = c.firstColumn;
        metrics.rowIndent = c.rowIndent;
        EXPECT_EQ(layOut(cell, metrics).has_value(), c.tip);
    }
}

TEST_F(Layout, AWrappedCellFitsWhenAllItsLinesShowInTheRow) {
    // Two lines of 13 plus 2 x 2 + 2 need a row of 32; the widest line 30 + 3 <= 40 - 3 - 2.
    cell.text = QStringLiteral("abc defgh");
    cell.columnWidth = 40;
    cell.flags = cellflag::WordWrap;
    metrics.allowWordWrap = true;
    cell.rowHeight = 32;
    EXPECT_FALSE(layOut(cell, metrics).has_value());
    cell.rowHeight = 31;
    EXPECT_TRUE(layOut(cell, metrics).has_value());
    // Without AllowWordWrap the flag counts for nothing: one line of 54 does not fit.
    cell.rowHeight = 32;
    metrics.allowWordWrap = false;
    EXPECT_TRUE(layOut(cell, metrics).has_value());
}

TEST_F(Layout, TheTipCoversTheCellFromItsTopLeftCornerAndIsAtLeastAsHighAsTheRow) {
    cell.text = QStringLiteral("abcdefghijklmnop");  // 96 wide
    cell.alignment = gdi::DT_RIGHT | gdi::DT_VCENTER;
    const auto tip = layOut(cell, metrics);
    ASSERT_TRUE(tip.has_value());
    // At the grid's corner plus the cell's; the text's width plus twice pad (6) plus 3; one
    // line of 13 takes the row's 19.
    EXPECT_EQ(tip->window, QRect(300, 190, 105, 19));
    EXPECT_EQ(tip->drawRect.left, 2);  // -1 + 3
    EXPECT_EQ(tip->drawRect.top, -1);
    EXPECT_EQ(tip->drawRect.right, 99);
    EXPECT_EQ(tip->format,
              gdi::DT_RIGHT | gdi::DT_VCENTER | gdi::DT_WORDBREAK | gdi::DT_SINGLELINE);
    cell.rowHeight = 40;
    EXPECT_EQ(layOut(cell, metrics)->window.height(), 40);
}

TEST_F(Layout, AtTheScreensRightEdgeTheTextWrapsAndTheTipGrowsDownward) {
    metrics.screenWidth = 420;  // 120 pixels left from the cell's left edge
    cell.text = QStringLiteral("aaaa bbbb cccc dddd eeee ffff");  // 174 wide
    const auto tip = layOut(cell, metrics);
    ASSERT_TRUE(tip.has_value());
    // Wrapped at 120 - 2 x 3: "aaaa bbbb cccc dddd" (114) and "eeee ffff"; two lines of 13
    // plus 2 x 2 + 2.
    EXPECT_EQ(tip->window, QRect(300, 190, 123, 32));
    EXPECT_LE(tip->window.right() + 1 - 420, 3);
    EXPECT_EQ(tip->format, uint32_t(gdi::DT_WORDBREAK));
}

TEST_F(Layout, ALineBreakIsDrawnAsLinesFromTheTopLeftWhateverTheAlignment) {
    cell.text = QStringLiteral("first line\rsecond");
    cell.alignment = gdi::DT_CENTER | gdi::DT_BOTTOM;
    cell.colPos = 0;
    const auto tip = layOut(cell, metrics);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->format, uint32_t(gdi::DT_WORDBREAK));
    EXPECT_EQ(tip->window.size(), QSize(69, 32));  // "first line" 60 + 9; two lines + 6
    EXPECT_EQ(tip->drawRect.left, 5);              // the first column starts at 2, + 3
}

}  // namespace
}  // namespace grid
