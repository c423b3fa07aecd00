// Pointer input through real events: hover, pressed and selected looks, the events, the
// title-bar drag and the window buttons.

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QSignalSpy>
#include <functional>

#include "forms/form.h"
#include "ribbon_fixture.h"
#include "runtime/error.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"

namespace ribbon::test {
namespace {

using testsupport::mouseClick;
using testsupport::mouseMove;
using testsupport::mousePress;
using testsupport::mouseRelease;

// The point is in the element's own coordinates, which is what the mouse helpers are given
// throughout.
QPoint middle(const QWidget* element) {
    return element->rect().center();
}

// Starts each test with tab "1" current. Its categories A and B are at index 0 and 1, its buttons
// a1, b1 and b2 at 1, 2 and 3; tab "2" has the single button c1 at index 1. The index numbers in
// the tests rest on this order.
class RibbonInputTest : public RibbonTest {
  protected:
    RibbonInputTest() {
        fillSample();
        ribbon_->setTheme(1);
        ribbon_->setCaption("Brantisol - Main");
        ribbon_->Refresh();
    }
};

TEST_F(RibbonInputTest, TheHoverFrameFollowsThePointerAndAClickReportsTheButton) {
    const auto& b = ribbon_->buttons();
    QSignalSpy clicks(ribbon_, &RibbonBar::ButtonClick);
    mouseMove(b.ButMouse(2), middle(b.ButMouse(2)));
    EXPECT_TRUE(b.Button_center(2)->Visible());
    // Goes straight from one button to the next with no empty ground between, so entering button 3
    // must itself put out the frame of button 2.
    mouseMove(b.ButMouse(3), middle(b.ButMouse(3)));
    EXPECT_FALSE(b.Button_center(2)->Visible());
    EXPECT_TRUE(b.Button_center(3)->Visible());
    EXPECT_TRUE(b.Glip_on(3)->Visible()) << "the glyph takes its hover look";

    bool pressedWhileDown = false;
    mousePress(b.ButMouse(3), middle(b.ButMouse(3)));
    pressedWhileDown = b.Button_center_over(3)->Visible();
    EXPECT_TRUE(pressedWhileDown);
    // Overwrites the flag at the moment of the event. The flag is true from the press until then,
    // so a handler that did not run would leave it true and fail the check below.
    QObject::connect(ribbon_, &RibbonBar::ButtonClick, ribbon_,
                     [&] { pressedWhileDown = b.Button_center_over(3)->Visible(); });
    mouseRelease(b.ButMouse(3), middle(b.ButMouse(3)));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "b2");
    EXPECT_EQ(clicks[0][1].toString(), "Open");
    EXPECT_FALSE(pressedWhileDown) << "the pressed frame is gone before the event";

    // A point near the ribbon's right end, clear of the buttons, turned from ribbon coordinates
    // into those of the background element by subtracting its position.
    mouseMove(ribbon_->frame().Barra2, QPoint(580, 120) - ribbon_->frame().Barra2->pos());
    EXPECT_FALSE(b.Button_center(3)->Visible());
    EXPECT_FALSE(b.Glip_on(3)->Visible());
}

// The pointer leaving the ribbon straight from an element (onto the form or another window)
// reaches no element's move handler: the ribbon itself puts the hover looks out.
TEST_F(RibbonInputTest, LeavingTheRibbonPutsEveryHoverLookOut) {
    const auto& b = ribbon_->buttons();
    const auto& t = ribbon_->tabs();
    const auto& f = ribbon_->frame();
    struct Hover {
        QWidget* element;
        QWidget* look;
    };
    // One element of each kind, a button, an unselected tab and a window button, paired with the
    // look that the pointer brings up on it.
    for (const Hover& h : {Hover{b.ButMouse(2), b.Button_center(2)},
                           Hover{t.TabMouse(1), t.Tab_center_over(1)}, Hover{f.Maxoff, f.Maxon}}) {
        mouseMove(h.element, middle(h.element));
        ASSERT_FALSE(h.look->isHidden()) << h.element->objectName().toStdString();
        QEvent leave(QEvent::Leave);
        // sendEvent delivers before it returns, so the look can be checked on the next line. The
        // event goes to the ribbon alone, and no element gets a move that could put the look out
        // instead.
        QCoreApplication::sendEvent(ribbon_, &leave);
        EXPECT_TRUE(h.look->isHidden()) << h.element->objectName().toStdString();
    }
}

TEST_F(RibbonInputTest, ClickingATabSelectsItRebuildsTheStripThenReportsIt) {
    const auto& t = ribbon_->tabs();
    mouseMove(t.TabMouse(0), middle(t.TabMouse(0)));
    EXPECT_FALSE(t.Tab_center_over(0)->Visible()) << "the selected tab shows no hover look";
    mouseMove(t.TabMouse(1), middle(t.TabMouse(1)));
    EXPECT_TRUE(t.Tab_center_over(1)->Visible());

    QString categoryAtEvent;
    // Reads the first category while the event is being raised. Finding "Locations" there proves
    // that the strip was rebuilt before the host was told, so a handler may rely on the new tab's
    // contents.
    QObject::connect(ribbon_, &RibbonBar::TabClick, ribbon_,
                     [&] { categoryAtEvent = ribbon_->categories().Cat_Caption(0)->Caption(); });
    QSignalSpy clicks(ribbon_, &RibbonBar::TabClick);
    mouseClick(t.TabMouse(1), middle(t.TabMouse(1)));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "2");
    EXPECT_EQ(clicks[0][1].toString(), "Setup");
    EXPECT_EQ(categoryAtEvent, "Locations");
    EXPECT_EQ(ribbon_->CurrentTab(), "2");
    EXPECT_FALSE(t.Tab_center(0)->Visible());
    EXPECT_TRUE(t.Tab_center(1)->Visible());
    // The caption colours must change places along with the frames: the tab left behind goes back
    // to the ordinary colour and the new one takes the active colour.
    EXPECT_EQ(t.Tab_caption(0)->ForeColor(), ribbon_->TabCaptionColor());
    EXPECT_EQ(t.Tab_caption(1)->ForeColor(), ribbon_->ActiveTabCaptionColor());

    ribbon_->Refresh();
    EXPECT_TRUE(t.Tab_center(1)->Visible()) << "a rebuild keeps the current tab selected";
    EXPECT_FALSE(t.Tab_center(0)->Visible());
}

// Two kinds of refusal are told apart. Positions -1 and 31 are outside the element array and give
// a subscript error; position 5 is inside it but has no tab loaded, as the sample fills 0 to 2,
// and gives the missing-element error. Either way the current tab stays and no event is raised.
TEST_F(RibbonInputTest, TabSelectionRefusesPositionsWithoutATab) {
    QSignalSpy clicks(ribbon_, &RibbonBar::TabClick);
    for (int16_t index : {int16_t(-1), int16_t(31)}) {
        try {
            ribbon_->TabMouse_Click(index);
            // Reached only when the call did not raise; without it, a click that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << index;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
        }
    }
    int16_t unloaded = 5;
    try {
        ribbon_->TabMouse_Click(unloaded);
        ADD_FAILURE();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), ax::err::ElementDoesNotExist);
    }
    EXPECT_EQ(ribbon_->CurrentTab(), "1");
    EXPECT_EQ(clicks.count(), 0);
}

// A build lets pending events run, so a click can arrive while the strip is half built. The click
// has to be held back until that build is done and then carried out before Refresh returns, which
// the order of the recorded entries shows.
TEST_F(RibbonInputTest, ATabClickArrivingDuringABuildWaitsForTheBuildToFinish) {
    QStringList order;
    QObject::connect(ribbon_, &RibbonBar::TabClick, ribbon_,
                     [&](const QString& id) { order << "click " + id; });
    // Queued input runs while the category strip lets pending events through.
    QMetaObject::invokeMethod(
        ribbon_,
        [this, &order] {
            // This entry marks that the queued call ran inside the build. Its button count is
            // there for reading a failure; the test compares the number of entries and the second
            // one.
            order << QString("during build, buttons %1").arg(ribbon_->buttons().ButMouse.UBound());
            int16_t setup = 1;
            ribbon_->TabMouse_Click(setup);
        },
        Qt::QueuedConnection);
    ribbon_->Refresh();
    order << "refresh returned";
    // Three entries are expected: the mark from within the build, the click, and the return of
    // Refresh. Stopping here when one is absent keeps the index below in range.
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order[1], "click 2") << "the click ran after the build, before Refresh returned";
    EXPECT_EQ(ribbon_->CurrentTab(), "2");
    // An upper bound of 1 means that one button is loaded, c1 of tab "2", so nothing of the
    // interrupted tab's three buttons is left over.
    EXPECT_EQ(ribbon_->buttons().ButMouse.UBound(), 1);
    EXPECT_EQ(ribbon_->buttons().ButMouse(1)->Tag(), "c1");
}

TEST_F(RibbonInputTest, ATabClickArrivingDuringATabClicksBuildFollowsItsTabClick) {
    QStringList order;
    QObject::connect(ribbon_, &RibbonBar::TabClick, ribbon_,
                     [&](const QString& id) { order << "click " + id; });
    // Queued before the first click is made, so it runs inside that click's build. Position 2 is
    // tab "3" and position 1 is tab "2": the inner click is made while the outer one has not yet
    // reported.
    QMetaObject::invokeMethod(
        ribbon_,
        [this] {
            int16_t help = 2;
            ribbon_->TabMouse_Click(help);
        },
        Qt::QueuedConnection);
    int16_t setup = 1;
    ribbon_->TabMouse_Click(setup);
    // The inner click must wait for the outer one's event. If it were reported at once, the host
    // would hear "3" before "2" and end up believing in the wrong tab.
    EXPECT_EQ(order.join(", ").toStdString(), "click 2, click 3")
        << "the host hears of the tabs in the order they became current";
    EXPECT_EQ(ribbon_->CurrentTab(), "3");
}

// The host's code that runs while a tab click's category strip lets pending events through.
struct DuringTheBuild {
    const char* name;
    std::function<void(RibbonBar*)> host;
    // Tells the test which outcome to expect: true when the host code destroys the ribbon, false
    // when the click must still be completed.
    bool deletes;
};

class HostCodeDuringATabClick : public RibbonInputTest,
                                public ::testing::WithParamInterface<DuringTheBuild> {};

TEST_P(HostCodeDuringATabClick, TheClickGoesOnWithTheRibbonItsHostLeft) {
    // Becomes null when the ribbon is destroyed, which the plain pointer ribbon_ does not, so it
    // decides below whether ribbon_ may still be used.
    QPointer<RibbonBar> alive(ribbon_);
    QStringList clicks;
    // The host widget is the context of this handler and of the queued call below, so both belong
    // to an object that outlives the ribbon in the case that deletes it.
    QObject::connect(ribbon_, &RibbonBar::TabClick, host_.widget(),
                     [&](const QString& id) { clicks << id; });
    QMetaObject::invokeMethod(
        host_.widget(), [this] { GetParam().host(ribbon_); }, Qt::QueuedConnection);
    int16_t setup = 1;
    ribbon_->TabMouse_Click(setup);
    // Leaves the test at once if the ribbon's fate is not the expected one. Past the next check
    // ribbon_ is used again, which is only allowed while it exists.
    ASSERT_EQ(alive.isNull(), GetParam().deletes);
    if (!alive) {
        EXPECT_TRUE(clicks.isEmpty()) << "a deleted ribbon raises nothing";
        return;
    }
    // Adding a tab in mid-build must neither repeat the event nor lose it, and the clicked tab
    // must stay current although a newer one now exists.
    EXPECT_EQ(clicks, QStringList{"2"});
    EXPECT_EQ(ribbon_->CurrentTab(), "2");
    EXPECT_EQ(ribbon_->buttons().ButMouse(1)->Tag(), "c1") << "the tab's buttons are shown";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostCodeDuringATabClick,
                         ::testing::Values(DuringTheBuild{"DeletesTheRibbon",
                                                          [](RibbonBar* ribbon) { delete ribbon; },
                                                          true},
                                           DuringTheBuild{"AddsATab",
                                                          [](RibbonBar* ribbon) {
                                                              // Id "4" is not used by the sample, so this adds a
                                                              // fourth tab beside the existing three.
                                                              QString id = "4", caption = "Added";
                                                              ribbon->AddTab(id, caption);
                                                          },
                                                          false}),
                         [](const ::testing::TestParamInfo<DuringTheBuild>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(RibbonInputTest, TheLauncherHighlightsWithItsCategoryAndReportsTheCategory) {
    const auto& c = ribbon_->categories();
    // A point close to the category's corner, away from its launcher, so that the category lights
    // up without the launcher taking its stronger look.
    mouseMove(c.CatMouse(0), QPoint(3, 3));
    EXPECT_TRUE(c.Cat_Center_on(0)->Visible());
    EXPECT_TRUE(c.Cat_Dlg_on(0)->Visible());
    mouseMove(c.CatMouse(1), QPoint(3, 3));
    EXPECT_FALSE(c.Cat_Center_on(0)->Visible());
    EXPECT_FALSE(c.Cat_Dlg_on(1)->Visible()) << "a category without a launcher";
    // The pointer has to come back to the first category, because moving to the second one put its
    // launcher out and the next step needs it visible.
    mouseMove(c.CatMouse(0), QPoint(3, 3));
    // The launcher has two looks: one that comes with the category's highlight and one for the
    // pointer on the launcher itself. The second covers the first, so the click below goes to it.
    mouseMove(c.Cat_Dlg_on(0), middle(c.Cat_Dlg_on(0)));
    EXPECT_TRUE(c.Cat_Dlg_over(0)->Visible());
    QSignalSpy clicks(ribbon_, &RibbonBar::CatClick);
    mouseClick(c.Cat_Dlg_over(0), middle(c.Cat_Dlg_over(0)));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "A");
    EXPECT_EQ(clicks[0][1].toString(), "Staff");
}

TEST_F(RibbonInputTest, MainButtonQuickAccessAndCustomiseArrowReportTheirClicks) {
    const auto& f = ribbon_->frame();
    QSignalSpy main(ribbon_, &RibbonBar::MainMenuClick);
    mouseMove(f.ButtonRibbon, middle(f.ButtonRibbon));
    EXPECT_TRUE(f.ButtonRibbonover->Visible());
    // Pressing shows a third image of the main button; releasing hides it and raises the event,
    // once for the pair.
    mousePress(f.ButtonRibbon, middle(f.ButtonRibbon));
    EXPECT_TRUE(f.ButtonRibbonon->Visible());
    mouseRelease(f.ButtonRibbon, middle(f.ButtonRibbon));
    EXPECT_FALSE(f.ButtonRibbonon->Visible());
    EXPECT_EQ(main.count(), 1);

    QString id = "save", caption = "Save";
    int16_t picture = 1;
    ribbon_->AddTopButton(id, caption, picture);
    ribbon_->setShowCustomMenu(kTrue);
    // Adding the button and asking for the arrow come after the constructor's Refresh, so the
    // frame is laid out once more to bring the customise arrow up.
    ribbon_->Resize();
    const auto& top = ribbon_->topButtons();
    mouseMove(top.TBMouse(0), middle(top.TBMouse(0)));
    EXPECT_TRUE(top.RibbonTop_over(0)->Visible());
    // Hover looks are exclusive across groups as well: entering a quick access button puts out the
    // main button, and entering the customise arrow further down puts out the quick access button.
    EXPECT_FALSE(f.ButtonRibbonover->Visible());
    QSignalSpy menu(ribbon_, &RibbonBar::MenuClick);
    mouseClick(top.TBMouse(0), middle(top.TBMouse(0)));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toString(), "save");

    QSignalSpy custom(ribbon_, &RibbonBar::CustomClick);
    mouseMove(f.RibbonTopCustom, middle(f.RibbonTopCustom));
    EXPECT_TRUE(f.RibbonTopCustom_over->Visible());
    EXPECT_FALSE(top.RibbonTop_over(0)->Visible());
    mouseClick(f.RibbonTopCustom_over, middle(f.RibbonTopCustom_over));
    EXPECT_EQ(custom.count(), 1);
}

TEST_F(RibbonInputTest, DraggingTheTitleBarMovesTheFormByThePointersTravel) {
    QWidget* form = host_.widget();
    const QPoint before = form->frameGeometry().topLeft();
    ax::Label* bar = ribbon_->frame().Barra;
    mousePress(bar, QPoint(40, 10));
    mouseMove(bar, QPoint(60, 20));     // 300 twips right, 150 down
    mouseRelease(bar, QPoint(40, 10));  // the bar moved with the form, under the pointer
    // The form must travel exactly as far as the pointer did, from (40, 10) to (60, 20), which is
    // 20 pixels right and 10 down.
    EXPECT_EQ(form->frameGeometry().topLeft(), before + QPoint(20, 10));

    form->showMaximized();
    testsupport::processPending();
    // Taken after the state change has been processed, as maximising moves the form by itself; the
    // drag that follows is measured from here.
    const QPoint maximised = form->frameGeometry().topLeft();
    mousePress(bar, QPoint(40, 10));
    EXPECT_NO_THROW(mouseMove(bar, QPoint(70, 30)));
    mouseRelease(bar, QPoint(70, 30));
    EXPECT_EQ(form->frameGeometry().topLeft(), maximised) << "a maximised form stays";
}

TEST_F(RibbonInputTest, WindowButtonsActOnTheForm) {
    QWidget* form = host_.widget();
    const auto& f = ribbon_->frame();
    testsupport::mouseDoubleClick(f.Barra, QPoint(40, 10));
    EXPECT_TRUE(form->isMaximized());
    testsupport::mouseDoubleClick(f.Barra, QPoint(40, 10));
    EXPECT_FALSE(form->isMaximized());
    // The form's own resize handler lays the ribbon out at its new width.
    testsupport::processPending();
    ribbon_->Resize();

    // Moving from one window button to the next must hand the hover look over, and each click is
    // sent to the hover image that is on top at that time.
    mouseMove(f.Maxoff, middle(f.Maxoff));
    EXPECT_TRUE(f.Maxon->Visible());
    mouseMove(f.Minoff, middle(f.Minoff));
    EXPECT_FALSE(f.Maxon->Visible());
    EXPECT_TRUE(f.Minon->Visible());
    mouseClick(f.Minon, middle(f.Minon));
    EXPECT_TRUE(form->isMinimized());
    // The window goes away from under the pointer, so the hover look must be put out by the click
    // itself; otherwise it would still be lit when the form comes back.
    EXPECT_FALSE(f.Minon->Visible());
    form->showNormal();

    mouseMove(f.Endoff, middle(f.Endoff));
    mouseClick(f.Endon, middle(f.Endon));
    EXPECT_FALSE(form->isVisible()) << "the close button unloads the form";
}

// The host's own handling of its window's state changes.
class WindowStateHandler final : public QObject {
  public:
    explicit WindowStateHandler(std::function<void()> handler) : handler_(std::move(handler)) {}

  protected:
    // Runs the handler before the window itself handles the event. The base class returns false,
    // so the event is passed on and the window still gets it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) handler_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler_;
};

TEST_F(RibbonInputTest, TheMaximiseButtonLaysTheFrameOutAfterAHostThatChangedTheRibbon) {
    const auto& f = ribbon_->frame();
    // The arrow has to be hidden at first, or finding it visible at the end would prove nothing
    // about a new layout.
    ASSERT_FALSE(f.RibbonTopCustom->Visible());
    // As its window is maximised the host adds a tab and asks for the customise arrow, which
    // the next frame layout shows.
    WindowStateHandler host([this] {
        addTab("4", "Added");
        ribbon_->setShowCustomMenu(kTrue);
    });
    // The filter is in place just for the click, so the handler adds its tab for that state change
    // and not for later ones.
    host_.widget()->installEventFilter(&host);
    mouseMove(f.Maxoff, middle(f.Maxoff));
    mouseClick(f.Maxon, middle(f.Maxon));
    host_.widget()->removeEventFilter(&host);
    ASSERT_TRUE(host_.widget()->isMaximized());
    // The test calls neither Resize nor Refresh, so the arrow can only appear if the button's own
    // handling lays the frame out, and does so after the host's changes.
    EXPECT_TRUE(f.RibbonTopCustom->Visible()) << "the frame was laid out after the change";
}

// On the program's own windows, which the ribbon reaches late-bound (WindowState, Left, Top,
// Move): the title drag, the title double-click and the window buttons.
TEST_F(RibbonInputTest, TheTitleAndTheWindowButtonsWorkOnAForm) {
    // Declared before the form, so it is still there while the form is being destroyed. It must
    // have recorded no box by the end, which shows that the late-bound calls raised no error to
    // the user.
    testsupport::ScriptedMessageBoxes boxes;  // an error box would show here
    forms::Form form(QStringLiteral("frmRibbonHost"));
    form.setClientSize(9000, 4500);
    form.move(40, 40);
    // Giving a widget a new parent hides it, which is why it is shown again below. The form is
    // local and deletes its children, so ribbon_ must not be used once this test's body has ended.
    ribbon_->setParent(&form);  // the form owns it from now on
    ribbon_->move(0, 0);
    ribbon_->show();
    host_.widget()->hide();  // the pointer finds the form, not the empty host under it
    form.Show();
    testsupport::processPending();
    const auto& f = ribbon_->frame();

    const QPoint before = form.frameGeometry().topLeft();
    mousePress(f.Barra, QPoint(40, 10));
    mouseMove(f.Barra, QPoint(60, 20));
    mouseRelease(f.Barra, QPoint(40, 10));
    EXPECT_EQ(form.frameGeometry().topLeft(), before + QPoint(20, 10));

    testsupport::mouseDoubleClick(f.Barra, QPoint(40, 10));
    EXPECT_EQ(form.WindowState(), forms::vbMaximized);
    testsupport::mouseDoubleClick(f.Barra, QPoint(40, 10));
    EXPECT_EQ(form.WindowState(), forms::vbNormal);
    testsupport::processPending();
    // The form has changed size twice; a layout puts the window buttons back in their places
    // before the pointer is sent to them.
    ribbon_->Resize();

    // The same button is used in both rounds: the first maximises, the second restores. The layout
    // at the end of each round readies the buttons for the next move.
    for (forms::FormWindowStateConstants expected : {forms::vbMaximized, forms::vbNormal}) {
        mouseMove(f.Maxoff, middle(f.Maxoff));
        mouseClick(f.Maxon, middle(f.Maxon));
        EXPECT_EQ(form.WindowState(), expected);
        testsupport::processPending();
        ribbon_->Resize();
    }
    mouseMove(f.Minoff, middle(f.Minoff));
    mouseClick(f.Minon, middle(f.Minon));
    EXPECT_EQ(form.WindowState(), forms::vbMinimized);
    EXPECT_TRUE(boxes.shown().empty());
    form.Hide();
}

TEST_F(RibbonInputTest, AHandlerThatDestroysTheRibbonLeavesNothingDangling) {
    QPointer<RibbonBar> alive(ribbon_);
    // deleteLater only marks the ribbon, so the click that raised the event can finish on a living
    // object. The deletion itself happens when pending events are processed below.
    QObject::connect(ribbon_, &RibbonBar::ButtonClick, ribbon_, [this] { ribbon_->deleteLater(); });
    const auto& b = ribbon_->buttons();
    mouseClick(b.ButMouse(1), middle(b.ButMouse(1)));
    testsupport::processPending();
    EXPECT_TRUE(alive.isNull());
}

}  // namespace
}  // namespace ribbon::test

namespace ribbon::test {
namespace {

// A tab whose categories take more than the ribbon's 600 pixels, as on a screen scaled up.
class WideTabTest : public RibbonTest {
  protected:
    // Six categories with one button each. The button ids get a "!" so that they differ from the
    // category ids, and a test can tell which of the two an event reports.
    WideTabTest() {
        addTab("1", "Administration");
        for (const char* name :
             {"Facilities / Equipments", "Inspect Facilities", "Facilties Due For Maintainance",
              "Make Complaints", "View User Complaints", "Regression Model"}) {
            addCat(name, "1", name);
            addButton(QString(name) + "!", name, name);
        }
        ribbon_->Refresh();
    }

    // Clicks what the user sees at the middle of an element: the topmost part of the ribbon.
    void clickOn(const QWidget* element) {
        // The arrow boxes may have a glyph lying over them, so the click goes to the topmost child
        // at that point, as a user's would. The point is in ribbon coordinates and is mapped into
        // those of the child that was hit.
        const QPoint at = element->geometry().center();
        QWidget* hit = ribbon_->childAt(at);
        ASSERT_NE(hit, nullptr);
        mouseClick(hit, hit->mapFrom(ribbon_, at));
    }

    // The categories whose captions show whole between the ribbon's ends and its arrows.
    QSet<QString> wholeCaptions() const {
        const auto& c = ribbon_->categories();
        const auto& f = ribbon_->frame();
        // A visible arrow covers that end of the strip, so the usable range begins or ends at the
        // arrow; without arrows it is the whole ribbon. A caption touching either limit counts as
        // cut off.
        const int from = f.CatScrollLeft->isVisible() ? f.CatScrollLeft->geometry().right() : 0;
        const int to = f.CatScrollRight->isVisible() ? f.CatScrollRight->x() : ribbon_->width();
        QSet<QString> whole;
        for (const ax::Label* caption : c.Cat_Caption.elements())
            if (!caption->isHidden() && caption->x() > from && caption->geometry().right() < to)
                whole << caption->Caption();
        return whole;
    }
};

TEST_F(WideTabTest, EveryCategoryIsReachedByTheStripsArrows) {
    const auto& f = ribbon_->frame();
    EXPECT_FALSE(f.CatScrollLeft->isVisible());
    QSet<QString> seen = wholeCaptions();
    // Guards the test itself: if all six captions fitted at once, the arrows would not be needed
    // and the loop below would check nothing.
    EXPECT_LT(seen.size(), 6) << "the test needs a tab wider than the ribbon";
    // Stops when the arrow disappears at the strip's end. The limit of 10 makes an arrow that
    // stays visible fail the check below instead of looping without end.
    for (int click = 0; click < 10 && f.CatScrollRight->isVisible(); ++click) {
        clickOn(f.CatScrollRight);
        EXPECT_TRUE(f.CatScrollLeft->isVisible());
        // Collects the captions over all the steps. One that shows whole at no position would be
        // absent from the set and leave its size below 6.
        seen += wholeCaptions();
    }
    EXPECT_FALSE(f.CatScrollRight->isVisible()) << "the strip's end is reached";
    EXPECT_EQ(seen.size(), 6) << seen.values().join(", ").toStdString();
    EXPECT_TRUE(wholeCaptions().contains("Regression Model"));

    // Back to the start; the buttons there still answer.
    for (int click = 0; click < 10 && f.CatScrollLeft->isVisible(); ++click)
        clickOn(f.CatScrollLeft);
    // 120 twips, or 8 pixels, is the first category's place when the strip is not scrolled.
    EXPECT_EQ(ribbon_->categories().Cat_Left_off(0)->Left(), 120);
    QSignalSpy clicks(ribbon_, &RibbonBar::ButtonClick);
    clickOn(ribbon_->buttons().ButMouse(1));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "Facilities / Equipments!");
}

// Scrolled to the strip's end, then widened until every category fits: the strip starts at
// its place again, with no arrow.
TEST_F(WideTabTest, WideningBringsTheStripBackInRange) {
    const auto& f = ribbon_->frame();
    for (int click = 0; click < 10 && f.CatScrollRight->isVisible(); ++click)
        clickOn(f.CatScrollRight);
    // The first category's Left falls as the strip scrolls, so 120 less its Left is the distance
    // scrolled. It must be above zero, or widening would have nothing to undo.
    ASSERT_GT(120 - ribbon_->categories().Cat_Left_off(0)->Left(), 0);
    // Far wider than the six categories need, so the old scroll distance is out of range and has
    // to be brought back to zero by the layout.
    host_.widget()->resize(4000, 300);
    testsupport::processPending();
    ribbon_->Resize();
    EXPECT_EQ(ribbon_->categories().Cat_Left_off(0)->Left(), 120);
    EXPECT_FALSE(f.CatScrollLeft->isVisible());
    EXPECT_FALSE(f.CatScrollRight->isVisible());
    EXPECT_EQ(wholeCaptions().size(), 6);
}

// A quick second click on an arrow, which the window system reports as a double click, steps
// as the first did.
TEST_F(WideTabTest, AQuickSecondClickOnAnArrowStepsAgain) {
    const auto& f = ribbon_->frame();
    for (int click = 0; click < 10 && f.CatScrollRight->isVisible(); ++click)
        clickOn(f.CatScrollRight);
    const double shift = 120 - ribbon_->categories().Cat_Left_off(0)->Left();
    // A step is 4500 twips, 300 pixels or half the ribbon's width. With a shift of 6000, for
    // example, the first step back leaves 1500 and the second ends at 0, so reaching the start
    // proves that both clicks counted.
    ASSERT_GT(shift, 4500) << "the strip needs more than one step back";
    ASSERT_LE(shift, 2 * 4500) << "and no more than two";
    const QPoint at = f.CatScrollLeft->geometry().center();
    // Finds the topmost child as clickOn does, but sends a double click, which that helper cannot.
    QWidget* hit = ribbon_->childAt(at);
    ASSERT_NE(hit, nullptr);
    testsupport::mouseDoubleClick(hit, hit->mapFrom(ribbon_, at));
    EXPECT_EQ(ribbon_->categories().Cat_Left_off(0)->Left(), 120);
    EXPECT_FALSE(f.CatScrollLeft->isVisible());
}

// Each arrow's glyph is drawn in the middle of its box, which is as tall as the strip.
TEST_F(WideTabTest, TheArrowGlyphsAreCentredOnTheirBoxes) {
    const auto& f = ribbon_->frame();
    // One step from the start leaves something hidden at both ends, so both arrows are on show and
    // can be measured in a single picture.
    clickOn(f.CatScrollRight);
    ASSERT_TRUE(f.CatScrollLeft->isVisible() && f.CatScrollRight->isVisible());
    const QImage shot = ribbon_->grab().toImage();
    for (const ax::Label* box : {f.CatScrollLeft, f.CatScrollRight}) {
        SCOPED_TRACE(box->Name().toStdString());
        // The glyph's dark pixels within the box's frame.
        const QRect inside = box->geometry().adjusted(1, 1, -1, -1);
        // Starts empty and grows by each dark pixel found, so it ends as the smallest rectangle
        // around the glyph. Pixels with a grey value below 96 count as dark.
        QRect glyph;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 96) glyph |= QRect(x, y, 1, 1);
        ASSERT_FALSE(glyph.isEmpty());
        // Two pixels of slack allow for rounding, as a glyph or box with an even number of pixels
        // has no exact middle one.
        EXPECT_LE(std::abs(glyph.center().y() - inside.center().y()), 2)
            << "glyph " << glyph.top() << ".." << glyph.bottom() << " in " << inside.top() << ".."
            << inside.bottom();
        EXPECT_LE(std::abs(glyph.center().x() - inside.center().x()), 2);
    }
}

}  // namespace
}  // namespace ribbon::test
