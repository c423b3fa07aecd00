// What the ribbon shows, probed on the offscreen screen, and a sheet of its three themes for
// people to look at, probed as well.

#include <QPainter>

#include "ribbon/resource_picture.h"
#include "ribbon_fixture.h"
#include "testsupport/events.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"

namespace ribbon::test {
namespace {

using testsupport::pixelAt;

class RibbonDrawingTest : public RibbonTest {
  protected:
    void build(int theme) {
        ribbon_->setTheme(theme);
        ribbon_->setCaption("Brantisol - Maintenance Management");
        ribbon_->setShowCustomMenu(kTrue);
        ribbon_->Refresh();
    }
    QImage shot() const { return ribbon_->grab().toImage(); }
    // A pixel of a theme picture.
    static testsupport::Colour themePixel(int id, const char* theme, int x, int y) {
        return pixelAt(LoadResPicture(id, QString::fromLatin1(theme)).image(), x, y);
    }
};

TEST_F(RibbonDrawingTest, ThePiecesShowTheirThemePictures) {
    fillSample();
    build(1);
    const QImage image = shot();
    // The stretched background, clear of every other piece.
    EXPECT_EQ(pixelAt(image, 560, 120), themePixel(101, "BLUE", 5, 120));
    // The selected tab's middle piece, above its caption.
    const QRect tab = ribbon_->tabs().Tab_center(0)->geometry();
    EXPECT_EQ(pixelAt(image, tab.left() + 2, tab.top() + 1), themePixel(128, "BLUE", 5, 1));
    // The close button at the right end of the title bar.
    const QRect close = ribbon_->frame().Endoff->geometry();
    EXPECT_EQ(pixelAt(image, close.left() + 2, close.top() + 2), themePixel(108, "BLUE", 2, 2));
    // A button's icon, from the image list.
    const QRect icon = ribbon_->buttons().Button_Icon(1)->geometry();
    EXPECT_EQ(pixelAt(image, icon.center().x(), icon.center().y()), testPictureColour(1));
}

TEST_F(RibbonDrawingTest, HoveringAButtonShowsItsFrameAndLeavingHidesIt) {
    fillSample();
    build(2);
    const auto& b = ribbon_->buttons();
    const QRect frame = b.Button_center(2)->geometry();
    const QPoint probe(frame.left() + 5, frame.top() + 2);
    const testsupport::Colour plain = pixelAt(shot(), probe.x(), probe.y());
    testsupport::mouseMove(b.ButMouse(2), b.ButMouse(2)->rect().center());
    EXPECT_EQ(pixelAt(shot(), probe.x(), probe.y()), themePixel(139, "SILVER", 5, 2));
    testsupport::mouseMove(ribbon_->frame().Barra2, QPoint(560, 120));
    EXPECT_EQ(pixelAt(shot(), probe.x(), probe.y()), plain);
}

TEST_F(RibbonDrawingTest, WithoutAThemeTheRibbonIsDarkGreyWithItsCaptions) {
    testsupport::HostWindow host({600, 160});
    auto* bare = host.add<RibbonBar>(QRect(0, 0, 600, 142));
    bare->setCaption("Plain");
    const QImage image = bare->grab().toImage();
    EXPECT_EQ(pixelAt(image, 300, 100), 0x404040u);
}

TEST_F(RibbonDrawingTest, SheetOfTheThreeThemesEachWithAHoveredButton) {
    fillSample();
    QString id = "save", caption = "Save";
    int16_t picture = 3;
    ribbon_->AddTopButton(id, caption, picture);
    const auto& b = ribbon_->buttons();
    QImage sheet(600, 3 * 150, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const char* const themes[] = {"BLACK", "BLUE", "SILVER"};
    for (int theme = 0; theme < 3; ++theme) {
        SCOPED_TRACE(themes[theme]);
        build(theme);
        // Onto the button from the background, so that every theme's pass moves the pointer.
        testsupport::mouseMove(ribbon_->frame().Barra2,
                               QPoint(560, 120) - ribbon_->frame().Barra2->pos());
        testsupport::mouseMove(b.ButMouse(3), b.ButMouse(3)->rect().center());
        const QImage image = shot();
        EXPECT_EQ(pixelAt(image, 560, 120), themePixel(101, themes[theme], 5, 120));
        const QRect tab = ribbon_->tabs().Tab_center(0)->geometry();
        EXPECT_EQ(pixelAt(image, tab.left() + 2, tab.top() + 1),
                  themePixel(128, themes[theme], 5, 1));
        const QRect frame = b.Button_center(3)->geometry();
        EXPECT_EQ(pixelAt(image, frame.left() + 5, frame.top() + 2),
                  themePixel(139, themes[theme], 5, 2))
            << "the hovered button shows its frame";
        const QRect icon = ribbon_->topButtons().RibbonTopImage(0)->geometry();
        EXPECT_EQ(pixelAt(image, icon.center().x(), icon.center().y()), testPictureColour(3));
        painter.drawImage(0, theme * 150, image);
    }
    painter.end();
    EXPECT_TRUE(sheet.save(testsupport::outputPath(QStringLiteral("ribbon-sheet.png"))));
}

}  // namespace
}  // namespace ribbon::test
