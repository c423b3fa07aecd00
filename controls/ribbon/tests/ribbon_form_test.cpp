// The ribbon on a program window, placed and filled the way the main window does it: the
// window answers the ribbon's late-bound questions and real clicks reach the events.

#include <QSignalSpy>

#include "forms/form.h"
#include "ribbon/resource_picture.h"
#include "ribbon_fixture.h"
#include "testsupport/events.h"

namespace ribbon::test {
namespace {

class RibbonOnAFormTest : public ::testing::Test {
  protected:
    RibbonOnAFormTest() {
        form_.setClientSize(9000, 4500);  // 600 pixels wide
        // Added 6000 twips wide, which is 400 pixels at 15 twips each, on a form of 600. A ribbon
        // found 600 pixels wide later has therefore taken the window's width and not kept its own.
        ribbon_ = form_.add<RibbonBar>(QStringLiteral("RibbonBar1"), {0, 0, 6000, 2130});
        form_.Show();
        testsupport::processPending();
    }

    // As the main window: theme, image list, logo, title, customise arrow, then one tab per
    // menu group and a category and a button per item (the item's caption as every text).
    void fillAsTheMainWindow() {
        ribbon_->setTheme(1);
        ribbon_->setImageList(&images_);
        ribbon_->setIcon(1);
        ribbon_->setCaption(QStringLiteral("Brantisol"));
        ribbon_->setShowCustomMenu(kTrue);
        const struct {
            const char* group;
            const char* caption;
            std::vector<const char*> items;
        } menu[] = {{"1", "Records", {"Staff", "Departments"}}, {"2", "Setup", {"Locations"}}};
        // Counts on across the groups, so that each button has its own picture: Staff 1,
        // Departments 2, Locations 3.
        int16_t picture = 1;
        for (const auto& group : menu) {
            QString tab = QString::fromLatin1(group.group);
            QString caption = QString::fromLatin1(group.caption);
            ribbon_->AddTab(tab, caption);
            for (const char* item : group.items) {
                // One caption serves as the category's id and text and as the button's id, parent,
                // text and tip. A click on the button therefore reports the same word twice.
                QString id = QString::fromLatin1(item), tabId = tab, text = id, sub = id, tip = id;
                int16_t launcher = kTrue, more = kFalse, number = picture++;
                ribbon_->AddCat(id, tabId, text, launcher);
                QString buttonText = id;
                ribbon_->AddButton(id, sub, buttonText, number, more, tip);
            }
        }
        ribbon_->Refresh();
    }

    forms::Form form_{QStringLiteral("frmRibbonHost")};
    TestImageList images_;
    RibbonBar* ribbon_ = nullptr;
};

// Position 0 can be selected although no tab was added: it raises the event with empty texts,
// unlike a later position without a tab, which raises an error.
TEST_F(RibbonOnAFormTest, SelectingTheFirstPositionBeforeAnyTabReportsAnEmptyTab) {
    QSignalSpy clicks(ribbon_, &RibbonBar::TabClick);
    int16_t first = 0;
    EXPECT_NO_THROW(ribbon_->TabMouse_Click(first));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), QString());
    EXPECT_EQ(clicks[0][1].toString(), QString());
    EXPECT_EQ(ribbon_->CurrentTab(), QString());
    EXPECT_TRUE(ribbon_->tabs().Tab_center(0)->Visible());

    fillAsTheMainWindow();  // the empty selection leaves the first tab added current
    EXPECT_EQ(ribbon_->CurrentTab(), QStringLiteral("1"));
}

TEST_F(RibbonOnAFormTest, TakesTheWindowsWidthAndReportsTheClickedMenuItem) {
    fillAsTheMainWindow();
    EXPECT_EQ(ribbon_->width(), 600);
    const ax::Image* close = ribbon_->frame().Endoff;
    EXPECT_EQ(close->geometry().right() + 1, 600) << "the close button ends the title bar";

    const auto& t = ribbon_->tabs();
    QSignalSpy tabs(ribbon_, &RibbonBar::TabClick);
    testsupport::mouseClick(t.TabMouse(1), t.TabMouse(1)->rect().center());
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs[0][0].toString(), QStringLiteral("2"));

    const auto& b = ribbon_->buttons();
    QSignalSpy buttons(ribbon_, &RibbonBar::ButtonClick);
    // Buttons count from 1 while tabs count from 0, so index 1 is the first button of the tab just
    // clicked, whose only item is Locations.
    testsupport::mouseMove(b.ButMouse(1), b.ButMouse(1)->rect().center());
    testsupport::mouseClick(b.ButMouse(1), b.ButMouse(1)->rect().center());
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttons[0][0].toString(), QStringLiteral("Locations"));
    EXPECT_EQ(buttons[0][1].toString(), QStringLiteral("Locations"));
}

// The ways a user maximises and restores the window.
struct StateChange {
    const char* name;
    // Has to work as a toggle: the test applies it once to maximise and a second time to restore.
    void (*apply)(forms::Form& form, const RibbonBar::Frame& f);
};

// GoogleTest finds this by argument type and prints the name for a parameter instead of its raw
// bytes.
void PrintTo(const StateChange& change, std::ostream* out) {
    *out << change.name;
}

class WindowStateGlyph : public RibbonOnAFormTest, public testing::WithParamInterface<StateChange> {
  protected:
    // The theme picture the element shows: all its pixels as the picture's; 0 when neither.
    int shownPicture(const ax::Image* element, int normal, int maximised) const {
        // Grabs the ribbon's area and not the element alone, so whatever lies over the element
        // counts too. Both images are brought to one format because QImage treats images of
        // different formats as unequal.
        const QImage shot = ribbon_->grab(element->geometry()).toImage();
        for (int id : {normal, maximised}) {
            const QImage picture = LoadResPicture(id, QStringLiteral("BLUE")).image();
            if (shot.convertToFormat(QImage::Format_RGB32) ==
                picture.convertToFormat(QImage::Format_RGB32))
                return id;
        }
        return 0;
    }
    // The button's glyph, as shown and under the pointer.
    std::pair<int, int> glyph() {
        const auto& f = ribbon_->frame();
        // The plain glyph is read before the pointer moves on, since the hover image would then be
        // shown instead.
        const int shown = shownPicture(f.Maxoff, 106, 141);
        testsupport::mouseMove(f.Maxoff, f.Maxoff->rect().center());
        const int hovered = shownPicture(f.Maxon, 107, 142);
        // Takes the pointer off the button again, so that the next reading of the plain glyph
        // starts without the hover look.
        testsupport::mouseMove(f.Barra2, QPoint(5, 100));
        return {shown, hovered};
    }
};

TEST_P(WindowStateGlyph, TheMaximiseButtonShowsRestoreWhileTheWindowIsMaximised) {
    fillAsTheMainWindow();
    const auto& f = ribbon_->frame();
    // The two pictures must differ for the test to mean anything: shownPicture tries the normal
    // one first and would answer 106 in both states if they were alike.
    ASSERT_NE(LoadResPicture(106, QStringLiteral("BLUE")).image(),
              LoadResPicture(141, QStringLiteral("BLUE")).image());
    EXPECT_EQ(glyph(), std::make_pair(106, 107));
    GetParam().apply(form_, f);
    testsupport::processPending();
    ASSERT_EQ(form_.WindowState(), forms::vbMaximized);
    EXPECT_EQ(shownPicture(f.Maxoff, 106, 141), 141) << "at once, before any layout";
    // The glyph is read again after a layout, which must keep the restore picture that the state
    // change brought.
    ribbon_->Resize();  // as the main window's resize handler does
    EXPECT_EQ(glyph(), std::make_pair(141, 142)) << "restore, while maximised";
    GetParam().apply(form_, f);
    testsupport::processPending();
    ASSERT_EQ(form_.WindowState(), forms::vbNormal);
    EXPECT_EQ(shownPicture(f.Maxoff, 106, 141), 106);
    ribbon_->Resize();
    EXPECT_EQ(glyph(), std::make_pair(106, 107)) << "maximise again";
}

// Three routes to the same state change: the ribbon's button, its title bar, and the form alone.
// The last parameter turns each case's name into the test's suffix, so names must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ribbon, WindowStateGlyph,
    testing::Values(StateChange{"Button",
                                [](forms::Form&, const RibbonBar::Frame& f) {
                                    // The pointer goes onto the plain image first, because that
                                    // brings up the hover image which then takes the click.
                                    testsupport::mouseMove(f.Maxoff, f.Maxoff->rect().center());
                                    testsupport::mouseClick(f.Maxon, f.Maxon->rect().center());
                                }},
                    StateChange{"TitleDoubleClick",
                                [](forms::Form&, const RibbonBar::Frame& f) {
                                    testsupport::mouseDoubleClick(f.Barra, QPoint(40, 10));
                                }},
                    StateChange{"WindowManager",
                                [](forms::Form& form, const RibbonBar::Frame&) {
                                    // Changes the state without touching the ribbon, so the right
                                    // glyph here shows that the ribbon follows the window and not
                                    // merely its own button.
                                    form.setWindowState(form.WindowState() == forms::vbMaximized
                                                            ? forms::vbNormal
                                                            : forms::vbMaximized);
                                }}),
    [](const testing::TestParamInfo<StateChange>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ribbon::test
