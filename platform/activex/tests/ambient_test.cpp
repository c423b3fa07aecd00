// Ambient properties: what a control learns of its container, the change notifications,
// design mode, and which control displays as the window's default button.

#include <gtest/gtest.h>

#include <QApplication>

#include "activex/container_ambient.h"
#include "sample_control.h"

namespace ax {
namespace {

// The fixture puts one control directly on a form and another on a frame nested in that form, so a
// test can see how far a setting made on either container reaches. Settings go in through
// ContainerAmbient::of, and each control answers with what Ambient() reads and with the property
// names logged in ambientChanges. The controls belong to their parent widgets; the frame is a
// member declared after the form, so it is destroyed first and leaves its parent cleanly.
class AmbientTest : public ::testing::Test {
  protected:
    QWidget form;
    QWidget frame{&form};
    testing::SampleControl* onForm = new testing::SampleControl(&form);
    testing::SampleControl* onFrame = new testing::SampleControl(&frame);
};

TEST_F(AmbientTest, AContainerWithoutAmbientPropertiesOffersThoseOfARunningForm) {
    onForm->setObjectName("vbSave");
    const AmbientProperties ambient = onForm->Ambient();
    EXPECT_TRUE(ambient.UserMode);
    EXPECT_EQ(ambient.DisplayName, "vbSave");
    EXPECT_FALSE(ambient.DisplayAsDefault);
    EXPECT_EQ(ambient.BackColor, 0x8000000Fu);
    EXPECT_EQ(ambient.ForeColor, 0x80000012u);
    EXPECT_EQ(ambient.Font->Name(), "MS Sans Serif");
    EXPECT_EQ(ambient.ScaleUnits, "Twip");
}

TEST_F(AmbientTest, AChangeReachesEveryControlInsideTheContainerOnce) {
    ContainerAmbient::of(&form).setBackColor(0xFF0000);
    EXPECT_EQ(onForm->ambientChanges, QStringList{"BackColor"});
    EXPECT_EQ(onFrame->ambientChanges, QStringList{"BackColor"});
    EXPECT_EQ(onFrame->Ambient().BackColor, 0xFF0000u);
    ContainerAmbient::of(&form).setBackColor(0xFF0000);  // no change, no notification
    EXPECT_EQ(onForm->ambientChanges.size(), 1);
}

TEST_F(AmbientTest, ANearerContainerKeepsItsOwnAmbientProperties) {
    // The frame gets its own colour first, so the form's later change stops there: the nested
    // control logs one ForeColor, not two.
    ContainerAmbient::of(&frame).setForeColor(0x00FF00);
    ContainerAmbient::of(&form).setForeColor(0x0000FF);
    EXPECT_EQ(onFrame->ambientChanges, QStringList{"ForeColor"});
    EXPECT_EQ(onFrame->Ambient().ForeColor, 0x00FF00u);
    EXPECT_EQ(onForm->Ambient().ForeColor, 0x0000FFu);
}

TEST_F(AmbientTest, TheAmbientFontIsTheControlsOwnCopy) {
    ContainerAmbient::of(&form).setFont(Font::create("Tahoma", 10));
    EXPECT_EQ(onForm->ambientChanges, QStringList{"Font"});
    const FontRef font = onForm->Ambient().Font;
    // Resizing the font that was handed out to 20 must leave the next read at the container's 10.
    font->setSize(20);
    EXPECT_EQ(onForm->Ambient().Font->Size(), 10.0);
}

TEST_F(AmbientTest, DesignModeIsTheContainersUserModeTurnedOff) {
    ContainerAmbient::of(&form).setUserMode(false);
    EXPECT_FALSE(onForm->Ambient().UserMode);
    EXPECT_FALSE(onFrame->Ambient().UserMode);
    // The log is compared before the mode is turned back on, while it holds just one change.
    EXPECT_EQ(onForm->ambientChanges, QStringList{"UserMode"});
    ContainerAmbient::of(&form).setUserMode(true);
    EXPECT_TRUE(onForm->Ambient().UserMode);
}

TEST_F(AmbientTest, TheDefaultButtonDisplaysAsDefaultUntilAnotherButtonHasTheFocus) {
    onForm->setDefaultCancel(true);
    onFrame->setDefaultCancel(true);
    form.show();
    // Qt gives a widget the focus only in the active window, so this must come before setFocus.
    QApplication::setActiveWindow(&form);

    onForm->extender().set("Default", true);
    EXPECT_TRUE(onForm->Ambient().DisplayAsDefault);
    EXPECT_EQ(onForm->ambientChanges, QStringList{"DisplayAsDefault"});
    EXPECT_TRUE(onFrame->ambientChanges.isEmpty());

    onFrame->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(onForm->Ambient().DisplayAsDefault);
    EXPECT_TRUE(onFrame->Ambient().DisplayAsDefault);
    // Two entries: one for gaining the default display, one for losing it to the focused button.
    EXPECT_EQ(onForm->ambientChanges.size(), 2);
    EXPECT_EQ(onFrame->ambientChanges, QStringList{"DisplayAsDefault"});
}

}  // namespace
}  // namespace ax
