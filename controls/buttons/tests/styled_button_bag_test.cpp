/*
 * Checks how a StyledButton saves itself to a property bag and loads itself from one. Most cases
 * fill a bag, either by hand or with WriteProperties on a designed button, and load it into
 * another button through loaded(), then read the properties back. Loading has effects beyond the
 * single properties: it derives the face colours anew, lays out the caption and joins the option
 * group of the window. That is why buttons are placed on the host's window and pending events are
 * processed before anything is compared.
 */
#include <gtest/gtest.h>

#include "activex/font.h"
#include "button_host.h"
#include "buttons/button_enums.h"
#include "runtime/error.h"
#include "window/props.h"

using namespace buttons;
using buttons::testing::ButtonHost;

namespace {

// Places the button before reading the bag, so that the container's colours and the option group
// are there to be read, and then lets delayed work finish. Callers give their own rectangle when
// several buttons share a host.
StyledButton* loaded(ButtonHost& host, const ax::PropertyBag& bag,
                     QRect where = {10, 60, 120, 36}) {
    auto* b = new StyledButton;
    host.host.place(b, where);
    b->ReadProperties(bag);
    testsupport::processPending();
    return b;
}

}  // namespace

TEST(StyledButtonBag, UntouchedButtonWritesOnlyWhatDiffersFromTheDefaults) {
    ButtonHost host;
    StyledButton* b = host.button();
    const ax::PropertyBag bag = b->WriteProperties();
    // The order of the keys counts too, as the lists are compared item by item.
    EXPECT_EQ(bag.keys(), (QStringList{"FontSize", "Caption", "Font", "cGradient", "Mode", "Value",
                                       "ImgSize", "cBack"}));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(bag.readLong(QStringLiteral("cGradient"), -1), 0);
}

TEST(StyledButtonBag, RoundTripKeepsTheDesignValues) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setCaption(QStringLiteral("&Save"));
    b->setButtonStyle(sb_XP);
    b->setGradientColor(0xFFFFFF);
    b->setGradientMode(sb_Bottom2Top);
    b->setBackColor(0x8080FF);
    b->setCaptionAlign(AlignLeft);
    b->setCaptionStyle(sb_Raised);
    b->setShowFocusRect(false);
    b->setPictureSize(sb_Fill_Stretch);
    b->setForeColor(0x0000C0);
    b->Font()->setSize(14);
    // Going through JSON text checks that each value survives as text and not just as a variant in
    // memory.
    const ax::PropertyBag bag = ax::PropertyBag::fromJson(b->WriteProperties().toJson());
    EXPECT_TRUE(bag.contains(QStringLiteral("cbhover")));  // keys match without case

    StyledButton* copy = loaded(host, bag);
    EXPECT_EQ(copy->Caption(), QStringLiteral("&Save"));
    EXPECT_EQ(copy->AccessKeys().toUpper(), QStringLiteral("S"));
    EXPECT_EQ(copy->ButtonStyle(), sb_XP);
    EXPECT_EQ(copy->GradientMode(), sb_Bottom2Top);
    EXPECT_EQ(copy->GradientColor(), 0xFFFFFFu);
    EXPECT_EQ(copy->BackColor(), 0x8080FFu);
    // The hover colour was not set directly, so the copy is compared with whatever the original
    // derived from its other settings.
    EXPECT_EQ(copy->HoverBackColor(), b->HoverBackColor());
    EXPECT_EQ(copy->HoverColorLocks(), b->HoverColorLocks());
    EXPECT_EQ(copy->CaptionAlign(), AlignLeft);
    EXPECT_EQ(copy->CaptionStyle(), sb_Raised);
    EXPECT_FALSE(copy->ShowFocusRect());
    EXPECT_EQ(copy->PictureSize(), sb_Fill_Stretch);
    EXPECT_EQ(copy->ForeColor(), 0x0000C0u);
    EXPECT_EQ(copy->Font()->Size(), 10);  // loaded captions take size 10
    // The face is not taken as is from BackColor: 0x8080FF is lightened again for the XP look
    // after loading.
    EXPECT_EQ(copy->faceColors().face, 0xA1B1FFu);
    EXPECT_FALSE(copy->drawingDelayed());
}

TEST(StyledButtonBag, AShownButtonDrawsInTheFontLoadedIntoIt) {
    ButtonHost host;
    StyledButton* designed = host.button({10, 10, 160, 40});
    designed->setCaption(QStringLiteral("Maintenance"));
    ax::FontRef bold = ax::Font::create(QStringLiteral("Tahoma"), 10);
    bold->setBold(true);
    designed->setFont(bold);
    const ax::PropertyBag bag = designed->WriteProperties();

    StyledButton* shown = host.button({10, 60, 160, 40});  // drawn once in the host's font
    shown->ReadProperties(bag);
    testsupport::processPending();

    // This button reads the bag before it is placed, so it has no drawing in another font behind
    // it and serves as the reference for the one that was drawn first.
    auto* fresh = new StyledButton(host.window());
    fresh->ReadProperties(bag);
    host.host.place(fresh, {10, 110, 160, 40});
    testsupport::processPending();

    EXPECT_TRUE(shown->Font()->Bold());
    EXPECT_EQ(shown->captionRect(), fresh->captionRect());
    // Comparing the whole buffer catches a caption that is laid out for the new font but still
    // painted in the old one.
    EXPECT_EQ(shown->backBuffer(), fresh->backBuffer());
}

TEST(StyledButtonBag, MissingKeysTakeTheContainersColours) {
    ButtonHost host;
    // Has to come before the load, because ReadProperties takes the container's colour for the
    // missing colour keys.
    ax::ContainerAmbient::of(host.window()).setBackColor(0x336699);
    ax::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Go"));
    // The bag holds the picture size in pixels or as the special value 40, while PictureSize()
    // returns the enum value.
    bag.WriteProperty(QStringLiteral("ImgSize"), 40);
    StyledButton* b = loaded(host, bag);
    EXPECT_EQ(b->BackColor(), 0x336699u);
    EXPECT_EQ(b->HoverBackColor(), 0x336699u);
    EXPECT_EQ(b->PictureSize(), sb_Fill_Stretch);
    EXPECT_EQ(b->CaptionAlign(), AlignCenter);

    ax::PropertyBag none;
    EXPECT_EQ(loaded(host, none, {10, 110, 80, 30})->PictureSize(), sb_16x16);
}

TEST(StyledButtonBag, LoadedOptionButtonJoinsAndReleasesEarlierMembers) {
    ButtonHost host;
    ax::PropertyBag pressed;
    pressed.WriteProperty(QStringLiteral("Mode"), 2);
    pressed.WriteProperty(QStringLiteral("Value"), true);
    StyledButton* first = loaded(host, pressed, {10, 10, 80, 30});
    StyledButton* second = loaded(host, pressed, {10, 50, 80, 30});
    // Both bags say Value is True, so the second load has to release the first button to keep one
    // member pressed.
    EXPECT_FALSE(first->Value());
    EXPECT_TRUE(second->Value());
    // The group's member count is kept as a property on the window that the buttons share.
    EXPECT_EQ(wnd::GetProp(host.window(), QStringLiteral("sb_OptCount")).toInt(), 2);
}

TEST(StyledButtonBag, LoadingChecksNoRangesButRefusesUnreadableValues) {
    ButtonHost host;
    ax::PropertyBag odd;
    odd.WriteProperty(QStringLiteral("BackStyle"), 12);
    odd.WriteProperty(QStringLiteral("LockHover"), 9);
    StyledButton* b = loaded(host, odd);
    // Unknown numbers are kept as they were read, so code that uses these properties has to cope
    // with values outside the enums.
    EXPECT_EQ(b->ButtonStyle(), 12);
    EXPECT_EQ(b->HoverColorLocks(), 9);

    ax::PropertyBag bad;
    bad.WriteProperty(QStringLiteral("Mode"), QStringLiteral("several"));
    auto* c = new StyledButton;
    host.host.place(c, {10, 110, 80, 30});
    // The error is caught by hand because its number is checked as well as its type.
    try {
        c->ReadProperties(bad);
        FAIL() << "loaded an unreadable Mode";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::TypeMismatch);
    }
}

TEST(StyledButtonBag, PictureTravelsInTheBag) {
    ButtonHost host;
    StyledButton* b = host.button();
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    b->setPicture(gdi::Picture::fromImage(image));
    b->setPictureAlign(sb_RightEdge);
    b->setPictureSize(sb_24x24);
    const ax::PropertyBag bag = b->WriteProperties();
    EXPECT_EQ(bag.readInteger(QStringLiteral("ImgSize"), 0), 24);

    StyledButton* copy = loaded(host, bag);
    EXPECT_EQ(copy->Picture().pixelWidth(), 24);
    EXPECT_EQ(copy->PictureAlign(), sb_RightEdge);
    EXPECT_EQ(copy->PictureSize(), sb_24x24);
    // 120 - 4 - 24 = 92 and (36 - 24) / 2 = 6, the same box that the layout gives for a 24 pixel
    // picture at the right edge.
    EXPECT_EQ(copy->pictureRect(), (Box{92, 6, 116, 30}));
}
