// The drawing surface of controls and picture boxes, and the elements that draw
// themselves (labels, shapes): pixels probed in the images they show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/picture_box.h"
#include "activex/shape.h"
#include "gdi/color.h"
#include "gdi/dc.h"
#include "sample_control.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"
#include "testsupport/paint_count.h"
#include "testsupport/shown_window.h"

namespace ax {
namespace {

using testsupport::boundsOf;
using testsupport::countPixels;
using testsupport::logicalPixels;
using testsupport::pixelArt;
using testsupport::pixelAt;
using testsupport::splitLogicalPixels;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

// The surface's pixels are probed in logical pixels, at every display scale the test runs at.
class SurfaceTest : public ::testing::Test {
  protected:
    QImage shown() const { return logicalPixels(control->Image()); }

    void SetUp() override {
        control->resize(20, 10);
        control->setScaleMode(vbPixels);
        control->setBackColor(kWhite);
    }
    QWidget form;
    testing::SampleControl* control = new testing::SampleControl(&form);
    Surface& surface = control->surface();
};

TEST_F(SurfaceTest, SettingTheBackColourClearsTheSurface) {
    surface.Line(0, 0, 19, 9, kRed, true, true);
    control->setBackColor(kBlue);
    EXPECT_EQ(countPixels(shown(), QRect(0, 0, 20, 10), kBlue), 200);
}

TEST_F(SurfaceTest, BoxesCoverBothCornersAndFillAsAsked) {
    surface.Line(1, 1, 4, 3, kRed, true, false);  // outline; FillStyle is transparent
    EXPECT_EQ(pixelArt(shown(), QRect(0, 0, 6, 5), {{kWhite, '.'}, {kRed, '#'}}),
              (QStringList{"......", ".####.", ".#..#.", ".####.", "......"}));
    surface.setFillStyle(vbFSSolid);
    surface.setFillColor(kBlue);
    surface.Line(10, 1, 13, 3, kRed, true, false);
    EXPECT_EQ(pixelAt(shown(), 11, 2), kBlue);
    surface.Line(10, 5, 13, 7, kRed, true, true);
    EXPECT_EQ(pixelAt(shown(), 11, 6), kRed);
    EXPECT_EQ(splitLogicalPixels(control->Image()), 0) << "figures cover whole logical pixels";
    EXPECT_EQ(surface.CurrentX(), 13.0);
}

TEST_F(SurfaceTest, XorPenDrawsTwiceToNothing) {
    surface.setDrawMode(vbXorPen);
    surface.Line(2, 2, 12, 2, kRed);
    EXPECT_EQ(pixelAt(shown(), 5, 2), kWhite ^ kRed);
    EXPECT_EQ(splitLogicalPixels(control->Image()), 0);
    surface.Line(2, 2, 12, 2, kRed);
    EXPECT_EQ(countPixels(shown(), QRect(0, 0, 20, 10), kWhite), 200);
}

TEST_F(SurfaceTest, TextIsMeasuredInTheScaleAndPrintedInTheForeColour) {
    control->resize(200, 40);
    const double pixels = surface.TextWidth("Save");
    EXPECT_GT(pixels, 10);
    control->setScaleMode(vbTwips);
    EXPECT_EQ(surface.TextWidth("Save"), pixels * 15);
    EXPECT_EQ(surface.TextHeight("a\r\nb"), 2 * surface.TextHeight("a"));
    control->setScaleMode(vbPixels);
    control->setForeColor(kRed);
    surface.Print("Save");
    EXPECT_GT(countPixels(control->Image(), QRect(0, 0, 200, 40), kRed), 10);
    EXPECT_EQ(surface.CurrentY(), surface.TextHeight("Save"));
}

TEST_F(SurfaceTest, TheWindowShowsTheImageInsideItsBorder) {
    control->setBorderStyle(vbFixedSingle);
    control->setAppearance(vbFlat);
    control->resize(22, 12);
    control->setBackColor(kBlue);
    control->setAutoRedraw(true);
    const QImage shown = logicalPixels(control->grab().toImage());
    EXPECT_EQ(pixelAt(shown, 0, 0), gdi::GetSysColor(gdi::COLOR_WINDOWFRAME));
    EXPECT_EQ(pixelAt(shown, 1, 1), kBlue);
    EXPECT_EQ(control->ScaleWidth(), 20.0);
}

// A control shown where another was (as on a tab page) paints every device pixel of its
// place, its border's too, at any display scale: nothing of the other stays on the screen.
// The place starts at an odd pixel, half a device pixel at 150 %.
class ControlInPlaceOfAnother : public ::testing::TestWithParam<int> {};

TEST_P(ControlInPlaceOfAnother, PaintsEveryDevicePixelOfItsPlace) {
    QWidget form;
    form.resize(300, 200);
    auto* before = new testing::SampleControl(&form);
    auto* after = new testing::SampleControl(&form);
    for (testing::SampleControl* control : {before, after})
        control->setGeometry(101, 51, 81, 61);
    before->setBackColor(kRed);
    after->setBackColor(kBlue);
    after->setBorderStyle(vbFixedSingle);
    after->setAppearance(GetParam());
    after->hide();
    form.show();
    QApplication::processEvents();
    before->hide();
    after->show();
    QApplication::processEvents();
    // What the window system is handed: the window's pixels at the display scale.
    const QImage screen = testsupport::shownPicture(form);
    ASSERT_FALSE(screen.isNull());
    ASSERT_GT(countPixels(screen, screen.rect(), kBlue), 0);
    EXPECT_EQ(countPixels(screen, screen.rect(), kRed), 0);
}

INSTANTIATE_TEST_SUITE_P(FlatAndSunken, ControlInPlaceOfAnother, ::testing::Values(vbFlat, vb3D),
                         [](const auto& test) {
                             return std::string(test.param == vbFlat ? "Flat" : "Sunken");
                         });

// Each step of a resize, from the 20 x 10 surface with a red box at (1,1)-(4,3): the drawing
// keeps its place, what was not shown before takes the back colour, and a size the surface
// has held before reuses its pixels instead of copying them.
TEST_F(SurfaceTest, AResizeKeepsTheDrawingAndFillsOnlyWhatIsNew) {
    struct Step {
        QSize size;
        bool samePixels;  // no new image: the drawing stayed where it was
        int red;          // the box's pixels still shown
    };
    surface.resize({20, 10});
    surface.Line(1, 1, 4, 3, kRed, true, true);
    const uchar* before = surface.Image().constBits();
    for (const Step& step :
         {Step{{12, 6}, true, 12}, Step{{20, 10}, true, 12}, Step{{3, 3}, true, 4},
          Step{{18, 4}, true, 4}, Step{{4096, 12}, false, 4}, Step{{20, 10}, true, 4}}) {
        surface.resize(step.size);
        EXPECT_EQ(surface.Image().constBits() == before, step.samePixels) << step.size.width();
        before = surface.Image().constBits();
        EXPECT_EQ(splitLogicalPixels(surface.Image()), 0) << step.size.width();
        const QImage image = logicalPixels(surface.Image());
        const int pixels = step.size.width() * step.size.height();
        ASSERT_EQ(image.size(), step.size);
        EXPECT_EQ(pixelAt(image, 2, 2), kRed) << step.size.width();
        EXPECT_EQ(countPixels(image, image.rect(), kRed), step.red) << step.size.width();
        EXPECT_EQ(countPixels(image, image.rect(), kWhite), pixels - step.red) << step.size.width();
    }
}

// A control's look does not follow its window's activation: the window going inactive and
// active again repaints none of it, while its children still learn of it.
TEST(ControlActivation, TheWindowsActivationRepaintsNoControl) {
    QWidget form;
    QPalette palette = form.palette();
    palette.setColor(QPalette::Inactive, QPalette::Window, Qt::darkGray);  // unlike Active
    form.setPalette(palette);
    form.resize(200, 100);
    auto* control = new testing::SampleControl(&form);
    control->setGeometry(10, 10, 120, 60);
    auto* child = new QWidget(control);
    child->setGeometry(5, 5, 20, 20);
    child->setAutoFillBackground(true);  // drawn over the control without it
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    testsupport::processPending();
    testsupport::PaintCount controlPaints(control), childPaints(child);
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent activation(type);
        QCoreApplication::sendEvent(&form, &activation);
        testsupport::processPending();
    }
    EXPECT_EQ(controlPaints.count, 0);
    EXPECT_EQ(childPaints.count, 2) << "the child's palette follows the activation";
}

// The focus coming and going repaints nothing of a control that draws nothing for it.
TEST(ControlFocus, TheFocusComingAndGoingRepaintsNothingByItself) {
    QWidget form;
    form.resize(200, 100);
    auto* control = new testing::SampleControl(&form);
    control->setGeometry(10, 10, 120, 60);
    auto* other = new QWidget(&form);
    other->setGeometry(140, 10, 40, 40);
    other->setFocusPolicy(Qt::StrongFocus);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    testsupport::processPending();
    testsupport::PaintCount paints(control);
    control->setFocus(Qt::TabFocusReason);
    testsupport::processPending();
    ASSERT_TRUE(control->hasFocus());
    other->setFocus(Qt::TabFocusReason);
    testsupport::processPending();
    ASSERT_FALSE(control->hasFocus());
    EXPECT_EQ(paints.count, 0);
}

// A copy of the image keeps what it showed when the surface is resized and drawn on after.
TEST_F(SurfaceTest, ACopyOfTheImageKeepsItsPixelsAcrossResizes) {
    surface.resize({20, 10});
    const QImage copy = surface.Image();
    surface.resize({10, 5});
    surface.Line(0, 0, 9, 4, kRed, true, true);
    EXPECT_EQ(countPixels(logicalPixels(copy), QRect(0, 0, 20, 10), kWhite), 200);
}

TEST(ElementDrawing, ALabelDrawsItsCaptionOnItsBackgroundAndFitsItsText) {
    QWidget form;
    Label label(&form, "lblTitle");
    label.setBackColor(kWhite);
    label.setForeColor(kRed);
    label.setCaption("&File");
    label.setAutoSize(true);
    EXPECT_GT(label.width(), 10);
    const QImage image = label.render();
    EXPECT_GT(countPixels(image, image.rect(), kRed), 10);
    EXPECT_EQ(pixelAt(image, 0, 0), kWhite);
    label.setBackStyle(vbTransparent);
    EXPECT_EQ(label.render().pixelColor(0, 0).alpha(), 0);
}

// A label keeps its fore colour inside a disabled frame, and so does a clone of it (a control
// array's new element); only a label disabled itself is grey.
TEST(ElementDrawing, ALabelIsGreyOnlyWhileItIsDisabledItself) {
    const uint32_t grey = gdi::GetSysColor(gdi::COLOR_GRAYTEXT);
    QWidget form;
    auto* frame = new QWidget(&form);
    auto* label = new Label(frame, "lblField");
    label->setBackColor(kWhite);
    label->setForeColor(kRed);
    label->setCaption("Description");
    label->setAutoSize(true);
    const auto inks = [](const Label& l, uint32_t colour) {
        const QImage image = l.render();
        return countPixels(image, image.rect(), colour);
    };
    frame->setEnabled(false);
    EXPECT_GT(inks(*label, kRed), 10);
    EXPECT_EQ(inks(*label, grey), 0);
    std::unique_ptr<Label> clone(label->clone());
    EXPECT_TRUE(clone->Enabled());
    EXPECT_GT(inks(*clone, kRed), 10);
    frame->setEnabled(true);
    label->setEnabled(false);
    EXPECT_EQ(inks(*label, kRed), 0);
    EXPECT_GT(inks(*label, grey), 10);
}

// A label's caption as the window system is handed it, beside Qt's own text of the same words
// and size, at the display scale the test runs at: its letters as tall and as wide as Qt's,
// every pixel the fore or the back colour (never softer than Qt's smoothed text), and above
// 100 % drawn at the device resolution instead of enlarged from a 1 x drawing: some logical
// pixels are inked in part.
TEST(ElementDrawing, ALabelsCaptionIsAsSharpAsQtsOwnText) {
    const QString words = QStringLiteral("Maintainance Report");
    QWidget window;
    window.resize(400, 100);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    auto* label = new Label(&window, "lblReport");
    label->setBackColor(kWhite);
    label->setForeColor(0);
    label->setCaption(words);
    label->setGeometry(10, 11, 300, 30);
    label->show();
    auto* qt = new QLabel(words, &window);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(-label->Font()->toGdiFont().height);
    qt->setFont(font);
    qt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qt->setGeometry(10, 51, 300, 30);
    window.show();
    QApplication::processEvents();
    const QImage screen = testsupport::shownPicture(window);
    ASSERT_FALSE(screen.isNull());
    const double scale = screen.devicePixelRatio();
    const auto area = [&](const QWidget* w) {
        const QRect r = w->geometry().adjusted(1, 1, -1, -1);
        return QRect(int(r.left() * scale), int(r.top() * scale), int(r.width() * scale),
                     int(r.height() * scale));
    };
    const QImage ours = screen.copy(area(label));
    const QImage theirs = screen.copy(area(qt));
    const QRect ourInk = testsupport::boundsOfOther(ours, kWhite);
    const QRect theirInk = testsupport::boundsOfOther(theirs, kWhite);
    ASSERT_FALSE(ourInk.isEmpty());
    ASSERT_FALSE(theirInk.isEmpty());
    EXPECT_NEAR(ourInk.height(), theirInk.height(), 2 * scale) << "at " << scale;
    EXPECT_NEAR(ourInk.width(), theirInk.width(), theirInk.width() / 10) << "at " << scale;
    const int soft = ours.width() * ours.height() - countPixels(ours, ours.rect(), kWhite) -
                     countPixels(ours, ours.rect(), 0);
    EXPECT_EQ(soft, 0) << "at " << scale;
    if (scale == 1.0) return;
    // The label's picture as it goes onto the screen, one image pixel to a device pixel.
    const QImage picture = label->render().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.devicePixelRatio(), scale);
    int partInked = 0;
    for (int ly = 0; ly < label->height(); ++ly)
        for (int lx = 0; lx < label->width(); ++lx) {
            const QRect block(
                QPoint(gdi::deviceEdge(lx, scale), gdi::deviceEdge(ly, scale)),
                QPoint(gdi::deviceEdge(lx + 1, scale) - 1, gdi::deviceEdge(ly + 1, scale) - 1));
            const int inked = countPixels(picture, block, 0);
            partInked += inked > 0 && inked < block.width() * block.height();
        }
    EXPECT_GT(partInked, 20) << "at " << scale;
}

TEST(ElementDrawing, AShapeOutlinesItsBoxInItsBorderColour) {
    QWidget form;
    Shape shape(&form, "shpBorder");
    shape.resize(10, 6);
    shape.setBorderColor(kBlue);
    const QImage image = shape.render();
    EXPECT_EQ(pixelAt(image, 0, 0), kBlue);
    EXPECT_EQ(pixelAt(image, 9, 5), kBlue);
    EXPECT_EQ(image.pixelColor(4, 3).alpha(), 0);  // transparent inside
    EXPECT_TRUE(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A stretched picture fills its box, or, keeping its proportions, is as large as fits and
// centred, the rest of the box showing what lies behind it.
TEST(ElementDrawing, AStretchedImageFillsItsBoxOrKeepsItsProportionsCentred) {
    QImage portrait(20, 40, QImage::Format_RGB32);
    portrait.fill(QColor(0xFF, 0, 0));
    const struct {
        bool keepProportions;
        QRect drawn;
    } cases[] = {{false, QRect(0, 0, 100, 60)}, {true, QRect(35, 0, 30, 60)}};
    for (const auto& c : cases) {
        QWidget form;
        form.setAutoFillBackground(true);
        form.setPalette(QPalette(Qt::white));
        form.resize(100, 60);
        Image image(&form, "imgObject");
        image.setStretch(true);
        image.setKeepProportions(c.keepProportions);
        image.setPicture(gdi::Picture::fromImage(portrait));
        image.setGeometry(0, 0, 100, 60);
        const QImage grabbed = form.grab().toImage();
        EXPECT_EQ(splitLogicalPixels(grabbed), 0) << c.keepProportions;
        const QImage shown = logicalPixels(grabbed);
        EXPECT_EQ(boundsOf(shown, kRed), c.drawn) << c.keepProportions;
        EXPECT_EQ(countPixels(shown, shown.rect(), kRed), c.drawn.width() * c.drawn.height());
    }
}

}  // namespace
}  // namespace ax
