// Timers of elements under a manual clock, property pages in their frame, and focus
// entering and leaving a control with its elements.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "activex/errors.h"
#include "activex/property_page.h"
#include "activex/text_box.h"
#include "activex/timer.h"
#include "com/dispatch.h"
#include "raises.h"
#include "sample_control.h"
#include "testsupport/events.h"

namespace ax {
namespace {

// The clock moves only when advanced, so the counts are exact: with an interval of 10, advancing
// by 35 ticks at 10, 20 and 30. Disabling stops the ticks, and an interval of 70000 is refused
// with an error.
TEST(TimerControl, TicksEveryIntervalWhileEnabled) {
    // Declared first so that it is destroyed last, after the timer that runs on it.
    testsupport::SteppedClock clock;
    QWidget form;
    auto* control = new testing::SampleControl(&form);
    TimerControl timer(control, "tmrMain");
    int ticks = 0;
    QObject::connect(&timer, &TimerControl::Timer, [&ticks] { ++ticks; });
    clock.advance(100);
    EXPECT_EQ(ticks, 0);  // interval 0: off
    timer.setInterval(10);
    clock.advance(35);
    EXPECT_EQ(ticks, 3);
    timer.setEnabled(false);
    clock.advance(50);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(testing::errorOf([&] { timer.setInterval(70000); }), rt::err::InvalidPropertyValue);
}

// A page over the sample control's caption.
class CaptionPage : public PropertyPage {
  public:
    CaptionPage() : PropertyPage("General") {}
    QString shown;
    QString typed;
    // When set, ApplyChanges returns early and the page stays marked as changed, as a page does
    // whose input fails its own test.
    bool refuse = false;

  protected:
    // Reads the caption late-bound from the first selected control, so the page needs no knowledge
    // of the control's type.
    void SelectionChanged() override {
        shown = com::GetProperty(SelectedControls().value(0), "Caption").toString();
    }
    // The changed mark is cleared only after the caption is written. The frame learns from that
    // mark whether the page applied its changes, so clearing it on the refusing path would let OK
    // close the frame.
    void ApplyChanges() override {
        if (refuse) return;
        com::SetProperty(SelectedControls().value(0), "Caption", typed);
        setChanged(false);
    }
};

// Adding the page is enough to have it read the selection, so "Old" is there with no further call.
// The Apply button follows the page's changed mark both ways: on when it is set, off once applying
// has cleared it.
TEST(PropertyPages, APageShowsTheSelectionAndAppliesItsChanges) {
    testing::SampleControl control;
    control.setCaption("Old");
    PropertyPageFrame frame({&control});
    auto* page = new CaptionPage;
    frame.addPage(page);
    frame.addPage(new PropertyPage("Font"));
    EXPECT_EQ(page->shown, "Old");
    EXPECT_FALSE(frame.applyButton()->isEnabled());

    page->typed = "New";
    page->setChanged(true);
    EXPECT_TRUE(frame.applyButton()->isEnabled());
    frame.applyButton()->click();
    EXPECT_EQ(control.Caption(), "New");
    EXPECT_FALSE(frame.applyButton()->isEnabled());
}

// The refusing page is added second, behind the "Font" page, so the frame must turn to it as well
// as stay open. The result remains 0 because nothing was accepted.
TEST(PropertyPages, OkStaysOnAPageWhoseTestFails) {
    testing::SampleControl control;
    PropertyPageFrame frame({&control});
    auto* page = new CaptionPage;
    frame.addPage(new PropertyPage("Font"));
    frame.addPage(page);
    page->refuse = true;
    page->setChanged(true);
    frame.accept();
    EXPECT_EQ(frame.result(), 0);
    EXPECT_EQ(frame.currentPage(), page);
}

// Both moves wrap round: back from page 0 goes to the last page, 1, and forward from there returns
// to 0.
TEST(PropertyPages, CtrlShiftTabMovesToTheNeighbouringPage) {
    testing::SampleControl control;
    PropertyPageFrame frame({&control});
    frame.addPage(new PropertyPage("General"));
    frame.addPage(new PropertyPage("Font"));
    // Qt reports Tab with Shift held as a key of its own, Key_Backtab, so the frame has to handle
    // both keys.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(&frame, &back);
    EXPECT_EQ(frame.currentIndex(), 1);
    QKeyEvent next(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(&frame, &next);
    EXPECT_EQ(frame.currentIndex(), 0);
}

// The same pixels are refused as a bitmap and taken as an icon, so the picture's declared type
// decides and not its content. Pointer 99 shows the icon, and the refused 42 leaves 99 in force.
TEST(MousePointer, TheCustomPointerTakesIconsOnly) {
    testing::SampleControl control;
    QImage pixels(16, 16, QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    // Caught by hand because the description is checked along with the number.
    try {
        control.setMouseIcon(gdi::Picture::fromImage(pixels, gdi::PICTYPE_BITMAP));
        ADD_FAILURE() << "a bitmap was taken";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidPicture);
        EXPECT_EQ(e.description(), "Invalid picture");
    }
    control.setMouseIcon(gdi::Picture::fromImage(pixels, gdi::PICTYPE_ICON));
    control.setMousePointer(99);
    EXPECT_EQ(control.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(testing::errorOf([&] { control.setMousePointer(42); }),
              rt::err::InvalidPropertyValue);
    EXPECT_EQ(control.MousePointer(), 99);
}

// A pointer made anew is a new cursor for the display to make each time the pointer is set,
// as a hover over links does at every move; the icon's pointer is made once.
TEST(MousePointer, TheCustomPointerIsMadeOnceForItsIcon) {
    testing::SampleControl control;
    QImage pixels(16, 16, QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    control.setMouseIcon(gdi::Picture::fromImage(pixels, gdi::PICTYPE_ICON));
    control.setMousePointer(99);
    // Copies of a pixmap share a cache key, while one built again from the same image gets a new
    // key. An equal key after switching to 0 and back therefore proves that the pointer was
    // reused.
    const qint64 made = control.cursor().pixmap().cacheKey();
    control.setMousePointer(0);
    control.setMousePointer(99);
    EXPECT_EQ(control.cursor().pixmap().cacheKey(), made);
    pixels.fill(Qt::white);
    // The pointer is still 99, so setting another icon must replace the cursor by itself, without
    // a second setMousePointer.
    control.setMouseIcon(gdi::Picture::fromImage(pixels, gdi::PICTYPE_ICON));
    EXPECT_NE(control.cursor().pixmap().cacheKey(), made) << "a new icon shows at once";
    EXPECT_EQ(control.cursor().pixmap().toImage().pixelColor(8, 8), QColor(Qt::white));
}

// Records the control's focus hooks in the order they run.
class FocusControl : public testing::SampleControl {
  public:
    using SampleControl::SampleControl;
    QStringList focus;

  protected:
    void UserControl_EnterFocus() override { focus << "EnterFocus"; }
    void UserControl_ExitFocus() override { focus << "ExitFocus"; }
};

// Focus goes from the control to its own editor and then to a button outside. The first move stays
// within the control and must add no entry, so just one enter and one exit are recorded.
TEST(Focus, MovingAmongAControlsElementsKeepsTheFocusInside) {
    QWidget form;
    auto* control = new FocusControl(&form);
    auto* editor = new TextBox(control, "txtEdit");
    auto* outside = new QPushButton(&form);
    form.show();
    // Qt gives keyboard focus to widgets of the active window only, so the form is shown and
    // activated before the focus moves.
    QApplication::setActiveWindow(&form);
    control->setFocus();
    editor->SetFocus();
    outside->setFocus();
    EXPECT_EQ(control->focus, (QStringList{"EnterFocus", "ExitFocus"}));
}

}  // namespace
}  // namespace ax
