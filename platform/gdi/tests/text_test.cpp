// DrawText placement, measuring, line breaking, ellipses and prefixes; fonts.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <functional>
#include <optional>
#include <string>

#include "gdi/line_breaks.h"
#include "gdi/text.h"
#include "testsupport/image_probe.h"

using namespace gdi;
using testsupport::kRed;
using testsupport::kWhite;

namespace {

// Checks text measuring against Qt's own shaping, and text drawing by the pixels it leaves. The
// measuring tests go through forEachFont, which runs one comparison over many fonts and texts. The
// drawing tests find ink as the bounds of non-white pixels, or draw two variants of a text and
// take the pixels that differ as the underline. This fixture gives the placement tests a white 240
// × 80 image with a Tahoma 10 font selected; a test that draws more than once has to clear the
// image in between.
class TextTest : public ::testing::Test {
  protected:
    QImage image = testsupport::blankImage(240, 80, kWhite);
    // Declared after the image because members are built in order of declaration and destroyed in
    // reverse, so the DC does not outlive the surface it draws on.
    DC dc{image};
    void SetUp() override { dc.SelectObject(CreateFont(QStringLiteral("Tahoma"), 10)); }
    int width(const QString& s) const { return GetTextExtentPoint32(dc, s).cx; }
    int lineHeight() const { return GetTextMetrics(dc).tmHeight; }
    // The box a line occupies, shown by the background colour behind it.
    QRect lineBox(const QString& text, RECT rect, uint32_t format) {
        image.fill(Qt::white);
        // An opaque background fills the line's whole box in red, so the bounds show the measured
        // box and not just the glyphs' ink.
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(kRed);
        DrawText(dc, text, rect, format);
        return testsupport::boundsOfOther(image, kWhite);
    }
};

TEST(Fonts, FacesResolveToTheInstalledFreeFonts) {
    EXPECT_EQ(resolveFamily(QStringLiteral("Calibri")), QStringLiteral("Carlito"));
    EXPECT_EQ(resolveFamily(QStringLiteral("Tahoma")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(resolveFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("DejaVu Sans"));
    // A face that is not known falls back to the same family as Tahoma.
    EXPECT_EQ(resolveFamily(QStringLiteral("No Such Face")), QStringLiteral("DejaVu Sans"));
    // QFontInfo tells which font Qt really matched, so this fails when Carlito is not installed,
    // even if the name is mapped correctly.
    EXPECT_EQ(QFontInfo(toQFont(CreateFont(QStringLiteral("Calibri"), 12))).family(),
              QStringLiteral("Carlito"));
    EXPECT_EQ(QFontInfo(toQFont(CreateFont(QStringLiteral("Tahoma"), 8))).family(),
              QStringLiteral("DejaVu Sans"));
}

TEST(Fonts, PointSizesBecomeNinetySixDpiCharacterHeights) {
    // The height is points × 96 / 72, rounded and negated: 8 points are 10.67, giving -11, and
    // 8.25 are exactly 11. In GDI a negative height means the character height without internal
    // leading.
    EXPECT_EQ(heightFromPoints(8), -11);
    EXPECT_EQ(heightFromPoints(8.25), -11);
    EXPECT_EQ(heightFromPoints(9), -12);
    EXPECT_EQ(heightFromPoints(12), -16);
    // Qt takes the size as a positive number of pixels, so the sign is dropped on the way.
    EXPECT_EQ(toQFont(CreateFont(QStringLiteral("Calibri"), 12)).pixelSize(), 16);
}

// Measured widths are the shaped widths Qt draws with, in every face, size and style in use:
// every pair of printable characters, words the faces join letters in, and sentences of them.
// Texts that summing characters' widths must measure as shaping does: every pair of printable
// characters, letters that join, blanks of every kind, characters that need shaping.
QStringList measuredTexts() {
    QStringList texts;
    // From space to tilde there are 95 characters, which makes 9025 ordered pairs; a kerned or
    // joined pair shows up here.
    for (char16_t a = u' '; a <= u'~'; ++a)
        for (char16_t b = u' '; b <= u'~'; ++b)
            texts << QString(QChar(a)) + QChar(b);
    // Besides joining letters these hold tabs, lone and paired line ends, leading and trailing
    // blanks, a combining accent and an empty text.
    texts << QStringLiteral("Office staff") << QStringLiteral("fjord") << QStringLiteral("Fifth")
          << QStringLiteral("little") << QStringLiteral("Settings") << QStringLiteral("caf\u00e9")
          << QStringLiteral("tab\there") << QStringLiteral("x\u0301")
          << QStringLiteral("Inspect the lift's fire fittings after the staff left")
          << QStringLiteral("  two  blanks,   three   ") << QStringLiteral("ff fi fl ft tt ti")
          << QStringLiteral("13/12/2026 08:00:00 Office (Staff) #42")
          << QStringLiteral("Mr Okafor Chen | +254716600042\r\nMrs Quist Moses | +254750200126")
          << QStringLiteral("Ms Fofana Kofi | +254755301525\nMr Banda Esther | +254747002876")
          << QStringLiteral("staff\nfitting\r\n\nlift") << QStringLiteral("\n\r")
          << QStringLiteral("of\nfice") << QStringLiteral("  ") << QString()
          << QStringLiteral("\tlead and trail\n") << QStringLiteral("na\u00efve fitting staff")
          << QStringLiteral("HVAC-AHU-01/ROOF-fitting") << QStringLiteral("staff/lift-off (tt) fit")
          << QStringLiteral("2026 08:00 ( left ; fifth");
    return texts;
}

// Each text measured in every face, size and style the program uses; at most three failures
// of a font are told.
// Whether the face has a glyph of its own for every character of the text (Carlito lacks most
// combining marks: their clusters are drawn in the stand-in face, tested with CombiningMarks
// below).
bool coversAll(const QFontMetrics& face, const QString& text) {
    // Goes by whole code points, so a character beyond 16 bits counts once. Control characters
    // such as tabs and line ends are let through, as a face need not have a glyph for them.
    for (const uint c : text.toUcs4())
        if (!face.inFontUcs4(c) && QChar::category(char32_t(c)) != QChar::Other_Control &&
            c >= u' ')
            return false;
    return true;
}

// Calls wrongIn for the texts the face covers, in 60 fonts: 3 faces × 5 sizes × bold or not ×
// italic or not. The callback returns nothing when the measure is right and an explanation when it
// is wrong. A text with a character the face lacks is skipped, not failed.
void forEachFont(const std::function<std::optional<std::string>(const DC&, const QFontMetrics&,
                                                                const QString&)>& wrongIn) {
    const QStringList texts = measuredTexts();
    QImage scratch(1, 1, QImage::Format_ARGB32);
    DC dc(scratch);
    for (const char* face : {"MS Sans Serif", "Calibri", "Courier New"})
        for (const double points : {6.0, 8.25, 10.0, 12.0, 20.0})
            for (const bool bold : {false, true})
                for (const bool italic : {false, true}) {
                    const Font font = CreateFont(QString::fromLatin1(face), points, bold, italic);
                    dc.SelectObject(font);
                    // These metrics keep Qt's usual font merging, so they describe the text as it
                    // is drawn.
                    const QFontMetrics shaped(toQFont(font));
                    QFont own = toQFont(font);
                    // Without this, Qt may answer for a glyph borrowed from another font, and
                    // coversAll would accept characters the face itself lacks.
                    own.setStyleStrategy(
                        QFont::StyleStrategy(own.styleStrategy() | QFont::NoFontMerging));
                    const QFontMetrics ownGlyphs(own);
                    // Counted afresh for each font, so one bad font cannot use up the messages of
                    // the next.
                    int wrong = 0;
                    for (const QString& text : texts)
                        if (const std::optional<std::string> why = coversAll(ownGlyphs, text)
                                                                       ? wrongIn(dc, shaped, text)
                                                                       : std::nullopt;
                            why && ++wrong <= 3)
                            ADD_FAILURE() << face << " " << points << (bold ? " bold" : "")
                                          << (italic ? " italic" : "") << ": \""
                                          << text.toStdString() << "\": " << *why;
                }
}

// Turns a comparison into the answer forEachFont expects: nothing if right, else both widths, as
// in "41 instead of 40".
std::optional<std::string> unless(bool right, int measured, int shaped) {
    if (right) return std::nullopt;
    return std::to_string(measured) + " instead of " + std::to_string(shaped);
}

TEST(Fonts, MeasuredWidthsAreTheShapedWidths) {
    forEachFont([](const DC& dc, const QFontMetrics& shaped, const QString& text) {
        const int measured = GetTextExtentPoint32(dc, text).cx;
        return unless(measured == shaped.horizontalAdvance(text), measured,
                      shaped.horizontalAdvance(text));
    });
}

// The widest of a text's parts between the places a line may end, each without its blanks and
// shaped alone.
int longestShapedWord(const QFontMetrics& shaped, const QString& text) {
    int longest = 0;
    LineBreaks breaks(text);
    qsizetype start = 0;
    // next gives the end of the following part, and a value that is not above 0 ends the walk. The
    // parts join without gaps, since each start is the previous end.
    for (qsizetype end = breaks.next(); end > 0; start = end, end = breaks.next())
        longest = std::max(
            longest,
            shaped.horizontalAdvance(
                withoutTrailingBlanks(QStringView(text).sliced(start, end - start)).toString()));
    return longest;
}

TEST(Fonts, ATextAndItsLongestWordAreMeasuredAsShapedAlone) {
    forEachFont([](const DC& dc, const QFontMetrics& shaped, const QString& text) {
        const TextWordsExtent extent = GetTextAndLongestWordExtent(dc, text);
        // The whole width is compared first, so when both are wrong the message gives the whole
        // width, not the word's.
        if (extent.whole != shaped.horizontalAdvance(text))
            return unless(false, extent.whole, shaped.horizontalAdvance(text));
        return unless(extent.longestWord == longestShapedWord(shaped, text), extent.longestWord,
                      longestShapedWord(shaped, text));
    });
}

// Summed from the advances alone (as another thread may), with the words whose letters may
// join shaped as the window thread shapes them: the same widths, or none where the whole text
// needs shaping.
TEST(Fonts, PlainAdvancesGiveTheShapedWidthsOrNone) {
    forEachFont([](const DC& dc, const QFontMetrics& shaped, const QString& text) {
        const PlainAdvances advances = GetPlainAdvances(dc);
        // Shaped here, as the window thread shapes them.
        const auto shapedHere = [&dc](QStringView word) -> std::optional<int> {
            // Stands in for the window thread: it shapes the word with the font selected in the
            // same DC the advances were taken from.
            return GetTextExtentPoint32(dc, word).cx;
        };
        const std::optional<PlainWidths> plain = advances.widths(text, shapedHere);
        // Having no answer is allowed here; the checks after the loop fix which texts must and
        // must not have one. The type is written out because a lambda's returns have to agree, and
        // unless returns this type.
        if (!plain) return std::optional<std::string>();
        if (plain->whole != shaped.horizontalAdvance(text))
            return unless(false, plain->whole, shaped.horizontalAdvance(text));
        return unless(plain->longestWord == longestShapedWord(shaped, text), plain->longestWord,
                      longestShapedWord(shaped, text));
    });
    QImage image(8, 8, QImage::Format_RGB32);
    DC dc(image);
    dc.SelectObject(CreateFont(QStringLiteral("Calibri"), 12));
    const PlainAdvances advances = GetPlainAdvances(dc);
    // A callback that knows no widths, so a text gets an answer only when it can be summed without
    // shaping any word.
    const auto unknown = [](QStringView) { return std::optional<int>(); };
    // Office and Lift contain letters that may join, and the other two an accented letter and a
    // tab; without help from the callback none of them may be given a width.
    for (const char16_t* shapedOnly : {u"Office", u"Lift 3", u"Caf\u00e9", u"a\tb"})
        EXPECT_FALSE(advances.widths(shapedOnly, unknown).has_value())
            << QString::fromUtf16(shapedOnly).toStdString();
    // Digits, punctuation, blanks and letters that do not join are summed from the advances, and
    // an empty text still has a width.
    for (const char16_t* summed : {u"Main Block 12", u"2026-03-04 07:00:00", u""})
        EXPECT_TRUE(advances.widths(summed, unknown).has_value())
            << QString::fromUtf16(summed).toStdString();
    // A word that may join is as wide as the window thread's measure says.
    const auto known = [](QStringView word) {
        // 1000 is far from the real width of the word, so the sum below proves that the callback's
        // answer was used. Asking for any other word would add 0 and spoil the total.
        return std::optional<int>(word == u"Lift" ? 1000 : 0);
    };
    EXPECT_EQ(advances.widths(u"Lift 3", known)->whole, 1000 + GetTextExtentPoint32(dc, u" 3").cx);
}

TEST_F(TextTest, DrawnTextStaysInsideItsMeasuredExtent) {
    for (const QString& text : {QStringLiteral("Hello World"), QStringLiteral("Wy|gj_")}) {
        for (bool bold : {false, true}) {
            dc.SelectObject(CreateFont(QStringLiteral("Calibri"), 11, bold));
            image.fill(Qt::white);
            dc.SetBkMode(TRANSPARENT);
            TextOut(dc, 10, 10, text);
            const SIZE size = GetTextExtentPoint32(dc, text);
            const QRect ink = testsupport::boundsOfOther(image, kWhite);
            // The extent has to hold the glyphs of both fonts, including the descenders and the
            // bar of the second text.
            EXPECT_TRUE(QRect(10, 10, size.cx, size.cy).contains(ink)) << text.toStdString();
            // Guards the other side: an extent much wider than the text would pass the check
            // above.
            EXPECT_GT(ink.width(), size.cx * 3 / 4);
        }
    }
}

TEST_F(TextTest, GlyphsAreDrawnInTheTextColourOnly) {
    dc.SetTextColor(RGB(0, 0, 255));
    dc.SetBkMode(TRANSPARENT);
    TextOut(dc, 2, 2, QStringLiteral("Antialiasing off"));
    const int ink = testsupport::countPixels(image, image.rect(), RGB(0, 0, 255));
    EXPECT_GT(ink, 50);
    // Blue and white together make up the whole image, so no blended edge pixel can be left. The
    // check before it rules out that nothing was drawn.
    EXPECT_EQ(ink + testsupport::countPixels(image, image.rect(), kWhite),
              image.width() * image.height());
}

TEST_F(TextTest, AlignmentFlagsPlaceTheLine) {
    const QString text = QStringLiteral("Ab");
    // Measured with the fixture's font, so the expected places follow from the font's metrics and
    // not from fixed numbers.
    const int w = width(text), h = lineHeight();
    const RECT r{10, 5, 210, 65};  // 200 × 60
    struct Case {
        uint32_t format;
        int x, y;
    };
    const Case cases[] = {
        {DT_LEFT | DT_SINGLELINE, 10, 5},
        {DT_CENTER | DT_SINGLELINE, (10 + 210 - w) / 2, 5},
        {DT_RIGHT | DT_SINGLELINE, 210 - w, 5},
        {DT_VCENTER | DT_SINGLELINE, 10, (5 + 65 - h) / 2},
        {DT_BOTTOM | DT_RIGHT | DT_SINGLELINE, 210 - w, 65 - h},
        {DT_VCENTER, 10, 5},  // vertical placement needs DT_SINGLELINE
        {DT_BOTTOM | DT_CENTER, (10 + 210 - w) / 2, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineBox(text, r, c.format), QRect(c.x, c.y, w, h)) << c.format;
}

TEST_F(TextTest, ReturnsTheTextHeightOrTheDistanceToItsBottom) {
    RECT r{0, 10, 100, 50};
    const int h = lineHeight();
    EXPECT_EQ(DrawText(dc, u"one\r\ntwo", r, 0), 2 * h);
    // The result is the line's bottom measured from the rectangle's top. With a line height of 16
    // the line starts at (10 + 50 - 16) / 2 = 22 and ends at 38, which gives 28.
    EXPECT_EQ(DrawText(dc, u"one", r, DT_SINGLELINE | DT_VCENTER), (10 + 50 - h) / 2 + h - 10);
    // At the bottom the result is the rectangle's own height, 50 - 10, whatever the font.
    EXPECT_EQ(DrawText(dc, u"one", r, DT_SINGLELINE | DT_BOTTOM), 40);
}

TEST_F(TextTest, CalcRectMeasuresWithoutDrawing) {
    const int h = lineHeight();
    struct Case {
        QString text;
        int room;  // the rectangle's width
        uint32_t format;
        int width, height;
    };
    const int wTwo = width(QStringLiteral("one two"));
    // A pair of carriage return and line feed is one break, and either alone is one too, so the
    // second text has four lines. On a single line the breaks vanish without taking any width.
    // With one pixel less than "one two" needs, the three words go on three lines, and the widest
    // line sets the width.
    const Case cases[] = {
        {QStringLiteral("one two three"), 500, DT_SINGLELINE,
         width(QStringLiteral("one two three")), h},
        {QStringLiteral("a\r\nbb\nccc\rd"), 500, 0, width(QStringLiteral("ccc")), 4 * h},
        {QStringLiteral("a\r\nbb"), 500, DT_SINGLELINE, width(QStringLiteral("abb")), h},
        {QStringLiteral("one two three"), wTwo + 1, DT_WORDBREAK, wTwo, 2 * h},
        {QStringLiteral("one two three"), wTwo - 1, DT_WORDBREAK, width(QStringLiteral("three")),
         3 * h},
        {QStringLiteral("&File"), 500, DT_SINGLELINE, width(QStringLiteral("File")), h},
        {QStringLiteral("A&&B"), 500, DT_SINGLELINE, width(QStringLiteral("A&B")), h},
        {QStringLiteral("&File"), 500, DT_SINGLELINE | DT_NOPREFIX, width(QStringLiteral("&File")),
         h},
        {QString(), 500, 0, 0, h},
    };
    for (const Case& c : cases) {
        // The rectangle starts just 2 high, so the expected bottom can come only from the call,
        // which keeps the left and top edges.
        RECT r{5, 7, 5 + c.room, 9};
        DrawText(dc, c.text, r, c.format | DT_CALCRECT);
        EXPECT_EQ(r, (RECT{5, 7, 5 + c.width, 7 + c.height})) << c.text.toStdString();
    }
    // Nothing has cleared the image since the fixture made it, so this covers the cases above
    // together.
    EXPECT_EQ(testsupport::boundsOfOther(image, kWhite), QRect());
}

TEST_F(TextTest, EllipsisCutsAtAWordOrAtACharacter) {
    const QString text = QStringLiteral("alpha beta gamma");
    // Two pixels to spare fit "alpha beta..." but not the start of the next word.
    const int room = width(QStringLiteral("alpha beta...")) + 2;
    struct Case {
        uint32_t format;
        int right;
        QString shown;
    };
    // A word ellipsis normally cuts after a whole word, yet with room for just "alp..." it has to
    // cut inside the first one. An end ellipsis cuts at a character even where a word boundary was
    // available.
    const Case cases[] = {
        {DT_SINGLELINE | DT_WORD_ELLIPSIS, 10 + room, QStringLiteral("alpha beta...")},
        {DT_SINGLELINE | DT_WORD_ELLIPSIS, 500, text},
        {DT_SINGLELINE | DT_WORD_ELLIPSIS, 10 + width(QStringLiteral("alp...")),
         QStringLiteral("alp...")},
        {DT_SINGLELINE | DT_END_ELLIPSIS, 10 + width(QStringLiteral("alpha beta ga...")),
         QStringLiteral("alpha beta ga...")},
    };
    for (const Case& c : cases) {
        RECT r{10, 0, c.right, 20};
        QString shown;
        // The last argument receives the text as it was really shown, dots included.
        DrawText(dc, text, r, c.format, &shown);
        EXPECT_EQ(shown, c.shown) << c.right;
        EXPECT_LE(width(shown), c.right - 10);
    }
}

TEST_F(TextTest, WrappedLinesEachGetTheirOwnEllipsis) {
    // Wide enough for "short" and a pixel more, so the second word goes on its own line and is
    // still too long for it.
    RECT r{0, 0, width(QStringLiteral("short")) + 1, 60};
    QString shown;
    DrawText(dc, u"short enormouslylongword", r, DT_WORDBREAK | DT_WORD_ELLIPSIS, &shown);
    const QStringList lines = shown.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("short"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("...")));
    // The left edge is 0, so the right edge is also the room a line has.
    EXPECT_LE(width(lines[1]), r.right);
}

TEST_F(TextTest, PrefixUnderlinesTheNextCharacterOnly) {
    auto draw = [&](const QString& text, uint32_t format) {
        // Both variants have to start from a white image, or ink of the one before would count as
        // a difference.
        image.fill(Qt::white);
        RECT r{10, 10, 200, 40};
        DrawText(dc, text, r, format | DT_SINGLELINE);
        return image.copy();
    };
    const QImage plain = draw(QStringLiteral("File"), 0);
    const QImage prefixed = draw(QStringLiteral("&File"), 0);
    const TEXTMETRIC tm = GetTextMetrics(dc);
    // The same glyphs, plus an underline below the baseline under "F" only.
    QRect changed;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != prefixed.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    // The baseline is tmAscent below the line's top at 10, so this is the first row beneath it.
    EXPECT_GE(changed.top(), 10 + tm.tmAscent);
    EXPECT_GE(changed.left(), 10);
    // Limits the line to the letter after the ampersand; the rest of the word must not be
    // underlined.
    EXPECT_LE(changed.right(), 10 + width(QStringLiteral("F")) - 1);
    // Two equal calls have to give equal pictures, or the difference found in the next check would
    // prove nothing.
    EXPECT_EQ(draw(QStringLiteral("&File"), DT_NOPREFIX),
              draw(QStringLiteral("&File"), DT_NOPREFIX));
    EXPECT_NE(draw(QStringLiteral("&File"), DT_NOPREFIX), plain);
}

// The access-key underline lies below the letter with an empty row between, in every face and
// size the program draws it in: "F" must not read "E".
TEST(AccessKeyUnderline, LeavesARowBetweenItAndTheLetter) {
    for (const char* face : {"MS Sans Serif", "Tahoma", "Calibri"})
        for (const double points : {8.0, 8.25, 9.0, 10.0, 11.0, 12.0, 14.0, 16.0, 20.0})
            for (const bool bold : {false, true}) {
                QImage image = testsupport::blankImage(120, 60, kWhite);
                DC dc(image);
                dc.SelectObject(CreateFont(QString::fromLatin1(face), points, bold));
                dc.SetBkMode(TRANSPARENT);
                const auto draw = [&](const QString& text) {
                    image.fill(Qt::white);
                    RECT r{4, 4, 116, 56};
                    DrawText(dc, text, r, DT_SINGLELINE);
                    return image.copy();
                };
                const QImage plain = draw(QStringLiteral("F"));
                // The ampersand takes no room, so the letter falls on the same pixels in both
                // pictures and the difference is the underline alone.
                const QImage marked = draw(QStringLiteral("&F"));
                const QRect letter = testsupport::boundsOfOther(plain, kWhite);
                QRect underline;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (plain.pixel(x, y) != marked.pixel(x, y)) underline |= QRect(x, y, 1, 1);
                const std::string what =
                    std::string(face) + " " + std::to_string(points) + (bold ? " bold" : "");
                // Stops here because the bounds of an empty rectangle would make the checks below
                // meaningless.
                ASSERT_FALSE(underline.isEmpty()) << what;
                // If the letter ends in row 20, row 21 has to stay empty and the line may begin at
                // 22.
                EXPECT_GE(underline.top(), letter.bottom() + 2) << what;
                // The text starts at row 4, so the underline has to end within the line's own
                // height and cannot run into a line below.
                EXPECT_LT(underline.bottom(), 4 + GetTextMetrics(dc).tmHeight) << what;
            }
}

// A letter with combining marks ("ọ̀": o, dot below, grave) is one cluster: drawn with its
// marks on it, in the stand-in face when the face lacks a mark (Carlito), and measured as that
// letter alone, never with a missing-glyph box beside it; composed or decomposed.
TEST(CombiningMarks, SitOnTheirLetterWithoutABox) {
    // Its accented letters are single code points, so they need no combining marks; the cluster
    // under test follows at the end.
    const QString head = QStringLiteral("Ad\u00e9b\u00e1y");
    for (const char* face : {"Calibri", "MS Sans Serif", "Tahoma"})
        for (const bool bold : {false, true})
            for (const QString& cluster :
                 {QStringLiteral("\u1ecd\u0300"), QStringLiteral("o\u0323\u0300")}) {
                QImage image = testsupport::blankImage(160, 40, kWhite);
                DC dc(image);
                dc.SetBkMode(TRANSPARENT);
                const std::string what = std::string(face) + (bold ? " bold" : "");
                // The letter's width in the stand-in face, the face every other face falls
                // back to.
                dc.SelectObject(CreateFont(QStringLiteral("MS Sans Serif"), 11, bold));
                // Measured before the tested face is selected, because a cluster may take its
                // width from either face depending on which one draws it.
                const int standIn = GetTextExtentPoint32(dc, QStringLiteral("\u1ecd")).cx;
                dc.SelectObject(CreateFont(QString::fromLatin1(face), 11, bold));
                const int own = GetTextExtentPoint32(dc, QStringLiteral("\u1ecd")).cx;
                const int letter = GetTextExtentPoint32(dc, cluster).cx;
                // The width has to be that of the dotted letter alone: a mark with an advance of
                // its own, or a box in its place, would make it wider.
                EXPECT_TRUE(letter == own || letter == standIn) << what << ": " << letter;
                const int whole = GetTextExtentPoint32(dc, head + cluster).cx;
                const int before = GetTextExtentPoint32(dc, head).cx;
                // Holds only if the cluster is not shaped into the text before it, and it makes 4
                // + before the cluster's left edge further down.
                EXPECT_EQ(whole, before + letter) << what;
                EXPECT_EQ(GetTextAndLongestWordExtent(dc, head + cluster).whole, whole) << what;
                TextOut(dc, 4, 4, QStringLiteral("x"));
                // An "x" drawn at the same height shows where small letters begin, so the image
                // has to be cleared again after this.
                const int xHeightTop = testsupport::boundsOfOther(image, kWhite).top();
                image.fill(Qt::white);
                TextOut(dc, 4, 4, head + cluster);
                // Nothing beside the letter, and the grave above its x-height.
                EXPECT_LE(testsupport::boundsOfOther(image, kWhite).right(), 4 + whole) << what;
                // Cuts out the strip over the cluster, from the top of the image to just above the
                // x-height. The letter and its dot below do not reach that far up, so ink found
                // here is the grave.
                const QRect mark = testsupport::boundsOfOther(
                    image.copy(4 + before, 0, letter, xHeightTop - 1), kWhite);
                EXPECT_FALSE(mark.isEmpty()) << what;
            }
}

TEST_F(TextTest, TextIsClippedToItsRectangleUnlessNoClip) {
    // With an opaque background the filled box would be part of the bounds, and the checks are
    // about glyphs.
    dc.SetBkMode(TRANSPARENT);
    RECT r{10, 10, 30, 40};
    DrawText(dc, u"A long line of text", r, DT_SINGLELINE);
    // The rectangle's right and bottom edges are exclusive: 10 to 30 and 10 to 40 make 20 × 30
    // pixels.
    EXPECT_TRUE(QRect(10, 10, 20, 30).contains(testsupport::boundsOfOther(image, kWhite)));
    image.fill(Qt::white);
    DrawText(dc, u"A long line of text", r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(testsupport::boundsOfOther(image, kWhite).right(), 30);
}

// Glyphs cover whole pixels, each in the text colour exactly and nothing else touched: the
// pixels of the glyph picture Qt draws without antialiasing at the line's place, inside the
// rectangle and the clip, on every kind of surface the device context takes.
TEST(TextPixels, AreTheGlyphPictureInTheTextColourInsideRectangleAndClip) {
    const COLORREF blue = RGB(0, 0, 255);
    const Font fonts[] = {CreateFont(QStringLiteral("Tahoma"), 10),
                          CreateFont(QStringLiteral("Calibri"), 11, true),
                          CreateFont(QStringLiteral("Tahoma"), 9, false, true, true)};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_ARGB32};
    // Two pieces with a gap from column 60 to 69, the second covering just rows 10 to 23. Clipping
    // to the bounding box would ink pixels in the gap and fail.
    const QRegion clip = QRegion(0, 0, 60, 40) + QRegion(70, 10, 100, 14);
    for (const Font& font : fonts) {
        for (const QImage::Format format : formats) {
            for (const bool clipped : {false, true}) {
                QImage image(200, 40, format);
                // A known zero in the colour channels lets any pixel touched without ink be found.
                image.fill(Qt::transparent);
                DC dc(image);
                dc.SelectObject(font);
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextColor(blue);
                if (clipped) dc.setClip(clip);
                const QString text = QStringLiteral("Wagtail jumps, Quay fig 0123");
                RECT rect{4, 3, 190, 37};
                DrawText(dc, text, rect, DT_SINGLELINE | DT_NOPREFIX);

                // The reference picture: Qt draws the same text at the same place on a clear
                // surface, and just its alpha is used below.
                QImage glyphs(image.size(), QImage::Format_ARGB32_Premultiplied);
                glyphs.fill(Qt::transparent);
                {
                    // The braces end the painter before the glyph pixels are read.
                    QPainter painter(&glyphs);
                    painter.setRenderHint(QPainter::TextAntialiasing, false);
                    painter.setFont(toQFont(font));
                    painter.setPen(Qt::black);
                    // Qt places text by its baseline, DrawText by the line's top, hence the ascent
                    // added to 3.
                    painter.drawText(QPoint(4, 3 + GetTextMetrics(dc).tmAscent), text);
                }
                const int width = GetTextExtentPoint32(dc, text).cx;
                // Ink may lie only within the measured line and the rectangle, which is 190 - 4 =
                // 186 wide and 37 - 3 = 34 high.
                const QRect line =
                    QRect(4, 3, width, GetTextMetrics(dc).tmHeight) & QRect(4, 3, 186, 34);
                int wrong = 0, inked = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const bool inside =
                            line.contains(x, y) && (!clipped || clip.contains(QPoint(x, y)));
                        // Counts a pixel as ink from half coverage on.
                        const bool ink = inside && qAlpha(glyphs.pixel(x, y)) >= 128;
                        const QRgb want = ink ? 0xFF0000FF : 0x00000000;
                        // A 32-bit RGB image reports its unused top byte as 0xFF, so it is masked
                        // off where no ink is expected. Inked pixels are compared whole, and the
                        // two alpha formats have to stay fully transparent elsewhere.
                        const QRgb got = format == QImage::Format_RGB32 && !ink
                                             ? image.pixel(x, y) & 0x00FFFFFF
                                             : image.pixel(x, y);
                        inked += ink;
                        wrong += got != want;
                    }
                }
                // Mismatches are counted and told once for each combination of font, format and
                // clip, not pixel by pixel.
                EXPECT_EQ(wrong, 0) << font.faceName.toStdString() << " format " << format
                                    << (clipped ? " clipped" : "");
                // Keeps the comparison from passing on two empty pictures.
                EXPECT_GT(inked, 50);
            }
        }
    }
}

}  // namespace
