// Late-bound access to a control: its property table by name or dispatch id, then its
// extender properties; anything else is error 438.

#include <gtest/gtest.h>

#include "activex/errors.h"
#include "raises.h"
#include "runtime/error.h"
#include "sample_control.h"

namespace ax {
namespace {

using testing::errorOf;

// The fixture holds one control and a com::Dispatch reference to that same object, so a test can
// write through the late-bound interface and check the result with the control's typed getters, or
// the other way round. The reference is bound from the pointer, so it has to be declared after it.
// Lookups by name mostly go through the reference, those by dispatch id through the control, and
// refused calls are caught with errorOf and compared by error number.
class DispatchTest : public ::testing::Test {
  protected:
    QWidget form;
    testing::SampleControl* control = new testing::SampleControl(&form);
    com::Dispatch& dispatch = *control;
};

TEST_F(DispatchTest, PropertiesByNameWithoutCase) {
    dispatch.setProperty("caption", QStringLiteral("Save"));
    EXPECT_EQ(control->Caption(), "Save");
    EXPECT_EQ(dispatch.getProperty("CAPTION").toString(), "Save");
    dispatch.setProperty("BackStyle", QStringLiteral("3"));  // converted as an assignment would
    EXPECT_EQ(control->BackStyle(), 3);
    dispatch.setProperty("ShowFocusRect", 0);
    EXPECT_FALSE(control->ShowFocusRect());
}

TEST_F(DispatchTest, PropertiesAndMethodsByDispatchId) {
    control->setProperty(0x68030019, QStringLiteral("Exit"));
    EXPECT_EQ(control->getProperty(0x68030019).toString(), "Exit");
    // The arguments are passed in order and the result comes back as a variant: 2 + 40 gives 42.
    EXPECT_EQ(control->invoke(0x60030001, {2, 40}).toInt(), 42);
    EXPECT_EQ(errorOf([&] { control->getProperty(0x12345); }),
              rt::err::ObjectDoesNotSupportProperty);
}

TEST_F(DispatchTest, MethodsByName) {
    // The text "5" is converted to a number before the call, so the answer is 11 and not a joined
    // "56".
    EXPECT_EQ(dispatch.invoke("add", {QStringLiteral("5"), 6}).toInt(), 11);
}

TEST_F(DispatchTest, ExtenderPropertiesAnswerWhatTheControlDoesNotHave) {
    control->setObjectName("vbSave");
    dispatch.setProperty("Left", 1500);
    dispatch.setProperty("Tag", QStringLiteral("x"));
    EXPECT_EQ(dispatch.getProperty("name").toString(), "vbSave");
    EXPECT_EQ(dispatch.getProperty("LEFT").toDouble(), 1500.0);
    // Left is in twips, 15 to a pixel here, so 1500 puts the control at x = 100.
    EXPECT_EQ(control->x(), 100);
    EXPECT_EQ(dispatch.getProperty("Tag").toString(), "x");
    dispatch.invoke("Move", {150, 300, 1500, 450});
    // The same scale applies to all four arguments: 150, 300, 1500 and 450 become 10, 20, 100 and
    // 30.
    EXPECT_EQ(control->geometry(), QRect(10, 20, 100, 30));
}

TEST_F(DispatchTest, UnknownNamesRaise438AndNothingChanges) {
    const QString before = control->Caption();
    EXPECT_EQ(errorOf([&] { dispatch.getProperty("Colour"); }),
              rt::err::ObjectDoesNotSupportProperty);
    // "Captions" differs from a real property by one letter, so a lookup that accepted a partial
    // match would change the caption and fail the last check.
    EXPECT_EQ(errorOf([&] { dispatch.setProperty("Captions", QStringLiteral("x")); }),
              rt::err::ObjectDoesNotSupportProperty);
    EXPECT_EQ(errorOf([&] { dispatch.invoke("Launch", {1}); }),
              rt::err::ObjectDoesNotSupportProperty);
    EXPECT_EQ(control->Caption(), before);
}

TEST_F(DispatchTest, ReadOnlyPropertiesAndWrongTypesAreRefused) {
    EXPECT_EQ(dispatch.getProperty("Version").toString(), "1.0");
    EXPECT_EQ(errorOf([&] { dispatch.setProperty("Version", QStringLiteral("2")); }),
              err::PropertyIsReadOnly);
    // "wide" cannot become a number, unlike the "3" accepted elsewhere, and the refused write must
    // leave BackStyle at 0.
    EXPECT_EQ(errorOf([&] { dispatch.setProperty("BackStyle", QStringLiteral("wide")); }),
              rt::err::TypeMismatch);
    EXPECT_EQ(errorOf([&] { dispatch.setProperty("Font", 5); }), rt::err::TypeMismatch);
    EXPECT_EQ(control->BackStyle(), 0);
}

TEST_F(DispatchTest, TheComHelpersReachTheControlsOwnDispatch) {
    com::SetProperty(control, "Caption", QStringLiteral("Via helper"));
    EXPECT_EQ(com::GetProperty(control, "caption").toString(), "Via helper");
}

}  // namespace
}  // namespace ax
