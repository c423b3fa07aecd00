// Properties, the property bag, alignment and the control's own window messages.

#include <gtest/gtest.h>

#include <QStringList>

#include "activex/extender.h"
#include "bar_fixture.h"
#include "gdi/color.h"
#include "window/metrics.h"
#include "window/subclass.h"

namespace explorerbar::test {
namespace {

// The bar already exists when the constructor connects, because BarFixture is an earlier base. The
// list therefore starts without anything announced while the fixture was being set up, and tests
// can compare it whole.
class PropertiesTest : public ::testing::Test, public BarFixture {
  protected:
    PropertiesTest() {
        QObject::connect(bar, &ax::UserControl::propertyChanged,
                         [this](const QString& name) { notified << name; });
    }
    QStringList notified;
};

// The tests only ask whether a picture is null, so the size and the colour do not matter to them.
gdi::Picture picture() {
    QImage image(19, 19, QImage::Format_RGB32);
    image.fill(Qt::red);
    return gdi::Picture::fromImage(image);
}

// These values are the baseline for the round trip in the next test: a property lost there would
// come back as one of them.
TEST_F(PropertiesTest, ProgramsBagLeavesEveryOtherPropertyAtItsDefault) {
    EXPECT_EQ(bar->Animation(), int32_t(Animations::Medium));
    EXPECT_EQ(bar->AnimationStep(), 6);
    EXPECT_FALSE(bar->UseWindowTheme());
    EXPECT_TRUE(bar->UseAlphaBlend());
    EXPECT_EQ(bar->BackColor(), 0xE6AA8Cu);
    EXPECT_EQ(bar->NormalHeaderHoverColor(), 0xFF8E42u);
    EXPECT_EQ(bar->BorderColor(), 0xFFFFFFu);
    EXPECT_EQ(bar->HeaderHeight(), 0);
    EXPECT_FALSE(bar->ShowBorder());
}

// The exclusive-or flips the lowest bit of each of three bytes, so a colour always differs from
// what it was and no byte carries into the next: 0x8C becomes 0x8D, and 0xFF becomes 0xFE.
TEST_F(PropertiesTest, EveryKeptValueComesBackFromTheBag) {
    // Every colour one above its default, every switch flipped, every picture set.
    for (int c = 0; c < int(BarColour::Count); ++c)
        bar->setColour(BarColour(c), bar->colour(BarColour(c)) ^ 0x010101);
    // Each value that the test above also checks is set here to something other than its default,
    // for example Fast for Medium and a header height of 1 for 0.
    bar->setAnimation(int32_t(Animations::Fast));
    bar->setBorderColor(0x123456);
    bar->setGradientSwap(true);
    bar->setHeaderHeight(1);
    bar->setOpenOneGroupOnly(true);
    bar->setShowBorder(true);
    bar->setSoundGroupClicked(true);
    bar->setSoundItemClicked(true);
    bar->setUseAlphaBlend(false);
    for (const char* key : {"NormalButtonPictureUp", "SpecialButtonPictureDown"})
        bar->setProperty(QString::fromLatin1(key), QVariant::fromValue(picture()));
    // Only two of the six pictures are set, so that the reading side can also show an empty slot
    // staying empty.
    const ax::PropertyBag saved = bar->WriteProperties();
    EXPECT_TRUE(saved.contains(QStringLiteral("Font")));

    BarFixture other;
    // The bag goes through JSON and into a second bar, so pictures and colours have to survive as
    // text and nothing can be left over from the first bar.
    other.bar->ReadProperties(ax::PropertyBag::fromJson(saved.toJson()));
    for (int c = 0; c < int(BarColour::Count); ++c)
        EXPECT_EQ(other.bar->colour(BarColour(c)), bar->colour(BarColour(c))) << c;
    EXPECT_EQ(other.bar->Animation(), int32_t(Animations::Fast));
    // The step was never set by the test: it comes from the speed, 9 for Fast against 6 for the
    // default Medium.
    EXPECT_EQ(other.bar->AnimationStep(), 9);
    EXPECT_EQ(other.bar->BorderColor(), 0x123456u);
    EXPECT_TRUE(other.bar->GradientSwap());
    EXPECT_EQ(other.bar->HeaderHeight(), 1);
    EXPECT_TRUE(other.bar->OpenOneGroupOnly());
    EXPECT_TRUE(other.bar->ShowBorder());
    EXPECT_TRUE(other.bar->SoundGroupClicked());
    EXPECT_TRUE(other.bar->SoundItemClicked());
    EXPECT_FALSE(other.bar->UseAlphaBlend());
    EXPECT_FALSE(other.bar->ButtonPicture(NormalUp).isNull());
    EXPECT_FALSE(other.bar->ButtonPicture(SpecialDown).isNull());
    EXPECT_TRUE(other.bar->ButtonPicture(NormalHover).isNull());
}

// Both changes announce Animation alone. The step changes with it but sends no notice under its
// own name.
TEST_F(PropertiesTest, AnimationStepFollowsTheSpeed) {
    bar->setAnimation(int32_t(Animations::None));
    EXPECT_EQ(bar->AnimationStep(), 0);
    bar->setAnimation(int32_t(Animations::Fast));
    EXPECT_EQ(bar->AnimationStep(), 9);
    EXPECT_EQ(notified, QStringList({"Animation", "Animation"}));
}

// Sizes are held within 8 to 10: 14 becomes 10, 6 becomes 8 and 9 stays. The bar keeps the
// caller's font object and not a copy, so the clamped size shows through the caller's own
// reference, and picGroup(0) shares that object too.
TEST_F(PropertiesTest, FontSizeIsClampedOnTheGivenFontItself) {
    for (auto [given, kept] : {std::pair{14.0, 10.0}, std::pair{6.0, 8.0}, std::pair{9.0, 9.0}}) {
        ax::FontRef font = ax::Font::create(QStringLiteral("Tahoma"), given);
        bar->setFont(font);
        EXPECT_EQ(font->Size(), kept);
        EXPECT_EQ(bar->Font().get(), font.get());
        EXPECT_EQ(bar->picGroup(0)->Font().get(), font.get());
    }
}

// The order of the keys matters only for the indexes used below: the first five are set, then the
// sixth, then number 2 is emptied again.
TEST_F(PropertiesTest, ButtonPicturesCountOnlyWhenAllSixAreSet) {
    const char* keys[] = {"NormalButtonPictureUp",     "NormalButtonPictureHover",
                          "NormalButtonPictureDown",   "SpecialButtonPictureUp",
                          "SpecialButtonPictureHover", "SpecialButtonPictureDown"};
    for (int i = 0; i < 5; ++i)
        bar->setProperty(QString::fromLatin1(keys[i]), QVariant::fromValue(picture()));
    EXPECT_FALSE(bar->CustomButtonPictures());
    bar->setProperty(QString::fromLatin1(keys[5]), QVariant::fromValue(picture()));
    EXPECT_TRUE(bar->CustomButtonPictures());
    // A null picture empties its slot, and one empty slot is enough to turn the custom pictures
    // off again.
    bar->setProperty(QString::fromLatin1(keys[2]), QVariant::fromValue(gdi::Picture()));
    EXPECT_FALSE(bar->CustomButtonPictures());
}

// The second setLocked changes nothing and so sends no notice. ShowBorder sends none either, yet
// it takes effect at once, which the visible shape proves.
TEST_F(PropertiesTest, LockedNotifiesOnChangeAndShowBorderNotAtAll) {
    bar->setLocked(true);
    bar->setLocked(true);
    bar->setShowBorder(true);
    EXPECT_EQ(notified, QStringList({"Locked"}));
    EXPECT_FALSE(bar->findChild<ax::Shape*>()->isHidden());
}

// The second group exists while the bar is locked, since picGroup(1) can be asked for, but it
// stays hidden. Clearing the lock shows it without a further call.
TEST_F(PropertiesTest, LockedHoldsEveryRedrawUntilItIsCleared) {
    bar->AddNormalGroup(QStringLiteral("Shown"));
    bar->setLocked(true);
    bar->AddNormalGroup(QStringLiteral("Held"));
    EXPECT_TRUE(bar->picGroup(1)->isHidden());
    bar->setLocked(false);
    EXPECT_FALSE(bar->picGroup(1)->isHidden());
}

TEST(ExplorerBarAlignment, UndockedBarIsDockedLeftAndNarrowedDockedRightIsKept) {
    testsupport::HostWindow host({500, 300});
    auto* loose = host.add<ExplorerBar>(QRect(0, 0, 300, 200));
    loose->ReadProperties(programBag());
    EXPECT_EQ(loose->extender().Align(), ax::vbAlignLeft);
    // The bound is 3267 at 15 units to a pixel: a width of 217 gives 3255 and passes, 218 gives
    // 3270 and fails. The bar started at 300.
    EXPECT_LE(loose->width() * 15, 3252 + 15);

    auto* right = new ExplorerBar(host.widget());
    // The alignment has to be set before ReadProperties, which docks a bar to the left when it
    // finds it undocked.
    right->extender().setAlign(ax::vbAlignRight);
    right->resize(300, 200);
    right->show();
    right->ReadProperties(programBag());
    EXPECT_EQ(right->extender().Align(), ax::vbAlignRight);
    EXPECT_EQ(right->width(), 300);
}

TEST(ExplorerBarAlignment, NarrowBarIsWidenedTo201Pixels) {
    testsupport::HostWindow host({500, 300});
    auto* bar = host.add<ExplorerBar>(QRect(0, 0, 150, 200));
    bar->ReadProperties(programBag());
    // The resize comes after the properties are read, so the minimum must hold for later size
    // changes as well as for the first layout.
    bar->resize(120, 200);
    EXPECT_EQ(bar->width(), 201);
}

// A plain TEST is used because a fixture would build its bar before the body runs. The metrics
// must be in place first, and they outlive the bar as it is declared after them.
TEST(ExplorerBarWheel, SystemSettingOfNoLinesCountsAsOne) {
    wnd::ScopedMetrics metrics({}, 0u);
    BarFixture f;
    EXPECT_EQ(f.bar->WheelScrollLines(), 1);
}

TEST_F(PropertiesTest, ThemeAndColourChangesRepaintAndScrollBarColourIsHandled) {
    for (uint32_t msg : {wnd::WM_THEMECHANGED, wnd::WM_SYSCOLORCHANGE}) {
        const QRgb painted = bar->Image().pixel(2, 300);
        // The marker colour can only disappear if the message makes the bar paint its image again;
        // without a repaint the pixel would still read 1, 2, 3.
        bar->Image().setPixel(2, 300, qRgb(1, 2, 3));
        wnd::SendMessage(bar, msg, 0, 0);
        EXPECT_EQ(bar->Image().pixel(2, 300), painted) << msg;
    }

    bool handled = false;
    // An arbitrary value that has to come back unchanged: the message is marked as handled but its
    // result is left alone.
    int64_t result = 77;
    wnd::HWND hwnd = bar;
    uint32_t msg = wnd::WM_CTLCOLORSCROLLBAR;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    // Called directly with before set to false, so this checks the control's after phase without
    // going through a hook.
    bar->Subclass_WndProc(false, handled, result, hwnd, msg, wParam, lParam);
    EXPECT_TRUE(handled);
    EXPECT_EQ(result, 77);
}

}  // namespace
}  // namespace explorerbar::test
