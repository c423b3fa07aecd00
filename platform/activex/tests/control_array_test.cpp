// Control arrays of elements: loading clones of element 0, unloading, bounds, and the
// handlers connected to every element.

#include <gtest/gtest.h>

#include "activex/control_array.h"
#include "activex/label.h"
#include "activex/picture_box.h"
#include "raises.h"
#include "runtime/error.h"
#include "sample_control.h"

namespace ax {
namespace {

using testing::errorOf;

// The fixture wraps a label that already exists in a control array, where it becomes element 0;
// the tests then load copies of it, look them up by index and unload them. The label is created
// before the array that is built from it, and it is a child of the control, which the form owns.
// The array is declared last and so is destroyed before those widgets.
class ControlArrayTest : public ::testing::Test {
  protected:
    QWidget form;
    testing::SampleControl* control = new testing::SampleControl(&form);
    Label* first = new Label(control, "lblItem");
    ControlArray<Label> labels{first};
};

TEST_F(ControlArrayTest, LoadMakesAHiddenCopyOfTheFirstElement) {
    // The properties are set before Load, since the copy takes the values the first element has at
    // that moment.
    first->Move(150, 300, 1500, 300);
    first->setCaption("Item");
    first->setForeColor(0xFF);
    first->setToolTipText("tip");
    Label* second = labels.Load(1);
    EXPECT_EQ(second->Name(), "lblItem");
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(second->Caption(), "Item");
    EXPECT_EQ(second->ForeColor(), 0xFFu);
    EXPECT_EQ(second->ToolTipText(), "tip");
    EXPECT_EQ(second->geometry(), first->geometry());
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(second->parentWidget(), control);
    EXPECT_NE(second->Font(), first->Font());  // its own font object
    EXPECT_EQ(labels(1), second);
}

TEST_F(ControlArrayTest, BoundsFollowLoadAndUnload) {
    labels.Load(1);
    // Indexes may leave gaps: with 0, 1 and 4 loaded, UBound is 4 but Count is 3.
    labels.Load(4);
    EXPECT_EQ(labels.LBound(), 0);
    EXPECT_EQ(labels.UBound(), 4);
    EXPECT_EQ(labels.Count(), 3);
    labels.Unload(4);
    EXPECT_EQ(labels.UBound(), 1);
    // No events run after Unload, so the label must have left its parent by the time the call
    // returns.
    EXPECT_EQ(control->findChildren<Label*>().size(), 2);
}

TEST_F(ControlArrayTest, RefusesWhatCannotBeDone) {
    labels.Load(1);
    EXPECT_EQ(errorOf([&] { labels.Load(1); }), err::ObjectAlreadyLoaded);
    EXPECT_EQ(errorOf([&] { labels(2); }), err::ElementDoesNotExist);
    EXPECT_EQ(errorOf([&] { labels.Unload(2); }), err::ElementDoesNotExist);
    EXPECT_EQ(errorOf([&] { labels.Unload(0); }), err::CannotUnloadFirstElement);
    EXPECT_EQ(labels.Count(), 2);
}

TEST_F(ControlArrayTest, HandlersReachEveryElementWithItsIndex) {
    QList<int> clicked;
    // The callback also runs for elements already in the array: element 0 existed before this
    // call, yet its click is recorded below.
    labels.onLoad([&](Label* label) {
        QObject::connect(label, &Element::Click, [&clicked, label] { clicked << label->Index(); });
    });
    labels.Load(2);
    emit labels(2)->Click();
    emit labels(0)->Click();
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(clicked, (QList<int>{2, 0}));
}

TEST_F(ControlArrayTest, APictureBoxCopyKeepsItsSurfaceSettings) {
    auto* box = new PictureBox(control, "picGroup");
    box->setAutoRedraw(true);
    box->setScaleMode(vbPixels);
    box->setBackColor(0x00FF00);
    box->setBorderStyle(vbBSNone);
    box->resize(40, 20);
    ControlArray<PictureBox> boxes{box};
    PictureBox* copy = boxes.Load(1);
    EXPECT_TRUE(copy->AutoRedraw());
    EXPECT_EQ(copy->ScaleMode(), vbPixels);
    EXPECT_EQ(copy->BackColor(), 0x00FF00u);
    EXPECT_EQ(copy->BorderStyle(), vbBSNone);
    EXPECT_EQ(copy->Image().pixelColor(5, 5), QColor(0, 255, 0));
    copy->ZOrder(0);
    // Qt keeps sibling widgets in stacking order with the topmost last, so being last means being
    // in front.
    EXPECT_EQ(control->children().last(), copy);
}

}  // namespace
}  // namespace ax
