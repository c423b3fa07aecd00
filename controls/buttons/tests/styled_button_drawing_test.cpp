/*
 * Checks what a StyledButton really paints and which region it gives its window, by reading pixels
 * from its back buffer and points from its region. Buttons are created on a ButtonHost, brought
 * into a state with setters or simulated input, and probed at fixed coordinates. The ring colours,
 * window regions and off-screen resizing are table-driven, while single tests cover captions,
 * pictures and unusual sizes. The last test paints the looks, states and shapes onto one image and
 * compares the cells with each other. Probed colours are COLORREF values, with blue in the high
 * byte.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <map>
#include <tuple>

#include "button_host.h"
#include "buttons/button_colors.h"
#include "buttons/button_enums.h"
#include "testsupport/case_name.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"
#include "window/region.h"

using namespace buttons;
using buttons::testing::ButtonHost;
using testsupport::pixelAt;

namespace {

// Draws a dark blue ellipse on magenta, which the button treats as the transparent colour. The
// ellipse keeps 2 pixels away from the border, so all four corners are transparent.
gdi::Picture keyedBitmap(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(QRect(0, 0, w, h).adjusted(2, 2, -2, -2));
    // The painter has to finish before the image it draws on is handed over.
    p.end();
    return gdi::Picture::fromImage(image);
}

}  // namespace

TEST(StyledButtonDrawing, XPFaceRunsFromTheLightenedBackColourAtTheBottom) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 120, 36});
    // An empty caption keeps text out of column 60, where the gradient is sampled.
    b->setCaption(QString());
    b->setButtonStyle(sb_XP);
    b->setGradientColor(0xFFFFFF);
    b->setGradientMode(sb_Bottom2Top);
    b->setBackColor(0x8080FF);
    EXPECT_EQ(b->faceColors().face, 0xA1B1FFu);
    // One colour per row of the button, beginning with the face colour.
    const auto bands = GradientColors(36, 0xA1B1FF, Shade(0xFFFFFF, 48, true));
    const QImage& img = b->backBuffer();
    // The gradient starts at the bottom, so row y shows band 35 - y: row 32 shows band 3. The rows
    // chosen stay clear of the three edge rings at the top and bottom.
    for (int y : {3, 10, 20, 32})
        EXPECT_EQ(pixelAt(img, 60, y), bands[size_t(35 - y)]) << y;
    EXPECT_EQ(pixelAt(img, 60, 0), 0x733C00u);  // dark blue border
    EXPECT_EQ(pixelAt(img, 1, 1), 0x733C00u);   // corner rounding pixel
}

// One look in one state. The state function runs after the style is set, so it changes a button
// that already has its look.
struct EdgeCase {
    const char* name;
    int style;
    std::function<void(StyledButton*, ButtonHost&)> state;
    // Left column of the inner, middle and outer rings, half-way down.
    uint32_t inner, middle, outer;
};

class LookEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LookEdges, DrawTheirRingsInTheirStateColours) {
    const EdgeCase& c = GetParam();
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 80, 30});
    b->setBackColor(0xC8D0D4);
    b->setButtonStyle(c.style);
    c.state(b, host);
    const QImage& img = b->backBuffer();
    // The rings are one pixel wide each: column 0 is the outer one, column 1 the middle one and
    // column 2 the inner one. Row 15 is half-way down the 30 rows, away from the corners.
    EXPECT_EQ(pixelAt(img, 2, 15), c.inner) << c.name;
    EXPECT_EQ(pixelAt(img, 1, 15), c.middle) << c.name;
    EXPECT_EQ(pixelAt(img, 0, 15), c.outer) << c.name;
    // A press left held would make the next test's press a double click.
    if (b->buttonState() & StyledButton::Pressed) testsupport::mouseRelease(b, {40, 15});
}

const auto idle = [](StyledButton*, ButtonHost&) {};
// The pointer comes from outside, as it does onto a button that is already shown.
const auto hovered = [](StyledButton* b, ButtonHost& host) {
    testsupport::mouseMove(host.window(), {390, 290});
    testsupport::mouseMove(b, {40, 15});
};
// Moves the pointer onto the button first, as a real press would, so the pressed look has to win
// over the hot one.
const auto pressed = [](StyledButton* b, ButtonHost& host) {
    hovered(b, host);
    testsupport::mousePress(b, {40, 15});
};
const auto disabled = [](StyledButton* b, ButtonHost&) { b->setEnabled(false); };
// The mode comes first, so that the value is set on a check button and not on a command button.
const auto checked = [](StyledButton* b, ButtonHost&) {
    b->setMode(sb_CheckBox);
    b->setValue(true);
};
// The XP look lightens the back colour by 48 for its face, and its edges are shades of that face
// and not of the back colour.
const uint32_t xpFace = Shade(0xC8D0D4, 48, true);

// Where a look draws no edge, the probe sees what lies under it: 0xC8D0D4 is the plain face, and
// the disabled XP button shows its background, the face shaded by -24, in both inner columns.
INSTANTIATE_TEST_SUITE_P(
    States, LookEdges,
    ::testing::Values(EdgeCase{"xp normal", sb_XP, idle, Shade(xpFace, -10, true),
                               Shade(xpFace, -5, true), 0x733C00},
                      EdgeCase{"xp hot", sb_XP, hovered, 0x6BCBFF, 0x31B2FF, 0x733C00},
                      EdgeCase{"xp pressed", sb_XP, pressed, Shade(xpFace, -22, true),
                               Shade(xpFace, -32, true), 0x733C00},
                      EdgeCase{"xp disabled", sb_XP, disabled, Shade(xpFace, -24, true),
                               Shade(xpFace, -24, true), Shade(xpFace, -84, true)},
                      EdgeCase{"w95 normal", sb_w95, idle, 0xC8D0D4, 0xE9E9E9, 0xFFFFFF},
                      EdgeCase{"w95 checked", sb_w95, checked, 0xE0E0DF, 0xE0E0DF, 0x000000},
                      EdgeCase{"w31 pressed", sb_w31, pressed, 0x808080, 0x808080, 0x000000},
                      EdgeCase{"flat normal", sb_Flat, idle, 0xC8D0D4, 0xC8D0D4, 0xFFFFFF},
                      EdgeCase{"netscape normal", sb_Netscape, idle, 0xC8D0D4, 0xE8E8E7, 0xE8E8E7},
                      EdgeCase{"java normal", sb_Java, idle, 0xC8D0D4, 0xFFFFFF, 0x676766},
                      EdgeCase{"mac normal", sb_Macintosh, idle, 0xFFFFFF,
                               Shade(Shade(0xC8D0D4, 31), 31, true), 0x000000}),
    [](const auto& test) { return testsupport::caseName(test.param.name); });

TEST(StyledButtonDrawing, StyleEightPaintsNothing) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 80, 30});
    // Marks one pixel on the button's surface. A look that painted its face would cover the mark,
    // so finding it again shows that neither the change of style nor the refresh painted there.
    b->hDC().SetPixel(40, 15, 0x00FF00);
    b->setButtonStyle(kStyleNone);
    b->Refresh();
    EXPECT_EQ(pixelAt(b->Image(), 40, 15), 0x00FF00u);
}

TEST(StyledButtonDrawing, OnePixelHighButtonsDrawWithoutFailing) {
    ButtonHost host;
    // One row is less than the three edge rings need and leaves a gradient a single band. The
    // setters below take such a button through the gradient, disabled and plain looks.
    StyledButton* b = host.button({10, 10, 80, 1});
    b->setButtonStyle(sb_XP);
    b->setGradientMode(sb_Top2Bottom);
    b->setEnabled(false);
    b->setGradientMode(sb_NoGradient);
    EXPECT_EQ(b->backBuffer().height(), 1);
}

TEST(StyledButtonDrawing, DisabledGradientCaptionIsEmbossed) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 120, 36});
    b->setCaption(QStringLiteral("Delete"));
    b->setButtonStyle(sb_XP);
    b->setGradientMode(sb_Bottom2Top);
    b->setEnabled(false);
    // Reaches one pixel further right and down than the caption, where a shifted copy of an
    // embossed text can fall.
    const QRect caption = b->captionRect().toQRect().adjusted(0, 0, 1, 1);
    // Only a minimum is asked for, because the exact number of pixels depends on the font.
    EXPECT_GT(testsupport::countPixels(b->backBuffer(), caption, 0xFFFFFF), 5);
    EXPECT_GT(testsupport::countPixels(b->backBuffer(), caption, 0x808080), 5);
}

TEST(StyledButtonDrawing, RaisedCaptionIsDrawnThreeTimes) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 120, 36});
    // A middle grey leaves room on both sides, so the lighter and the darker copy of the text
    // differ from the face and from each other.
    b->setBackColor(0x808080);
    b->setCaption(QStringLiteral("Raised"));
    b->setCaptionStyle(sb_Raised);
    // The area is wider than the caption on three sides, since the copies are shifted against the
    // text.
    const QRect caption = b->captionRect().toQRect().adjusted(-1, 0, 2, 3);
    EXPECT_GT(testsupport::countPixels(b->backBuffer(), caption, Shade(0x808080, 40)), 3);
    EXPECT_GT(testsupport::countPixels(b->backBuffer(), caption, Shade(0x808080, -40)), 3);
    EXPECT_GT(
        testsupport::countPixels(b->backBuffer(), caption, gdi::GetSysColor(gdi::COLOR_BTNTEXT)),
        3);
}

TEST(StyledButtonDrawing, TwoBarsMakeTwoCaptionLines) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 120, 60});
    b->setCaption(QStringLiteral("One"));
    // The height of one line is measured and not written down, so the test holds for whatever font
    // the host uses. The button is 60 high to leave room for both lines.
    const int oneLine = b->captionRect().height();
    b->setCaption(QStringLiteral("One||Two"));
    EXPECT_EQ(b->captionRect().height(), 2 * oneLine);
}

TEST(StyledButtonDrawing, PictureAtTheLeftEdgePushesALeftCaption) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 120, 36});
    b->setPicture(keyedBitmap(32, 32));
    b->setCaptionAlign(AlignLeft);
    // The 32 pixel picture is drawn at the default 16: it starts at the margin of 4, and (36 - 16)
    // / 2 = 10 gives the top.
    EXPECT_EQ(b->pictureRect(), (Box{4, 10, 20, 26}));
    EXPECT_EQ(b->captionRect().left, 24);
    // The key colour is transparent: the face shows through the picture's corner.
    EXPECT_EQ(pixelAt(b->backBuffer(), 4, 10), pixelAt(b->backBuffer(), 30, 5));
    // The middle of the picture. 160 is 0xA0, which stands in the high byte because that byte is
    // blue.
    EXPECT_EQ(pixelAt(b->backBuffer(), 12, 18), 0xA00000u);
}

// Points that the window region must leave out and must keep, and the column where the content may
// start.
struct RegionCase {
    int shape;
    int style;
    QSize size;
    std::vector<QPoint> outside;
    std::vector<QPoint> inside;
    int contentLeft;
};

class ShapeRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ShapeRegions, ClipTheWindow) {
    const RegionCase& c = GetParam();
    ButtonHost host;
    StyledButton* b = host.button({10, 10, c.size.width(), c.size.height()});
    // The style is set as well as the shape because the region depends on both: a rectangular
    // button has different corners as w95, XP and Java.
    b->setButtonStyle(c.style);
    b->setButtonShape(c.shape);
    const auto region = wnd::GetWindowRgn(b);
    // Even a plain rectangular button sets a region, and the checks below cannot go on without
    // one.
    ASSERT_TRUE(region.has_value());
    for (QPoint p : c.outside)
        EXPECT_FALSE(region->contains(p)) << p.x() << "," << p.y();
    for (QPoint p : c.inside)
        EXPECT_TRUE(region->contains(p)) << p.x() << "," << p.y();
    EXPECT_EQ(b->contentLeft(), c.contentLeft);
}

// Both tables are indexed by the enum values and end at sb_Round3D and sb_Java. A case with a
// higher shape or style needs a longer table, and two cases with the same pair would get the same
// name.
static std::string regionCaseName(const ::testing::TestParamInfo<RegionCase>& test) {
    const char* shapes[] = {"Rectangular", "LeftDiagonal", "RightDiagonal", "FullDiagonal",
                            "Round3D"};
    const char* styles[] = {"w95", "w31", "XP", "Java"};
    return std::string(shapes[test.param.shape]) + "_" + styles[test.param.style];
}

// XP cuts pixels at each corner, and Java takes away just the bottom left and the top right one.
// The left diagonal leaves out the bottom left corner but keeps the top left, and its content
// starts at 25, one pixel past the 24 rows of its height.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRegions,
    ::testing::Values(
        RegionCase{sb_Rectangular, sb_w95, {80, 24}, {}, {{0, 0}, {79, 23}}, 0},
        RegionCase{sb_Rectangular,
                   sb_XP,
                   {80, 24},
                   {{0, 0}, {1, 0}, {0, 23}, {79, 23}},
                   {{2, 0}, {0, 3}},
                   0},
        RegionCase{sb_Rectangular, sb_Java, {80, 24}, {{0, 23}, {79, 0}}, {{0, 0}, {79, 23}}, 0},
        RegionCase{sb_LeftDiagonal, sb_w95, {80, 24}, {{0, 23}}, {{0, 0}, {79, 23}}, 25},
        RegionCase{sb_Round3D, sb_w95, {60, 30}, {{0, 0}, {59, 29}}, {{30, 15}, {1, 15}}, 0}),
    regionCaseName);

TEST(StyledButtonDrawing, NarrowSlantedButtonIsWidened) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 28, 24});
    b->setButtonShape(sb_LeftDiagonal);
    // 28 pixels would leave almost nothing beside the slant, so the button grows to 33, which is 8
    // more than the 25 where its content starts.
    EXPECT_EQ(b->width(), 33);
    EXPECT_EQ(b->contentLeft(), 25);
}

TEST(StyledButtonDrawing, RoundButtonHasInnerEllipses) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 60, 30});
    b->setButtonShape(sb_Round3D);
    ASSERT_TRUE(b->innerRegion1().has_value());
    // Each inner ellipse lies one pixel further in on all sides: 60 x 30 becomes 58 x 28 and then
    // 56 x 26.
    EXPECT_EQ(b->innerRegion1()->toQRegion(), QRegion(1, 1, 58, 28, QRegion::Ellipse));
    EXPECT_EQ(b->innerRegion2()->toQRegion(), QRegion(2, 2, 56, 26, QRegion::Ellipse));
}

TEST(StyledButtonDrawing, CustomButtonTakesItsPicturesProportionsAndOutline) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 100, 100});
    // The picture is set before the shape, so the shape finds proportions to take over.
    b->setPicture(keyedBitmap(64, 32));
    b->setButtonShape(sb_CustomFlat);
    // 64 x 32 fitted into 100 x 100 gives 100 x 50, so the button itself loses half its height.
    EXPECT_EQ(b->size(), QSize(100, 50));
    const auto region = wnd::GetWindowRgn(b);
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(region->contains(QPoint(0, 0)));  // key colour
    EXPECT_TRUE(region->contains(QPoint(50, 25)));
}

// A button sized while off screen (its window not yet shown, or the button hidden) shows,
// once on screen, the same look as a button sized while shown.
struct OffScreenResize {
    const char* name;
    std::function<void(ButtonHost&, StyledButton*)> hideThenShow;
};

class SizedOffScreen : public ::testing::TestWithParam<OffScreenResize> {};

TEST_P(SizedOffScreen, ShowsItsLookAtTheNewSize) {
    // Shared by both buttons, so that size history is the only difference between them.
    const auto dressed = [](StyledButton* b) {
        b->setCaption(QStringLiteral("Remove"));
        b->setButtonStyle(sb_XP);
        b->setBackColor(0xC8D0D4);
    };
    ButtonHost shown;
    // Created at the final size and not resized afterwards, which makes it the picture to match.
    StyledButton* reference = shown.button({10, 10, 150, 44});
    dressed(reference);
    testsupport::processPending();

    ButtonHost host;
    StyledButton* b = host.button({10, 10, 90, 30});
    dressed(b);
    testsupport::processPending();
    GetParam().hideThenShow(host, b);
    testsupport::processPending();
    // Stops here if the resize itself failed, since images of different sizes would differ for
    // that reason alone.
    ASSERT_EQ(b->size(), QSize(150, 44));
    EXPECT_EQ(b->Image(), reference->Image());
}

// In the first case the window is shown again at once, so the resize is still fresh. In the
// second, pending events are processed while the button is hidden, so the resize is handled off
// screen before the button returns.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SizedOffScreen,
    ::testing::Values(OffScreenResize{"window hidden",
                                      [](ButtonHost& host, StyledButton* b) {
                                          host.window()->hide();
                                          b->setGeometry(10, 10, 150, 44);
                                          host.window()->show();
                                      }},
                      OffScreenResize{"button hidden",
                                      [](ButtonHost&, StyledButton* b) {
                                          b->hide();
                                          b->setGeometry(10, 10, 150, 44);
                                          testsupport::processPending();
                                          b->show();
                                      }}),
    [](const auto& param) {
        // Test names may not contain spaces.
        return QString::fromLatin1(param.param.name).replace(' ', '_').toStdString();
    });

// Every look in every state and shape, and progress bars, on one sheet for people to look at;
// each cell is probed for the state it claims to show.
TEST(StyledButtonDrawing, ContactSheet) {
    ButtonHost host;
    // Leaves room to park the pointer at (680, 680), far away from the button in the corner.
    host.host.widget()->resize(700, 700);
    constexpr int cellW = 96, cellH = 34;
    const QStringList states{"normal", "hot", "pressed", "focused", "disabled", "checked"};
    const int shapes[] = {sb_Rectangular, sb_FullDiagonal, sb_Round3D, sb_CustomFlat};
    // Nine looks (0 to 8) times four shapes give 36 rows of 34 pixels, with six states side by
    // side. The extra 80 pixels of height hold the progress bars under them.
    QImage sheet(cellW * int(states.size()) + 8, cellH * 9 * 4 + 80, QImage::Format_RGB32);
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&sheet);
    // Cells are kept by look, shape and state, so they can be compared after their buttons are
    // deleted.
    std::map<std::tuple<int, int, QString>, QImage> cells;
    std::map<std::tuple<int, int>, QRect> captions;
    int row = 0;
    for (int style = 0; style <= kStyleNone; ++style) {
        for (int shape : shapes) {
            for (int s = 0; s < states.size(); ++s) {
                const QString& state = states[s];
                SCOPED_TRACE(QStringLiteral("look %1 shape %2 %3")
                                 .arg(style)
                                 .arg(shape)
                                 .arg(state)
                                 .toStdString());
                // Each cell gets a new button at the same place, so no state carries over from the
                // cell before.
                StyledButton* b =
                    host.button({10, 10, cellW - 6, cellH - 4}, QStringLiteral("Save"));
                b->setCaption(QStringLiteral("&Save"));
                b->setBackColor(0xE0C8B0);
                b->setGradientColor(0xFFFFFF);
                b->setGradientMode(style == sb_XP ? sb_Bottom2Top : sb_NoGradient);
                b->setButtonStyle(style);
                // Set before the shape, because the custom shape takes its size and outline from
                // the picture.
                if (shape == sb_CustomFlat) b->setPicture(keyedBitmap(64, 24));
                b->setButtonShape(shape);
                // Taken after the shape is set, since the custom shape may have resized the
                // button.
                const QPoint centre(b->width() / 2, b->height() / 2);
                if (state == "hot") testsupport::mouseMove(b, centre);
                if (state == "pressed") {
                    testsupport::mouseMove(b, centre);
                    testsupport::mousePress(b, centre);
                }
                if (state == "focused") {
                    b->setFocus();
                    testsupport::processPending();
                }
                if (state == "disabled") b->setEnabled(false);
                if (state == "checked") {
                    b->setMode(sb_CheckBox);
                    b->setValue(true);
                }
                b->Refresh();
                testsupport::processPending();
                // The button is in the state its cell is labelled with.
                const bool inState =
                    state == "hot"       ? b->hoverTracking()
                    : state == "pressed" ? bool(b->buttonState() & StyledButton::Pressed)
                    : state == "focused" ? bool(b->buttonState() & StyledButton::FocusShown)
                    : state == "checked" ? b->Value()
                                         : true;
                EXPECT_TRUE(inState);
                // What the window shows: its surface inside its region.
                const QRegion shown = wnd::GetWindowRgn(b).value_or(QRegion(b->rect()));
                // A copy of its own, because the pixels outside the region are overwritten and the
                // button is deleted further down. They take the sheet's background from pixel (0,
                // 0), which no cell reaches as cells start at 4.
                QImage cell = b->Image().copy();
                for (int y = 0; y < cell.height(); ++y)
                    for (int x = 0; x < cell.width(); ++x)
                        if (!shown.contains(QPoint(x, y))) cell.setPixel(x, y, sheet.pixel(0, 0));
                painter.drawImage(4 + s * cellW, 4 + row * cellH, cell);
                cells[{style, shape, state}] = cell;
                if (state == "normal") captions[{style, shape}] = b->captionRect().toQRect();
                // Ends the press before the button is deleted, so the next cell starts with no
                // mouse button held.
                if (state == "pressed") testsupport::mouseRelease(b, centre);
                // The next button appears at the same place, and the pointer has to be away from
                // it for that button to start without hover and to see it arrive.
                testsupport::mouseMove(host.window(), {680, 680});
                delete b;
            }
            ++row;
        }
    }

    // Every painted look tells pressed, disabled and checked from normal; the XP and hover
    // looks also show the pointer over them. Outside the custom shapes (which show their
    // caption only while Value is True and draw no focus mark) each shows its caption and
    // its focus.
    const gdi::COLORREF text = gdi::GetSysColor(gdi::COLOR_BTNTEXT);
    for (int style = 0; style < kStyleNone; ++style) {
        for (int shape : shapes) {
            SCOPED_TRACE(QStringLiteral("look %1 shape %2").arg(style).arg(shape).toStdString());
            // Stays valid through the lookups below, as a std::map does not move its elements.
            const QImage& normal = cells[{style, shape, "normal"}];
            for (const char* state : {"pressed", "disabled", "checked"})
                EXPECT_NE((cells[{style, shape, state}]), normal) << state;
            if (style == sb_XP || style == sb_hover) {
                EXPECT_NE((cells[{style, shape, "hot"}]), normal) << "hot";
            }
            if (shape == sb_CustomFlat) continue;
            EXPECT_NE((cells[{style, shape, "focused"}]), normal) << "focused";
            // The caption is looked for where the normal button reported it, in the system's
            // button text colour; 10 pixels are enough to tell text from stray pixels.
            EXPECT_GT(testsupport::countPixels(normal, captions[{style, shape}], text), 10);
        }
    }
    // A look of 8 paints nothing at all: the cell keeps the surface as it was made.
    EXPECT_EQ((cells[{kStyleNone, sb_Rectangular, "normal"}]),
              (cells[{kStyleNone, sb_Rectangular, "pressed"}]));

    const int values[] = {0, 37, 100};
    // Empty, partly filled with the text, and full. Three bars of 180 at a distance of 190 end at
    // column 564 and fit the 584 pixels of the sheet.
    for (int i = 0; i < 3; ++i) {
        XP_ProgressBar* bar = host.progressBar({10, 200, 180, 20});
        bar->setValue(values[i]);
        bar->setShowText(i == 1);
        const QImage image = bar->memoryImage().copy(0, 0, 180, 20);
        painter.drawImage(4 + i * 190, 8 + row * cellH, image);
        // The first chunk (columns 2-9) and the last (172-179) of the body's middle row.
        EXPECT_EQ(pixelAt(image, 5, 10) == bar->Color(), values[i] > 0) << values[i];
        EXPECT_EQ(pixelAt(image, 175, 10) == bar->Color(), values[i] == 100) << values[i];
        // Counts black pixels in the middle third only, where the percentage is centred.
        EXPECT_EQ(testsupport::countPixels(image, QRect(60, 2, 60, 16), 0x000000) > 10, i == 1)
            << "the percentage shows only where asked";
        delete bar;
    }
    painter.end();
    const QString path = testsupport::outputPath(QStringLiteral("buttons-contact-sheet.png"));
    // Saving counts as part of the test, so it fails when the sheet cannot be written.
    EXPECT_TRUE(sheet.save(path));
}
