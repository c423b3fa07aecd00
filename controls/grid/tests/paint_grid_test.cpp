// The grid painter on small rendered grids: pixel probes of the selection bar and its blend,
// row parity, the frozen-column double line, the totals line, focus rectangles, Boolean and
// progress cells; pictures of the looks for people to look at, each different from the others.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "activex/font.h"
#include "gdi/color.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "grid/paint/grid_painter.h"
#include "testsupport/host_window.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"

namespace grid {
namespace {

using gdi::RGB;
using testsupport::countPixels;
using testsupport::kWhite;
using testsupport::pixelAt;

// All three bytes are equal, so the value reads the same in either byte order, and it differs from
// the white cells and the 0x808080 background. Counting pixels of it therefore counts grid lines.
constexpr uint32_t kGridColour = 0xC0C0C0;

// Each test fills the model, changes the look directly and calls paint(), then probes the picture
// at places worked out from rowTop() and the column widths. The members are built in the order
// they stand: the host first, then the grid it makes, then the two references into that grid.
class PaintTest : public ::testing::Test {
  protected:
    testsupport::HostWindow host{QSize(700, 500)};
    LedgerGrid* grid = host.add<LedgerGrid>(QRect(0, 0, 400, 200));
    GridModel& m = grid->model();
    GridLook& look = grid->look();

    void SetUp() override {
        // Without a border the first column starts at x 0, which the probes count on: x 150 is the
        // middle of the second of two columns 100 pixels wide.
        grid->setBorderStyle(0);
        m.setSetting(&GridSettings::BackColor, int32_t(kWhite));
        look.BackColorBkg = 0x808080;
        // Plain white rows are the starting point, so a probe that finds another colour has found
        // what the test itself switched on.
        look.BackColorEvenRowsEnabled = false;
        look.GridColor = kGridColour;
        look.ThemeStyle = lgTSWindowsXP;
        grid->CalcMetrics();
    }

    // Columns of these pixel widths (twips at 15 per pixel) and types.
    void columns(std::initializer_list<std::pair<int, int16_t>> specs) {
        // The caption is made before the column is added, so Cols() still gives the number of
        // earlier columns and the captions run C0, C1, C2. A width of 100 pixels is stored as 1500
        // twips.
        for (const auto& [pixels, type] : specs) {
            ColumnSpec wanted;
            wanted.Caption = QStringLiteral("C%1").arg(m.Cols());
            wanted.Width = float(pixels * 15);
            wanted.DataType = type;
            m.AddColumn(wanted);
        }
    }
    // Tabs part the cells of an item. Most tests leave the second cell empty, as in "a\t", so that
    // no letter lies under a probe at x 150.
    void rows(const QStringList& items) {
        for (const QString& item : items)
            m.AddRow(RowSpec{item});
    }
    // Measures again before drawing, because tests write to the look directly and the row height
    // and header height may depend on it. The result is a reference to the grid's own image, not a
    // copy, so probe it before the next paint() or copy what has to last.
    const QImage& paint(bool hideFocus = false) {
        EXPECT_TRUE(m.LetRedraw(true).asItWas());
        grid->CalcMetrics();
        EXPECT_TRUE(grid->DrawGrid(true, hideFocus).asItWas());
        return grid->Image();
    }
    // Here p counts shown rows from the top, not rows of the model, and the sum holds only while
    // the grid is not scrolled down and each row above has the default height.
    int rowTop(int p) const {
        return grid->paintState().Metrics.HeaderBottom + p * m.defaultRowHeight();
    }
    int rowMid(int p) const { return rowTop(p) + m.defaultRowHeight() / 2; }
    // Sets the flag straight in the model, without a click and without moving the current row, so
    // a test can have a selected row that is not the current one.
    void select(int p) { m.setRowFlag(p, rowflag::Selected, true); }
};

TEST_F(PaintTest, SelectionBarSolidAndAlphaBlended) {
    columns({{100, lgString}, {100, lgString}});
    rows({"a\t", "b\t", "c\t"});
    // Several rows may be selected in this mode. The next test leaves the mode alone and turns the
    // highlight off, and there the same flag paints nothing.
    m.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    look.BackColorSel = RGB(0, 0, 128);
    select(1);
    EXPECT_EQ(pixelAt(paint(), 150, rowMid(1)), RGB(0, 0, 128));
    EXPECT_EQ(pixelAt(grid->Image(), 150, rowMid(0)), kWhite);

    look.BackColorSel = 0x000000;
    look.AlphaBlendSelection = true;
    // Black adds nothing to the blend, so what is left is the share of the white behind it: 105 of
    // 255, about 41 per cent, in each channel.
    EXPECT_EQ(pixelAt(paint(), 150, rowMid(1)), RGB(105, 105, 105));
}

TEST_F(PaintTest, SelectedBitShowsNothingWithSingleSelectionAndNoHighlight) {
    columns({{100, lgString}, {100, lgString}});
    rows({"a\t", "b\t"});
    look.BackColorSel = RGB(0, 0, 128);
    look.FocusRowHighlight = false;
    select(1);
    EXPECT_EQ(pixelAt(paint(), 150, rowMid(1)), kWhite);
}

TEST_F(PaintTest, VerticalGradientRunsFromSelectionToBackColour) {
    columns({{100, lgString}, {100, lgString}});
    rows({"a\t", "b\t"});
    m.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    look.BackColorSel = 0x000000;
    look.FocusRowHighlightStyle = Gradient_V;
    select(0);
    const QImage& image = paint();
    const int top = rowTop(0) + 1;
    // The probes lie one pixel below the top of the row and on its last pixel row. The first must
    // be the pure selection colour; the last only has to come near white, as the gradient need not
    // reach the back colour exactly.
    const int bottom = rowTop(0) + m.defaultRowHeight() - 1;
    EXPECT_EQ(pixelAt(image, 150, top), 0x000000u);
    EXPECT_GT(gdi::GetRValue(pixelAt(image, 150, bottom)), 200);
}

TEST_F(PaintTest, EvenRowsAlternateOverPaintedRowsOnly) {
    columns({{100, lgString}, {100, lgString}});
    rows({"a\t", "b\t", "c\t", "d\t"});
    look.BackColorEvenRowsEnabled = true;
    look.BackColorEvenRows = RGB(224, 235, 237);
    const QImage& image = paint();
    EXPECT_EQ(pixelAt(image, 150, rowMid(0)), kWhite);
    EXPECT_EQ(pixelAt(image, 150, rowMid(1)), RGB(224, 235, 237));
    EXPECT_EQ(pixelAt(image, 150, rowMid(2)), kWhite);

    EXPECT_TRUE(
        m.LetRowVisible(1, false).asItWas());  // hidden rows take no part in the alternation
    // With row 1 hidden the shown rows are 0, 2 and 3. Position 1 now holds model row 2, which was
    // white in the first picture and has to take the even colour here.
    const QImage& after = paint();
    EXPECT_EQ(pixelAt(after, 150, rowMid(1)), RGB(224, 235, 237));
}

TEST_F(PaintTest, FrozenColumnsKeepTheirPlaceBehindADoubleLine) {
    columns({{150, lgString}, {150, lgString}, {150, lgString}, {150, lgString}});
    rows({"\t\t\t", "\t\t\t"});
    // Four columns of 150 pixels need 600 in a grid 400 wide, so the horizontal bar, number 0,
    // must show. Without it there would be nothing to scroll, hence the ASSERT.
    grid->scrollBars().Setup(grid);
    grid->SetScrollBars();
    ASSERT_TRUE(grid->scrollBars().SBGetVisible(0));
    m.setSetting(&GridSettings::FreezeAtCol, 0);
    // Scrolls to column position 2. Position 0 is frozen and stays at x 0 to 150, position 1 is
    // out of view, and position 2 is drawn from 150 to 300.
    grid->SBSetValue(0, 2);
    const QImage& image = paint();
    const int y = rowMid(0);
    // Positions 0 then 2: the line after the frozen column is twice as wide.
    EXPECT_EQ(countPixels(image, QRect(145, y, 10, 1), kGridColour), 2);
    // Only the line that ends the frozen part is doubled; the one after the scrolled column, near
    // x 300, keeps its single pixel.
    EXPECT_EQ(countPixels(image, QRect(295, y, 10, 1), kGridColour), 1);

    m.setSetting(&GridSettings::FreezeAtCol, -1);
    const QImage& plain = paint();
    EXPECT_EQ(countPixels(plain, QRect(145, y, 10, 1), kGridColour), 1);
}

TEST_F(PaintTest, TotalsLineShowsTheAverageAndIsLeftOutWhenRowsDoNotFit) {
    columns({{100, lgNumeric}, {100, lgString}});
    rows({"1\t", "2\t", "6\t"});
    EXPECT_TRUE(m.LetTotalsLineColAvg(0, true).asItWas());
    // The average of 1, 2 and 6 is 9 / 3 = 3. A caption goes in front of it with one space
    // between.
    EXPECT_EQ(TotalsLineText(m, 0), QStringLiteral("3"));
    EXPECT_TRUE(m.LetTotalsLineCaption(0, QStringLiteral("Mean")).asItWas());
    EXPECT_EQ(TotalsLineText(m, 0), QStringLiteral("Mean 3"));

    m.setSetting(&GridSettings::TotalsLineShow, true);
    look.ForeColorHdr = RGB(200, 0, 0);
    const QImage& image = paint();
    // Rows 0 to 2 are filled, so the place where a fourth row would start is where the totals line
    // begins.
    EXPECT_EQ(pixelAt(image, 150, rowTop(3)), RGB(200, 0, 0));  // the line above the totals

    for (int i = 0; i < 20; ++i)
        m.AddRow(RowSpec{QStringLiteral("1\t")});
    const QImage& full = paint();
    const int top = grid->paintState().Metrics.HeaderBottom;
    // With 23 rows there is no room left under the last one. The scan starts below the header, so
    // anything the header draws in this colour is not counted.
    EXPECT_EQ(countPixels(full, QRect(150, top, 50, full.height() - top), RGB(200, 0, 0)), 0);
}

TEST_F(PaintTest, FocusRectangleWeightsAndHiding) {
    columns({{100, lgString}, {100, lgString}});
    rows({"\t", "\t"});
    // Two steps, the row first and then the column, make cell (1, 1) the current one. The
    // rectangle follows the current cell, not the selected flag, and no row is flagged here.
    EXPECT_TRUE(m.SetRowCol(1, m.currentColPos(), false, true).asItWas());
    EXPECT_TRUE(m.SetRowCol(m.currentRow(), 1, false, true).asItWas());
    look.FocusRectMode = lgRow;
    look.FocusRectColor = RGB(255, 0, 0);
    // Six pixels across the left edge of row 1, halfway down, so the count is the thickness of the
    // frame's left side: 1 for medium, 3 for heavy.
    const QRect leftEdge(0, rowMid(1), 6, 1);

    look.FocusRectStyle = lgFRMedium;
    EXPECT_EQ(countPixels(paint(), leftEdge, RGB(255, 0, 0)), 1);
    look.FocusRectStyle = lgFRHeavy;
    EXPECT_EQ(countPixels(paint(), leftEdge, RGB(255, 0, 0)), 3);
    // The argument hides the focus for this one painting, and the whole picture is searched, not
    // just the edge.
    EXPECT_EQ(countPixels(paint(true), grid->Image().rect(), RGB(255, 0, 0)), 0);
    look.FocusRectStyle = lgFRLight;
    const QImage& light = paint();
    EXPECT_EQ(countPixels(light, QRect(1, rowTop(1) + 1, 1, m.defaultRowHeight() - 1), kWhite) <
                  m.defaultRowHeight() - 1,
              true);  // dotted: every other pixel inverted

    // Without the highlight the frame is the selection colour darkened by 50.
    look.FocusRectStyle = lgFRMedium;
    look.FocusRowHighlight = false;
    look.BackColorSel = RGB(100, 150, 200);
    EXPECT_EQ(countPixels(paint(), leftEdge, RGB(50, 100, 150)), 1);

    // lgCol frames the current cell only.
    look.FocusRowHighlight = true;
    look.FocusRectMode = lgCol;
    const QImage& cell = paint();
    EXPECT_EQ(countPixels(cell, leftEdge, RGB(255, 0, 0)), 0);
    // The current cell starts at x 100, so its left side is found between 95 and 104, while the
    // left edge of the row stays free of the colour.
    EXPECT_EQ(countPixels(cell, QRect(95, rowMid(1), 10, 1), RGB(255, 0, 0)), 1);
}

TEST_F(PaintTest, BooleanCellsShowACheckBoxAndProgressCellsABar) {
    columns({{40, lgBoolean}, {102, lgProgressBar}});
    rows({"True\t", "False\t"});
    EXPECT_TRUE(m.LetCellChecked(0, 0, true).asItWas());
    EXPECT_TRUE(m.LetCellChecked(1, 0, false).asItWas());
    EXPECT_TRUE(m.LetCellProgressValue(0, 1, 50).asItWas());
    const QImage& image = paint();
    const QRect box0(0, rowTop(0), 40, m.defaultRowHeight());
    const QRect box1(0, rowTop(1), 40, m.defaultRowHeight());
    // Both cells have a box of the same kind, so the surplus of black pixels in the first one is
    // the check mark.
    EXPECT_GT(countPixels(image, box0, 0x000000), countPixels(image, box1, 0x000000));
    // Value 50 in a column 102 pixels wide: the bar spans x + 2 to x + 50.
    const QRect scan(40, rowMid(0), 102, 1);
    // The column starts at x 40. The bar fills x 42 to 89, which is 48 pixels, and x 90 is the
    // first white one after it.
    EXPECT_EQ(countPixels(image, scan, 0x8080FF), 48);
    EXPECT_EQ(pixelAt(image, 40 + 2, rowMid(0)), 0x8080FFu);
    EXPECT_EQ(pixelAt(image, 40 + 50, rowMid(0)), kWhite);
}

// Painting reports the index of the last row whenever that row is in view: -1 for an empty grid, 1
// with two rows. With 52 rows the end lies below the window and no signal comes. The counts are
// ASSERTed because takeFirst() needs an entry to take.
TEST_F(PaintTest, RequestRowDataWhenTheEndOfTheDataIsInView) {
    QSignalSpy spy(grid, &LedgerGrid::RequestRowData);
    paint();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), -1);
    columns({{100, lgString}});
    rows({"a", "b"});
    spy.clear();
    paint();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 1);
    for (int i = 0; i < 50; ++i)
        m.AddRow(RowSpec{QStringLiteral("x")});
    spy.clear();
    paint();
    EXPECT_EQ(spy.count(), 0);
}

// Line widths and text offsets a Long may hold but no window can show: the lines cover what
// they reach, the rows grow as far as a window goes, and painting, measuring word-wrapped rows
// and placing an open editor compute nothing past what an int holds.
TEST_F(PaintTest, AbsurdLineWidthsAndOffsetsPaintWithinWhatAnIntHolds) {
    columns({{100, lgString}, {100, lgString}});
    rows({"a b c d\tx", "e f\ty", "g\tz"});
    m.setSetting(&GridSettings::FreezeAtCol, 0);  // a double line after the first column
    m.setSetting(&GridSettings::AllowWordWrap, true);
    m.LetColWordWrap(0, true);
    grid->setProperty("AllowEdit", true);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The frozen column doubles its line, and twice kMax or kMax - 1 is more than an int holds. A
    // negative width has no line to probe, but painting and editing must still work.
    for (const int32_t width : {kMax, kMax - 1, kMin}) {
        SCOPED_TRACE(width);
        look.GridLineWidth = width;
        const QImage& image = paint();
        if (width > 0) {
            EXPECT_EQ(pixelAt(image, 50, rowMid(0)), kGridColour);
            EXPECT_EQ(pixelAt(image, 150, rowMid(1)), kGridColour);
        }
        // Opening the editor makes the grid work out the cell's place from the same huge widths.
        // Committing at once leaves no edit pending for the next round.
        grid->ForceCellEdit(1, 1);
        EXPECT_TRUE(grid->EditPending());
        EXPECT_EQ(grid->commitEdit(false), Commit::Stored);
    }
    // Back to an ordinary width, so that the second loop tries the offset alone.
    look.GridLineWidth = 1;
    for (const int32_t offset : {kMax, kMax / 2, kMin / 2, kMin}) {
        SCOPED_TRACE(offset);
        look.MinVerticalOffset = offset;
        paint();
        if (offset > 0) {
            EXPECT_GT(m.defaultRowHeight(), 2 * kLargestPixels);
        }
        EXPECT_TRUE(m.LetRowHeightsAutomatic(0).asItWas());
        EXPECT_GE(m.RowHeight(0), 0);
        grid->ForceCellEdit(2, 0);
        EXPECT_EQ(grid->commitEdit(false), Commit::Stored);
        // Adds a row while the offset is in force, so a fresh row is painted with it too. The rows
        // pile up, from three at the start to seven at the end.
        m.AddRow(RowSpec{QStringLiteral("h\tw")});
        paint();
    }
}

// A MaxLineCount as large as a Long holds limits no row: each keeps the height its wrapped text
// needs, reckoned within what an int holds.
TEST_F(PaintTest, ALineLimitAsLargeAsALongLimitsNoRow) {
    columns({{60, lgString}});
    m.setSetting(&GridSettings::AllowWordWrap, true);
    m.LetColWordWrap(0, true);
    rows({"a b c d e f g h i j k l", "m"});
    EXPECT_TRUE(m.LetRowHeightsAutomatic(0).asItWas());
    const int32_t needed = m.rowHeight(0);
    // Shows that the first text really wraps to more lines than "m" needs. Otherwise both rows
    // would have equal heights and the loop below would prove nothing.
    ASSERT_GT(needed, m.rowHeight(1));
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Each count overflows an int when multiplied by a modest line height. The last is the
    // smallest that does so at 13: 165191050 * 13 = 2147483650, three more than kMax.
    for (const int32_t count : {kMax, kMax - 1, kMax / 2, kMax / 13 + 1}) {
        SCOPED_TRACE(count);
        look.MaxLineCount = count;
        EXPECT_TRUE(m.LetRowHeightsAutomatic(0).asItWas());
        EXPECT_EQ(m.rowHeight(0), needed);
        paint();
    }
}

TEST_F(PaintTest, RowNumberColumnFitsTheLastNumber) {
    columns({{100, lgString}});
    for (int i = 0; i < 100; ++i)
        m.AddRow(RowSpec{QStringLiteral("x")});
    look.ShowRowNumbers = true;
    paint();
    QImage scratch(8, 8, QImage::Format_RGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(look.Font);
    // Numbers count from 1, so 100 rows end at "100". The column is as wide as that text in the
    // grid's font plus 5, and never under 19. The scratch image only gives the DC something to
    // work on.
    const int expected = std::max(gdi::GetTextExtentPoint32(dc, QStringLiteral("100")).cx + 5, 19);
    EXPECT_EQ(grid->paintState().RowNumberWidth, expected);
}

// A grid with every kind of column, a selected row, row numbers and a totals line.
class LooksPicture : public PaintTest {
  protected:
    void fill() {
        grid->resize(520, 230);
        ColumnSpec wanted;
        const std::tuple<const char*, int, int16_t, const char*> cols[] = {
            {"Asset", 120, lgString, ""},         {"Cost", 80, lgNumeric, "#,##0.00"},
            {"Due", 80, lgDate, "dd/mm/yyyy"},    {"Active", 50, lgBoolean, ""},
            {"Life used", 90, lgProgressBar, ""}, {"Open", 60, lgButton, ""}};
        // One ColumnSpec serves every column, so each pass must set all five fields, or a column
        // would inherit the one before it. The widths add up to 480, which leaves 40 of the 520
        // pixels for the row numbers.
        for (const auto& [caption, pixels, type, format] : cols) {
            wanted.Caption = caption;
            wanted.Width = float(pixels * 15);
            wanted.DataType = type;
            wanted.Format = format;
            wanted.Alignment = type == lgNumeric ? lgAlignRightCenter : lgAlignLeftCenter;
            m.AddColumn(wanted);
        }
        const char* items[] = {"Boiler pump\t1250.5\t2026-01-15\tTrue\t\tOpen",
                               "Air handler\t830\t2026-02-01\tFalse\t\tOpen",
                               "Chiller\t12000\t2026-03-20\tTrue\t\tOpen",
                               "Fire door\t95.25\t2026-04-02\tFalse\t\tOpen",
                               "Lift motor\t4300\t2026-05-30\tTrue\t\tOpen"};
        for (const char* item : items)
            m.AddRow(RowSpec{QString::fromLatin1(item)});
        // The fifth cell is empty in the items and gets its text here. Five rows give 15, 35, 55,
        // 75 and 95 per cent, and the even rows are checked, in step with their "True".
        for (int r = 0; r <= m.lastRow(); ++r) {
            EXPECT_TRUE(m.LetCellChecked(r, 3, r % 2 == 0).asItWas());
            EXPECT_TRUE(m.LetCellProgressValue(r, 4, 15 + r * 20).asItWas());
            EXPECT_TRUE(m.LetCellText(r, 4, QStringLiteral("%1%").arg(15 + r * 20)).asItWas());
        }
        m.setSetting(&GridSettings::Caption, QStringLiteral("Assets"));
        m.setSetting(&GridSettings::TotalsLineShow, true);
        EXPECT_TRUE(m.LetTotalsLineCaption(0, QStringLiteral("Total")).asItWas());
        look.ShowRowNumbers = true;
        look.BackColorEvenRowsEnabled = true;
        m.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
        select(2);
        EXPECT_TRUE(m.SetRowCol(2, m.currentColPos(), false, true).asItWas());
        EXPECT_TRUE(m.SetRowCol(m.currentRow(), 0, false, true).asItWas());
        look.FocusRectMode = lgRow;
    }
};

TEST_F(LooksPicture, ProgramLookAndEveryThemeStyle) {
    fill();
    // The program's look: the Custom3D style, its colours and Calibri fonts.
    look.ThemeStyle = lgTSCustom3D;
    look.ForeColorSel = 0xFF0000;
    look.AllowColumnSort = true;
    look.AlphaBlendSelection = true;
    look.FocusRowHighlightStyle = Gradient_V;
    look.ForeColorHdr = 0x800000;
    look.BackColorSel = 0xC56A31;
    grid->setFontHeader(ax::Font::create(QStringLiteral("Calibri"), 12));
    grid->setFont(ax::Font::create(QStringLiteral("Calibri"), 12));
    m.setSortColumns(1, -1);
    m.setColumnSortOrder(1, lgSTAscending);
    const QImage& program = paint();
    // Only a guard against an empty picture: the top 20 pixel rows must not be background
    // throughout.
    EXPECT_NE(countPixels(program, QRect(0, 0, 520, 20), 0x808080), 520 * 20);
    EXPECT_TRUE(program.save(testsupport::outputPath(QStringLiteral("ledger_grid_program.png"))));

    // Each look draws its own headers; without a visual style the Windows theme look is the
    // XP look. (The colours of each look are probed in the header looks
    // test.)
    std::vector<QImage> bands;
    for (int style = 0; style <= 7; ++style) {
        look.ThemeStyle = style;
        const QImage& image = paint();
        EXPECT_TRUE(image.save(
            testsupport::outputPath(QStringLiteral("ledger_grid_look_%1.png").arg(style))));
        const GridMetrics& metrics = grid->paintState().Metrics;
        // copy() makes an image of its own, which is needed because the next round paints over the
        // grid's. The caption is cut off, so only the column headers are compared.
        bands.push_back(image.copy(0, metrics.CaptionHeight, image.width(),
                                   metrics.HeaderBottom - metrics.CaptionHeight));
    }
    // Compares each of the 28 pairs once, with a below b. Exactly one pair has to be equal, the
    // Windows theme and XP looks; any other two that match fail, as does a difference between
    // those two.
    for (int a = 0; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b)
            EXPECT_EQ(bands[size_t(a)] == bands[size_t(b)],
                      a == lgTSWindowsTheme && b == lgTSWindowsXP)
                << "looks " << a << " and " << b;
}

}  // namespace
}  // namespace grid
