/*
 * Exercises the StyledButton control through its public interface: creation from the class
 * registry, defaults, the rules that refuse, ignore or adjust an assigned value, delayed drawing,
 * and access by name or dispatch identifier. A test typically builds a fresh ButtonHost, takes a
 * button from it, assigns properties and reads them back. The order of assignments matters because
 * properties affect one another: a custom shape needs a bitmap first, and design mode decides
 * whether a refused value brings up a message box. ScriptedMessageBoxes records those boxes so
 * that prompts can be counted and compared.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "button_host.h"
#include "buttons/button_enums.h"
#include "com/registry.h"
#include "forms/form.h"
#include "library.h"
#include "runtime/error.h"
#include "testsupport/case_name.h"
#include "testsupport/scripted_message_boxes.h"

using namespace buttons;
using buttons::testing::ButtonHost;

namespace {

// Draws a magenta picture whose middle half in both directions has the inside colour. For 64 by 32
// that is columns 16 to 47 and rows 8 to 23, so the four corners stay magenta and the picture has
// a distinct outline to shape a button from.
gdi::Picture bitmap(int w, int h, QColor inside = Qt::blue) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x)
            image.setPixel(x, y, inside.rgb());
    return gdi::Picture::fromImage(image);
}

// The pixels are plain red because the tests need nothing but the picture type: an icon is a
// picture, yet not one that a custom shape accepts.
gdi::Picture icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return gdi::Picture::fromImage(image, gdi::PICTYPE_ICON);
}

}  // namespace

// Creation by identifier depends on registration, so DllRegisterServer has to come first and its
// failure ends the test. The identifier of the progress bar is spelled out here rather than taken
// from kClassId, so a change to that constant would show up as a failure.
TEST(StyledButtonLibrary, BothControlsAreCreatedByClassIdentifier) {
    ButtonHost host;
    ASSERT_EQ(controls::DllRegisterServer(), com::S_OK);
    QObject* button = com::CreateObject(StyledButton::kClassId, host.window());
    QObject* bar =
        com::CreateObject(QStringLiteral("{FB4AE576-27B4-493D-A905-B4D9AB0E0AC9}"), host.window());
    EXPECT_NE(qobject_cast<StyledButton*>(button), nullptr);
    EXPECT_NE(qobject_cast<XP_ProgressBar*>(bar), nullptr);
    QObject* byProgId =
        com::CreateObject(QStringLiteral("KestrovaCommonControls.StyledButton"), host.window());
    EXPECT_NE(qobject_cast<StyledButton*>(byProgId), nullptr);

    com::Factory factory;
    EXPECT_EQ(controls::DllGetClassObject(com::Guid::parse(XP_ProgressBar::kClassId), &factory),
              com::S_OK);
    // An identifier that no class was registered under has to come back as an error code, not as
    // an exception or an empty factory with S_OK.
    EXPECT_EQ(
        controls::DllGetClassObject(
            com::Guid::parse(QStringLiteral("{00000000-0000-0000-0000-000000000001}")), &factory),
        com::CLASS_E_CLASSNOTAVAILABLE);
    // Once unregistered, the same call that worked above throws. The classes stay unregistered
    // when the test ends, so code that runs later in this process and creates them by identifier
    // has to register them again.
    controls::DllUnregisterServer();
    EXPECT_THROW(com::CreateObject(StyledButton::kClassId), rt::RuntimeError);
}

TEST(StyledButtonProperties, NewButtonTakesTheContainersNameAndButtonFaceColours) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 120, 36}, QStringLiteral("vbNew"));
    EXPECT_EQ(b->Caption(), QStringLiteral("vbNew"));
    EXPECT_EQ(b->CaptionAlign(), AlignCenter);
    // The top bit marks a system colour and the low bits give its index: 0x8000000F is index 15,
    // the button face. The property reads back in this form, not as the resolved colour.
    EXPECT_EQ(b->BackColor(), 0x8000000Fu);
    EXPECT_EQ(b->HoverBackColor(), 0x8000000Fu);
    EXPECT_EQ(b->GradientColor(), 0u);
    EXPECT_EQ(b->FontSize(), 12);
    EXPECT_TRUE(b->ShowFocusRect());
}

TEST(StyledButtonProperties, ButtonAddedToAProgramWindowIsCaptionedWithItsName) {
    forms::Form window(QStringLiteral("frmButtons"));
    auto* b = window.add<StyledButton>(QStringLiteral("vbSave"), {120, 120, 1500, 480});
    EXPECT_EQ(b->Caption(), QStringLiteral("vbSave"));
}

// Qt's isEnabled() also turns false when a parent is disabled, whereas Enabled() has to report the
// button's own setting alone. The test switches the container and the button separately to keep
// the two apart.
TEST(StyledButtonProperties, EnabledIsTheButtonsOwnWhateverItsContainer) {
    ButtonHost host;
    auto* frame = new QWidget(host.window());
    host.host.place(frame, {10, 10, 200, 80});
    // Built by hand so that the frame, not the host's window, is the parent. The name is set
    // before InitNew(), since a new button takes its caption from its name.
    auto* b = new StyledButton(frame);
    b->setObjectName(QStringLiteral("vbInFrame"));
    b->setGeometry(10, 10, 120, 36);
    b->InitNew();
    b->show();

    frame->setEnabled(false);
    EXPECT_TRUE(b->Enabled()) << "a disabled container leaves the button's own setting";
    // If the container's state leaked into the saved properties, a button saved inside a disabled
    // frame would be loaded as disabled itself.
    EXPECT_FALSE(b->WriteProperties().contains(QStringLiteral("Enabled")));
    b->setEnabled(false);
    EXPECT_FALSE(b->Enabled());
    // The button was switched off while its container was off too, so this is where a setting that
    // merely mirrored the container would wrongly come back on.
    frame->setEnabled(true);
    EXPECT_FALSE(b->Enabled()) << "enabling the container does not enable the button";
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->getProperty(QStringLiteral("Enabled")).toBool());
    b->setEnabled(true);
    EXPECT_TRUE(b->isEnabled());
}

// A refused value leaves the state alone; only design mode tells the user why.
struct Refusal {
    // Serves both as the source of the generated test name and as the text added to failed checks,
    // so it should differ between cases.
    const char* what;
    // Brings the button into the state in which the assignment is refused. It runs before design
    // mode is chosen.
    std::function<void(StyledButton*)> setUp;
    std::function<void(StyledButton*)> assign;
    // Returns true when the property still has the value it had before assign ran.
    std::function<bool(StyledButton*)> unchanged;
    // The exact prompt expected in design mode, including any line break inside it.
    QString message;
};

class StyledButtonRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(StyledButtonRefusals, ShowTheirMessageOnlyInDesignMode) {
    const Refusal& r = GetParam();
    // Both modes get their own host, recorder and button, so nothing left over from the design
    // mode pass can influence the second one.
    for (bool design : {true, false}) {
        ButtonHost host;
        testsupport::ScriptedMessageBoxes boxes;
        StyledButton* b = host.button();
        r.setUp(b);
        host.designMode(design);
        // Drops whatever setUp or the change of mode may have shown, so the count below covers the
        // refused assignment alone.
        boxes.clear();
        r.assign(b);
        EXPECT_TRUE(r.unchanged(b)) << r.what;
        if (design) {
            // An assertion rather than an expectation, because the next lines index the first box
            // and must not run on an empty list.
            ASSERT_EQ(boxes.shown().size(), 1u) << r.what;
            EXPECT_EQ(boxes.shown()[0].prompt, r.message);
            EXPECT_EQ(boxes.shown()[0].style, forms::vbInformation);
            EXPECT_EQ(boxes.shown()[0].title, controls::libraryTitle());
        } else {
            EXPECT_TRUE(boxes.shown().empty()) << r.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StyledButtonRefusals,
    ::testing::Values(
        Refusal{"Value on a command button", [](StyledButton*) {},
                [](StyledButton* b) { b->setValue(true); },
                [](StyledButton* b) { return !b->Value(); },
                QStringLiteral("This property is not applicable for command button modes.")},
        Refusal{"custom shape without picture", [](StyledButton*) {},
                [](StyledButton* b) { b->setButtonShape(sb_CustomFlat); },
                [](StyledButton* b) { return b->ButtonShape() == sb_Rectangular; },
                QStringLiteral("The Picture Property must be assigned first and must be a bitmap "
                               "or JPEG.")},
        Refusal{"custom shape with an icon", [](StyledButton* b) { b->setPicture(icon(16)); },
                [](StyledButton* b) { b->setButtonShape(sb_Custom3DBorder); },
                [](StyledButton* b) { return b->ButtonShape() == sb_Rectangular; },
                QStringLiteral("The Picture Property must be assigned first and must be a bitmap "
                               "or JPEG.")},
        Refusal{"left caption beside a top-centred picture",
                [](StyledButton* b) {
                    // The picture and its alignment are what make a left caption invalid. The
                    // caption is still centred by default at this point, so AlignCenter afterwards
                    // means that nothing was stored.
                    b->setPicture(bitmap(16, 16));
                    b->setPictureAlign(sb_TopCenter);
                },
                [](StyledButton* b) { b->setCaptionAlign(AlignLeft); },
                [](StyledButton* b) { return b->CaptionAlign() == AlignCenter; },
                QStringLiteral("When button images are aligned top/bottom center, \r\nbutton "
                               "captions can only be center aligned")},
        Refusal{"picture size of a shaped button",
                [](StyledButton* b) {
                    // The shape is accepted because a bitmap is already there, and taking it
                    // switches the picture size to sb_Fill_ScaleUpDown. That is why the refused
                    // sb_16x16 is expected to leave that value and not the button's earlier one.
                    b->setPicture(bitmap(64, 32));
                    b->setButtonShape(sb_CustomFlat);
                },
                [](StyledButton* b) { b->setPictureSize(sb_16x16); },
                [](StyledButton* b) { return b->PictureSize() == sb_Fill_ScaleUpDown; },
                QStringLiteral("The picture size cannot be changed for Shaped buttons")}),
    [](const auto& test) { return testsupport::caseName(test.param.what); });

// Differs from the refusals above: the message is a warning about a setting without effect on a
// rectangular button, and the value is kept all the same.
TEST(StyledButtonProperties, CustomClickWarnsButIsStored) {
    ButtonHost host;
    testsupport::ScriptedMessageBoxes boxes;
    StyledButton* b = host.button();
    host.designMode(true);
    b->setCustomClick(sb_cSouthEast);
    EXPECT_EQ(b->CustomClick(), sb_cSouthEast);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(
        boxes.shown()[0].prompt,
        QStringLiteral("This property has no effect unless the Button Shape is a custom shape."));
}

TEST(StyledButtonProperties, OutOfRangeValuesAreIgnoredSilently) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setButtonStyle(9);
    b->setButtonStyle(-1);
    EXPECT_EQ(b->ButtonStyle(), sb_w95);
    // kStyleNone is a valid style although 9 and -1 are not, so a range check on the style has to
    // let it through.
    b->setButtonStyle(kStyleNone);
    EXPECT_EQ(b->ButtonStyle(), kStyleNone);
    // Size 2 is stored first so that the check after 5 shows the last accepted value surviving,
    // rather than a clamp to the nearest limit.
    b->setPictureSize(2);
    EXPECT_EQ(b->PictureSize(), 2);
    b->setPictureSize(5);
    EXPECT_EQ(b->PictureSize(), 2);
    b->setGradientMode(5);
    EXPECT_EQ(b->GradientMode(), 0);
    b->setMode(3);
    EXPECT_EQ(b->Mode(), 0);
}

// The character after a single ampersand becomes the access key. Comparing in upper case leaves
// the letter case in which the key is stored open.
TEST(StyledButtonProperties, CaptionChoosesTheAccessKey) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setCaption(QStringLiteral("&Save"));
    EXPECT_EQ(b->AccessKeys().toUpper(), QStringLiteral("S"));
    b->setCaption(QStringLiteral("Plain"));  // keeps the key
    EXPECT_EQ(b->AccessKeys().toUpper(), QStringLiteral("S"));
    // The doubled ampersand stands for a literal one and is skipped, so the key comes from the
    // later single one: C, not a space.
    b->setCaption(QStringLiteral("Fish && &Chips"));
    EXPECT_EQ(b->AccessKeys().toUpper(), QStringLiteral("C"));
    // An ampersand with nothing after it names no key. Unlike a caption without any ampersand, it
    // clears the previous key, and the caption itself is kept unchanged.
    b->setCaption(QStringLiteral("End&"));
    EXPECT_EQ(b->AccessKeys(), QString());
    EXPECT_EQ(b->Caption(), QStringLiteral("End&"));
}

TEST(StyledButtonProperties, CustomShapeForcesScaledPictureAndCentredCaption) {
    ButtonHost host;
    StyledButton* b = host.button();
    // The caption is moved off centre beforehand; otherwise the AlignCenter check below would pass
    // on the default value.
    b->setCaptionAlign(AlignLeft);
    b->setPicture(bitmap(64, 32));
    b->setButtonShape(sb_CustomFlat);
    EXPECT_EQ(b->ButtonShape(), sb_CustomFlat);
    EXPECT_EQ(b->PictureSize(), sb_Fill_ScaleUpDown);
    EXPECT_EQ(b->CaptionAlign(), AlignCenter);

    b->setButtonShape(sb_Custom3DBorder);
    // A custom shape is cut from its picture, so taking the picture away has to bring the button
    // back to a rectangle.
    b->setPicture(gdi::Picture());
    EXPECT_EQ(b->ButtonShape(), sb_Rectangular);
}

TEST(StyledButtonProperties, HoverColoursFollowTheirLocks) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setForeColor(0xFF);
    EXPECT_EQ(b->HoverForeColor(), 0xFFu);
    // Giving the hover text its own colour releases the text lock, and the back colour lock is
    // what remains.
    b->setHoverForeColor(0xFF00);
    EXPECT_EQ(b->HoverColorLocks(), sb_LockBackColorOnly);

    // The value 7 is stored as it is and locks neither colour, so the hover back colour keeps the
    // button face while the back colour changes.
    b->setHoverColorLocks(7);
    EXPECT_EQ(b->HoverColorLocks(), 7);
    b->setBackColor(0x123456);
    EXPECT_EQ(b->HoverBackColor(), 0x8000000Fu);  // nothing locked

    b->setHoverColorLocks(sb_LockTextandBackColor);
    // With the back lock on and a gradient in use, the hover back colour is taken from the
    // gradient colour and no longer from the back colour 0x123456.
    b->setGradientColor(0xFFFFFF);
    b->setGradientMode(sb_Bottom2Top);
    EXPECT_EQ(b->HoverBackColor(), 0xFFFFFFu);
    b->setBackColor(0x8080FF);  // the hover colour already is the gradient colour
    EXPECT_EQ(b->HoverBackColor(), 0xFFFFFFu);
    EXPECT_EQ(b->HoverColorLocks(), sb_LockTextandBackColor);
    b->setGradientColor(0x00FF00);  // followed while the back lock holds
    EXPECT_EQ(b->HoverBackColor(), 0x00FF00u);
}

TEST(StyledButtonProperties, ResetDefaultColorsWorksOnlyInDesignMode) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setBackColor(0x123456);
    // Outside design mode the assignment does nothing, and the property reads false even after
    // true was assigned.
    b->setResetDefaultColors(true);
    EXPECT_EQ(b->BackColor(), 0x123456u);
    EXPECT_FALSE(b->ResetDefaultColors());
    host.designMode(true);
    b->setGradientMode(sb_Top2Bottom);
    b->setResetDefaultColors(true);
    EXPECT_EQ(b->BackColor(), 0x8000000Fu);
    // The reset sets the gradient colour to the button face, which is not the 0 that a new button
    // starts with.
    EXPECT_EQ(b->GradientColor(), 0x8000000Fu);
    EXPECT_EQ(b->GradientMode(), 0);
}

TEST(StyledButtonProperties, DelayedDrawingWaitsUntilRefreshOrAForeColourChange) {
    ButtonHost host;
    StyledButton* b = host.button();
    // A deep copy, so that later drawing into the button's buffer cannot change the picture it is
    // compared with.
    const QImage before = b->backBuffer().copy();
    b->DelayDrawing(true);
    b->setCaption(QStringLiteral("Changed"));
    b->setBackColor(0x00FF00);
    b->setGradientMode(sb_Top2Bottom);
    EXPECT_EQ(b->backBuffer(), before);
    // This one setter ends the delay by itself, so the caption, back colour and gradient held back
    // so far reach the buffer together with it.
    b->setForeColor(0xFF);
    EXPECT_FALSE(b->drawingDelayed());
    EXPECT_NE(b->backBuffer(), before);
}

TEST(StyledButtonProperties, ReachableByNameAndDispatchId) {
    ButtonHost host;
    StyledButton* b = host.button();
    // The lower-case name reaches ButtonStyle, so lookup by name ignores letter case.
    b->setProperty(QStringLiteral("buttonstyle"), 2);
    EXPECT_EQ(b->ButtonStyle(), sb_XP);
    b->setProperty(0x68030006, 4);
    EXPECT_EQ(b->getProperty(QStringLiteral("GradientMode")).toInt(), 4);
    EXPECT_EQ(b->getProperty(0x68030019).toString(), b->Caption());
    b->invoke(QStringLiteral("DelayDrawing"), {true});
    EXPECT_TRUE(b->drawingDelayed());
    // Dispatch identifiers reach methods as well as properties; this call ends the delay that was
    // started by name.
    b->invoke(0x6003001C);
    EXPECT_FALSE(b->drawingDelayed());
    try {
        b->getProperty(QStringLiteral("NoSuchMember"));
        // Reached when the unknown name raised nothing, which would otherwise let the test pass
        // without checking the error number.
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::ObjectDoesNotSupportProperty);
    }
}
