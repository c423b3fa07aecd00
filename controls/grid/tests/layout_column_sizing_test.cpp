// Column sizing, and column widths and orders kept in the settings store.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <vector>

#include "fake_view.h"
#include "gdi/text.h"
#include "grid/layout/column_sizing.h"
#include "grid/layout/layout_store.h"
#include "grid/paint/cell_text_format.h"
#include "runtime/error.h"

namespace grid {
namespace {

using testing::GridFixture;

// Sets widths in twips, 15 to the pixel, by column index from 0 on. A list shorter than the
// columns leaves the later ones as they are.
void widths(GridModel& m, std::initializer_list<float> values) {
    int32_t i = 0;
    for (float v : values)
        EXPECT_TRUE(m.LetColWidth(i++, v).asItWas());
}

TEST(ColForceFit, VisibleColumnsFillTheWidthAndHiddenOnesScaleAlong) {
    GridFixture f;
    f.fill({{"a", lgString}, {"b", lgString}, {"c", lgString}}, {});
    // Only the visible columns are summed: 1000 + 3000 = 4000 has to fill 6000, a factor of 1.5.
    // Hidden column 2 takes no part in the sum but is scaled too, from 500 to 750, so it keeps its
    // proportion when it is shown again.
    widths(f.model, {1000, 3000, 500});
    EXPECT_TRUE(f.model.LetColVisible(2, false).asItWas());
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    int32_t rowNumbers = 0;
    EXPECT_TRUE(ColForceFit(f.model, true, rowNumbers, [] { return 6000; }).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1500);
    EXPECT_FLOAT_EQ(f.model.ColWidth(1), 4500);
    EXPECT_FLOAT_EQ(f.model.ColWidth(2), 750);
    // The fit writes this value through the reference. The two visible columns still add up to the
    // whole 6000, so nothing was taken off for it.
    EXPECT_EQ(rowNumbers, 19);
    EXPECT_TRUE(f.model.drawEnabled());
}

TEST(ColForceFit, RestoresDrawingOnEveryPath) {
    GridFixture f;
    // Drawing is switched on first, since the checks below could not tell a restored state from
    // one that was never on.
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    int32_t rowNumbers = 0;
    EXPECT_TRUE(
        ColForceFit(f.model, false, rowNumbers, [] { return 6000; }).asItWas());  // no columns
    EXPECT_TRUE(f.model.drawEnabled());
    f.fill({{"a", lgString}}, {});
    // The width callback fails in the middle of the fit. The error must not leave ColForceFit, and
    // drawing must come back on all the same. The lambda has to name its return type because its
    // body returns nothing to deduce it from.
    EXPECT_TRUE(ColForceFit(f.model, false, rowNumbers, []() -> int32_t {
                    rt::raise(rt::err::Overflow);
                }).asItWas());
    EXPECT_TRUE(f.model.drawEnabled());
}

// Widths whose sum passes a Long end the fit with overflow (error 6, kept inside): no width
// changes.
TEST(ColForceFit, AWidthPastALongChangesNoWidth) {
    GridFixture f;
    f.fill({{"a", lgString}, {"b", lgString}, {"c", lgString}}, {});
    // 3e9 alone is past the largest Long, 2147483647. It stands in the middle so that a fit
    // storing widths as it goes would already have changed column 0.
    widths(f.model, {1000, 3e9f, 500});
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    int32_t rowNumbers = 0;
    EXPECT_TRUE(ColForceFit(f.model, false, rowNumbers, [] { return 6000; }).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1000);
    EXPECT_FLOAT_EQ(f.model.ColWidth(1), 3e9f);
    EXPECT_FLOAT_EQ(f.model.ColWidth(2), 500);
    // A pixel width that had overflowed on conversion would show up as a negative number.
    for (const GridColumn& c : f.model.columns())
        EXPECT_GE(c.WidthPixels, 0);
    EXPECT_TRUE(f.model.drawEnabled());
}

// A hidden column scaled along to more pixels than a Long holds: the fit stores no width.
TEST(ColForceFit, AHiddenColumnScaledPastALongChangesNoWidth) {
    GridFixture f;
    f.fill({{"a", lgString}, {"b", lgString}}, {});
    // The visible 15 twips have to fill 6000, a factor of 400, which takes the hidden column to
    // 4e11 twips or about 2.7e10 pixels. The sum itself is small, so the failure comes only at the
    // second column. The new widths must therefore all be worked out before the first is stored.
    widths(f.model, {15, 1e9f});
    EXPECT_TRUE(f.model.LetColVisible(1, false).asItWas());
    int32_t rowNumbers = 0;
    EXPECT_TRUE(ColForceFit(f.model, false, rowNumbers, [] { return 6000; }).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 15);
    EXPECT_FLOAT_EQ(f.model.ColWidth(1), 1e9f);
}

class AutoSizeTest : public ::testing::Test {
  protected:
    // The image must be declared before dc, which is built on it, because members are initialised
    // in the order of their declaration.
    QImage image{QSize(8, 8), QImage::Format_RGB32};
    gdi::DC dc{image};
    gdi::Font font = gdi::CreateFont(QStringLiteral("MS Sans Serif"), 8.25);
    GridFixture f;

    // Measures in the fixture's font as it is at the time of the call, and leaves that font
    // selected in dc.
    int32_t textWidth(const QString& text) {
        dc.SelectObject(font);
        return gdi::GetTextExtentPoint32(dc, text).cx;
    }
};

TEST_F(AutoSizeTest, WidestTextPlusOnePixelInTwips) {
    f.fill({{"Id", lgString}}, {"short", "a rather longer text"});
    EXPECT_TRUE(AutoSizeColumns(f.model, 0, 0, {dc, font, 0, false}).asItWas());
    // The inner 15 is room added in pixels, the outer 15 turns pixels into twips. A text of 100
    // pixels gives (100 + 15) * 15 = 1725.
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), float((textWidth("a rather longer text") + 15) * 15));
}

// The first column's texts start after what sits before them (row check boxes); the other
// columns' do not.
TEST_F(AutoSizeTest, TheFirstColumnMakesRoomForWhatSitsBeforeItsTexts) {
    f.fill({{"Id", lgString}, {"Name", lgString}}, {"a rather longer text"});
    EXPECT_TRUE(f.model.LetCellText(0, 1, QStringLiteral("a rather longer text")).asItWas());
    // The last value, 15, is the room in pixels before the first column's texts. For a text of 100
    // pixels column 0 gets (100 + 15 + 15) * 15 = 1950 and column 1 gets 1725. Sizing column 1 in
    // a call of its own shows that the room goes with the grid's first column and not with the
    // first one of the range.
    EXPECT_TRUE(AutoSizeColumns(f.model, 0, 0, {dc, font, 0, false, 15}).asItWas());
    EXPECT_TRUE(AutoSizeColumns(f.model, 1, 1, {dc, font, 0, false, 15}).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), float((textWidth("a rather longer text") + 15 + 15) * 15));
    EXPECT_FLOAT_EQ(f.model.ColWidth(1), float((textWidth("a rather longer text") + 15) * 15));
}

TEST_F(AutoSizeTest, HeadingCountsWhenWiderAndVeryWideTextsGetThreeHundred) {
    f.fill({{"A much wider heading than any cell", lgString}}, {"x"});
    EXPECT_TRUE(AutoSizeColumns(f.model, 0, 0, {dc, font, 0, false}).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0),
                    float((textWidth("A much wider heading than any cell") + 15) * 15));

    // The cell now far outgrows the heading, but its text counts as 300 pixels, so the width is
    // 315 * 15 = 4725 twips. The second call replaces the width of the first.
    EXPECT_TRUE(f.model.LetCellText(0, 0, QString(200, QLatin1Char('W'))).asItWas());
    EXPECT_TRUE(AutoSizeColumns(f.model, 0, 0, {dc, font, 0, false}).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), float((300 + 15) * 15));
}

// Each cell is measured in its own font: the cell font made plain (a bold grid font does not
// make plain cells bold), bold or italic where the cell says so, or its format's face.
TEST_F(AutoSizeTest, EachCellIsMeasuredInItsOwnFont) {
    const QString text = QStringLiteral("Wide Mouse");
    // The grid font is made bold before the copies below are taken, so a cell measured in the grid
    // font by mistake would come out too wide in the plain case.
    font.weight = gdi::FW_BOLD;
    gdi::Font plain = font;
    plain.weight = gdi::FW_NORMAL;
    struct Case {
        const char* name;
        std::function<void(GridModel&)> style;
        gdi::Font measuredIn;
    };
    gdi::Font bold = plain, italic = plain, courier = plain;
    bold.weight = gdi::FW_BOLD;
    italic.italic = true;
    courier.faceName = QStringLiteral("Courier New");
    const Case cases[] = {
        {"plain", [](GridModel&) {}, plain},
        {"bold", [](GridModel& m) { EXPECT_TRUE(m.LetCellFontBold(1, 0, true).asItWas()); }, bold},
        {"italic", [](GridModel& m) { EXPECT_TRUE(m.LetCellFontItalic(1, 0, true).asItWas()); },
         italic},
        {"face",
         [](GridModel& m) {
             EXPECT_TRUE(m.LetCellFontName(1, 0, QStringLiteral("Courier New")).asItWas());
         },
         courier},
    };
    for (const Case& c : cases) {
        GridFixture g;
        // The styled text stands in row 1 between two short ones, so it alone decides the width,
        // and the style set on cell (1, 0) is the one being measured.
        g.fill({{"A", lgString}}, {"x", text, "y"});
        c.style(g.model);
        EXPECT_TRUE(AutoSizeColumns(g.model, 0, 0, {dc, font, 0, false}).asItWas());
        // The font is selected after the sizing, which works on the same dc and may leave another
        // font in it.
        dc.SelectObject(c.measuredIn);
        const int32_t expected = gdi::GetTextExtentPoint32(dc, text).cx;
        EXPECT_FLOAT_EQ(g.model.ColWidth(0), float((expected + 15) * 15)) << c.name;
    }
}

// Every column sized in one pass over the rows gets the width of its own widest text, as
// measuring each of its cells in the cell's font finds it. Cells that show one value may share
// one string (a recordset gives repeated values one): such a cell is still measured in its own
// font and format. A long list is measured in slices of rows at once, away from the window
// thread where it can: its widths are the same, whichever slice holds a column's widest text
// or its odd cells.
TEST_F(AutoSizeTest, ColumnsSizedTogetherEachFitTheirWidestText) {
    // One column of the big grid. The row numbers refer to the four texts, and oddRow moves them
    // to the end of a longer list. -1 means that the column has no such cell.
    struct Column {
        const char* name;
        QStringList texts;
        QString format = {};
        int boldRow = -1;  // a cell shown in bold
        int faceRow = -1;  // a cell shown in another face
    };
    // Eight wide and eight narrow letters: strings of equal length whose widths differ, so length
    // can't stand in for measuring.
    const QString wide = QStringLiteral("WWWWWWWW");
    const QString narrow = QString::fromLatin1("iiiiiiii");
    // QString copies share one buffer, so listing this variable four times gives four cells with
    // the same string data. Equal literals written out in a list each start as a string of their
    // own.
    const QString place = QString::fromLatin1("Main Block West");
    const QString amount = QString::fromLatin1("1234567.5");
    const Column columns[] = {
        {"the longest text last", {"a", "bb", "ccc", "a much longer text than the rest"}},
        {"wide glyphs against many narrow ones", {wide, QString(24, QLatin1Char('i')), "lll"}},
        {"an empty column", {"", "", "", ""}},
        {"a bold cell", {"Mouse", "Mouse", "Mouse"}, {}, 1},
        {"texts beyond ASCII",
         {QStringLiteral("Gr\u00f6\u00dfe"), QStringLiteral("\u5927\u5b66"), "x"}},
        {"a formatted number", {"1234567.5", "12", "3.25"}, QStringLiteral("#,##0.00")},
        {"a text that repeats", {"Main Block", "Main Block", "Main Block", "Main Block"}},
        {"one string in every cell", {place, place, place, place}},
        {"a shared string, one cell in bold", {place, place, place, place}, {}, 2},
        {"a shared string, one cell in another face", {place, place, place, place}, {}, -1, 1},
        {"shared strings of one length", {narrow, narrow, wide, narrow}},
        {"a shared number formatted", {amount, amount, "7", amount}, QStringLiteral("#,##0.00")},
        {"words whose letters may join", {"Office", "Lift", "Battery Filter", "Lifts"}},
    };
    // A long list's rows before the last four repeat each column's first three texts; the last
    // four hold its four texts and its odd cells.
    for (const int rows : {4, 4000}) {
        SCOPED_TRACE(rows);
        GridFixture g;
        // For 4 rows this changes nothing; for 4000, row 1 becomes 3997. -1 must stay -1, or it
        // would turn into a real row and match in the measuring loop below.
        const auto oddRow = [rows](int row) { return row < 0 ? -1 : rows - 4 + row; };
        // Of 4000 rows, 0 to 3995 cycle through texts 0 to 2 and 3996 to 3999 take texts 0 to 3. A
        // column with only three texts gets an empty cell for the fourth, because value() answers
        // an empty string past the end where an index would not be allowed.
        const auto textAt = [rows](const Column& c, int row) {
            return row < rows - 4 ? c.texts.value(row % 3) : c.texts.value(row - (rows - 4));
        };
        for (const Column& c : columns) {
            ColumnSpec wanted;
            wanted.Caption = QStringLiteral("H");
            wanted.Format = c.format;
            g.model.AddColumn(wanted);
        }
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (const Column& c : columns)
                cells << textAt(c, r);
            g.model.AddRowCells(cells, {});
        }
        // Styles are set per cell, so they have to wait until the rows exist.
        for (int i = 0; i < int(std::size(columns)); ++i)
            if (columns[i].boldRow >= 0) {
                EXPECT_TRUE(g.model.LetCellFontBold(oddRow(columns[i].boldRow), i, true).asItWas());
            }
        const QString otherFace = QStringLiteral("Courier New");
        for (int i = 0; i < int(std::size(columns)); ++i)
            if (columns[i].faceRow >= 0) {
                EXPECT_TRUE(
                    g.model.LetCellFontName(oddRow(columns[i].faceRow), i, otherFace).asItWas());
            }

        EXPECT_TRUE(AutoSizeColumns(g.model, 0, g.model.lastCol(), {dc, font, 0, false}).asItWas());
        // The widths are copied out before the second call, which stores widths again. That lets
        // the two runs be compared.
        std::vector<float> sized;
        sized.reserve(std::size(columns));
        for (int i = 0; i < int(std::size(columns)); ++i)
            sized.push_back(g.model.ColWidth(i));
        // Asked for what it read, it sizes the same and reports each column's texts.
        std::vector<ColumnTextWidths> measured;
        EXPECT_TRUE(AutoSizeColumns(g.model, 0, g.model.lastCol(), {dc, font, 0, false}, &measured)
                        .asItWas());
        // This has to stop the test when it fails, since the loop below indexes measured by
        // column.
        ASSERT_EQ(measured.size(), std::size(columns));

        gdi::Font bold = font;
        bold.weight = gdi::FW_BOLD;
        gdi::Font face = font;
        face.faceName = otherFace;
        for (int i = 0; i < int(std::size(columns)); ++i) {
            const Column& c = columns[i];
            // The expected values come the slow way, one cell after the other with no sharing, no
            // slices and no shortcuts.
            ColumnTextWidths cells;
            for (int r = 0; r < rows; ++r) {
                // What counts is the text as shown: 1234567.5 under #,##0.00 becomes 1,234,567.50,
                // which is longer than the stored value.
                const QString shown = FormatCellText(textAt(c, r), c.format);
                dc.SelectObject(r == oddRow(c.boldRow)   ? bold
                                : r == oddRow(c.faceRow) ? face
                                                         : font);
                cells.widest = std::max(cells.widest, gdi::GetTextExtentPoint32(dc, shown).cx);
                cells.longestWord = std::max(
                    cells.longestWord, gdi::GetTextAndLongestWordExtent(dc, shown).longestWord);
            }
            // The heading counts for the column width but not for the reported text widths. The
            // empty column shows the difference: it is as wide as H needs, while its widest text
            // is reported as 0.
            const int32_t widest = std::max(cells.widest, textWidth(QStringLiteral("H")));
            EXPECT_FLOAT_EQ(sized[size_t(i)], float((widest + 15) * 15)) << c.name;
            EXPECT_FLOAT_EQ(g.model.ColWidth(i), sized[size_t(i)]) << c.name;
            EXPECT_EQ(measured[size_t(i)].widest, cells.widest) << c.name;
            EXPECT_EQ(measured[size_t(i)].longestWord, cells.longestWord) << c.name;
        }
    }
}

TEST_F(AutoSizeTest, WithoutRowsWidthsStay) {
    f.fill({{"Id", lgString}}, {});
    widths(f.model, {1234});
    // The vector starts with the wrong size and with stale sevens. The call has to cut it to one
    // entry per column asked for and clear it, even though there is nothing to measure.
    std::vector<ColumnTextWidths> measured(3, {7, 7});
    EXPECT_TRUE(AutoSizeColumns(f.model, 0, 0, {dc, font, 0, false}, &measured).asItWas());
    // Without rows the heading is not measured either, so the old width stands.
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1234);
    ASSERT_EQ(measured.size(), 1u);  // nothing read
    EXPECT_EQ(measured[0].widest, 0);
    EXPECT_EQ(measured[0].longestWord, 0);
}

class LayoutStoreTest : public ::testing::Test {
  protected:
    // The directory and the store in it are deleted with the fixture, so each test begins without
    // saved layouts.
    QTemporaryDir dir;
    GridFixture f;
    int orderChanges = 0;
    // Stands in for the grid's order-changed notice. It counts the calls and answers that the host
    // left everything as it was, so the caller can carry on.
    std::function<ax::AfterHost()> changed = [this] {
        ++orderChanges;
        return ax::AfterHost::AsItWas;
    };

    void SetUp() override {
        setLayoutStorePath(dir.filePath(QStringLiteral("layouts.ini")));
        f.fill({{"a", lgString}, {"b", lgString}, {"c", lgString}}, {"1\t2\t3"});
    }
    // The path is kept outside the fixture, so without this it would go on pointing into a
    // directory that is about to be deleted.
    void TearDown() override { setLayoutStorePath({}); }
};

TEST_F(LayoutStoreTest, WidthsAndOrderRoundTrip) {
    widths(f.model, {1000, 2000.5f, 3000});
    ASSERT_TRUE(f.model.setColumnOrder({2, 0, 1}));
    ColWidthsSave(f.model, "Assets");
    ColOrderSave(f.model, "Assets");

    // Widths and order are changed after saving, so only values really read from the store can
    // pass the checks. The half twip in 2000.5 must survive as well.
    widths(f.model, {1, 1, 1});
    ASSERT_TRUE(f.model.setColumnOrder({0, 1, 2}));
    EXPECT_TRUE(ColWidthsLoad(f.model, "Assets").asItWas());
    EXPECT_TRUE(ColOrderLoad(f.model, "Assets", changed).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(1), 2000.5f);
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{2, 0, 1}));
    // setColumnOrder on the model does not call the callback, so the one call counted here comes
    // from the load.
    EXPECT_EQ(orderChanges, 1);
}

TEST_F(LayoutStoreTest, StoredWidthsNoScreenCouldShowAreIgnored) {
    struct Case {
        const char* stored;
        float width;  // of column 1 afterwards
    };
    const Case cases[] = {
        {"99999999999999999999", 2000},
        {"-500", 2000},
        {"600000", 2000},  // 40000 pixels
        {"5E+11", 2000},   // as a width too wide for any screen is saved
        {"1E+04", 10000},
        {"1500", 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        widths(f.model, {1000, 2000, 3000});
        // Saving first gives a complete section, in which only the entry of column 1 is then
        // replaced. Column 0 must still load, as one bad entry does not spoil the others.
        ColWidthsSave(f.model, "Assets");
        QSettings store(layoutStorePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Assets/W1"), QString::fromLatin1(c.stored));
        // QSettings may hold changes back in memory, so they are written out before the load reads
        // the file.
        store.sync();
        EXPECT_TRUE(ColWidthsLoad(f.model, "Assets").asItWas());
        EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1000);
        EXPECT_FLOAT_EQ(f.model.ColWidth(1), c.width);
        // The pixel width has to follow the stored twips, rounded: 1500 gives 100 and 10000 gives
        // 667.
        EXPECT_EQ(f.model.column(1).WidthPixels, std::lround(c.width / 15));
    }
}

TEST_F(LayoutStoreTest, ACorruptedOrIncompleteOrderIsIgnored) {
    // The order saved is 0, 1, 2, one key per position. Writing 0 at position 1 makes it 0, 0, 2,
    // with column 1 missing.
    ColOrderSave(f.model, "Assets");
    QSettings store(layoutStorePath(), QSettings::IniFormat);
    store.setValue(QStringLiteral("Assets/1"), QStringLiteral("0"));  // column 0 twice
    store.sync();
    // The model gets an order unlike the stored one, so a load that applied even part of the bad
    // entry would show.
    ASSERT_TRUE(f.model.setColumnOrder({1, 2, 0}));
    EXPECT_TRUE(ColOrderLoad(f.model, "Assets", changed).asItWas());
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{1, 2, 0}));
    // 7 is no column of a grid that has three, so the whole order is dropped again.
    store.setValue(QStringLiteral("Assets/1"), QStringLiteral("7"));
    store.sync();
    EXPECT_TRUE(ColOrderLoad(f.model, "Assets", changed).asItWas());
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{1, 2, 0}));
    // An order that is turned down must not be reported as a change.
    EXPECT_EQ(orderChanges, 0);

    f.model.AddColumn({});  // saved for three columns, now four
    EXPECT_TRUE(ColOrderLoad(f.model, "Assets", changed).asItWas());
    EXPECT_EQ(orderChanges, 0);
}

TEST_F(LayoutStoreTest, GridNamesCannotReachOtherSections) {
    // QSettings reads a slash in a key as a step into a group, so a grid name has to lose its
    // separators before it becomes a section name.
    EXPECT_EQ(layoutSectionName("a/b\\c"), QStringLiteral("a_b_c"));
    EXPECT_EQ(layoutSectionName(""), QStringLiteral("_"));
    ColWidthsSave(f.model, "../Other/Grid");
    QSettings store(layoutStorePath(), QSettings::IniFormat);
    // The whole name ends up as one top-level group, and its parts open no groups of their own.
    EXPECT_TRUE(store.childGroups().contains(QStringLiteral(".._Other_Grid")));
}

TEST_F(LayoutStoreTest, OrderMembersNeedColumns) {
    GridFixture empty;
    // Without columns there is no order to save, load or restore. All three raise an error to the
    // caller, unlike a bad stored order, which is passed over quietly.
    EXPECT_THROW(ColOrderSave(empty.model, "X"), rt::RuntimeError);
    EXPECT_THROW(static_cast<void>(ColOrderLoad(empty.model, "X", changed)), rt::RuntimeError);
    EXPECT_THROW(static_cast<void>(ColOrderRestore(empty.model, 0, changed)), rt::RuntimeError);
}

TEST_F(LayoutStoreTest, RestoreGoesBackToCreationOrder) {
    ASSERT_TRUE(f.model.setColumnOrder({2, 1, 0}));
    // The restore needs nothing saved beforehand: this test never writes an order. It reports the
    // change through the callback once, as a successful load does.
    EXPECT_TRUE(ColOrderRestore(f.model, 0, changed).asItWas());
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(orderChanges, 1);
}

}  // namespace
}  // namespace grid
