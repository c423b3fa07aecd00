// RibbonBar's events, and the events of its host window that the ribbon causes as the window's
// title bar (a drag moves the window, its buttons and a title double-click change its state),
// on three tabs, File with two categories of buttons and a launcher, a quick-access button and
// the customise arrow.

#include <gtest/gtest.h>

#include "activex/image_list_object.h"
#include "control_table.h"
#include "ribbon/ribbon_bar.h"
#include "testsupport/events.h"
#include "window/cursor.h"

namespace event_table {
namespace ribbon_bar_table {
namespace {

using ribbon::RibbonBar;

class RibbonStage final : public Stage {
  public:
    RibbonStage() : Stage(QSize(600, 300)) {
        ribbon_ = new RibbonBar(&window());
        ribbon_->setGeometry(0, 0, 600, 142);
        ribbon_->InitNew();
        // The host's image list, whose one picture every button shows.
        auto* images = new ax::ImageListObject(&window());
        QImage square(32, 32, QImage::Format_RGB32);
        square.fill(Qt::darkCyan);
        images->ListImages()->Add(gdi::Picture::fromImage(square));
        ribbon_->setImageList(images);
        addTab("1", "File");
        addTab("2", "Setup");
        addTab("3", "Help");
        addCat("A", "1", "Staff", true);
        addCat("B", "1", "Dept", false);
        addCat("C", "2", "Locations", false);
        addButton("a1", "A", "Staff");
        addButton("b1", "B", "New");
        addButton("c1", "C", "Locations");
        QString id = QStringLiteral("save"), caption = QStringLiteral("Save");
        int16_t picture = 1;
        ribbon_->AddTopButton(id, caption, picture);
        ribbon_->setShowCustomMenu(ribbon::kTrue);
        ribbon_->setCaption(QStringLiteral("Plain host"));
        ribbon_->Refresh();
    }

    ax::UserControl* control() const override { return ribbon_; }
    RibbonBar* ribbon() const { return ribbon_; }

    // The middle of one of the ribbon's elements on the host window.
    QPoint dragStart;  // the window's place when a title drag began

    QPoint middle(const QWidget* element) const {
        return element->mapTo(&window(), element->rect().center());
    }
    void clickOn(const QWidget* element) {
        const QPoint at = middle(element);
        testsupport::mouseMove(&window(), at);
        testsupport::mouseClick(&window(), at);
    }

    Parts parts() const override {
        const ribbon::RibbonModel& m = ribbon_->model();
        Parts parts;
        for (int i = 0; i < m.Tabs.count(); ++i)
            parts.push_back({QStringLiteral("tab ") + m.Tabs[i].ID, m.Tabs[i].Caption});
        for (int i = 0; i < m.Categories.count(); ++i)
            parts.push_back({QStringLiteral("category ") + m.Categories[i].ID,
                             m.Categories[i].Tab + QLatin1Char('|') + m.Categories[i].Caption});
        for (int i = 0; i < m.Buttons.count(); ++i)
            parts.push_back({QStringLiteral("button ") + m.Buttons[i].ID,
                             m.Buttons[i].SubCat + QLatin1Char('|') + m.Buttons[i].Caption});
        return parts;
    }

    QString current() const override { return ribbon_->CurrentTab(); }
    QString currentPart() const override { return QStringLiteral("tab ") + ribbon_->CurrentTab(); }

    // The current tab exists, each tab has its element, and the buttons shown are its own.
    void expectSound() override {
        const ribbon::RibbonModel& m = ribbon_->model();
        QStringList tabs, categoriesShown;
        for (int i = 0; i < m.Tabs.count(); ++i) {
            tabs << m.Tabs[i].ID;
            ASSERT_TRUE(ribbon_->tabs().Tab_caption.exists(i)) << "the caption of tab " << i;
            EXPECT_EQ(ribbon_->tabs().Tab_caption(i)->isVisible(), ribbon_->isVisible())
                << "the caption of tab " << i;
        }
        EXPECT_TRUE(tabs.contains(ribbon_->CurrentTab()))
            << "current tab " << ribbon_->CurrentTab().toStdString();
        for (int i = 0; i < m.Categories.count(); ++i)
            if (m.Categories[i].Tab == ribbon_->CurrentTab()) categoriesShown << m.Categories[i].ID;
        for (const ax::Label* button : ribbon_->buttons().ButMouse.elements()) {
            if (button->isHidden() || button->Tag().isEmpty()) continue;
            for (int i = 0; i < m.Buttons.count(); ++i) {
                if (m.Buttons[i].ID != button->Tag()) continue;
                EXPECT_TRUE(categoriesShown.contains(m.Buttons[i].SubCat))
                    << "button " << button->Tag().toStdString() << " shown on tab "
                    << ribbon_->CurrentTab().toStdString();
            }
        }
    }

  protected:
    void shown() override { furtherAt_ = middle(ribbon_->tabs().TabMouse(1)); }

    bool actOnControl(HostAction action) override {
        switch (action) {
            case HostAction::Disable:
                ribbon_->setEnabled(false);
                return true;
            case HostAction::Add:
                addTab("4", "Added");
                addCat("D", "4", "More", false);
                addButton("d1", "D", "More");
                ribbon_->Refresh();
                return true;
            case HostAction::SetActiveTab: {
                int16_t other = ribbon_->CurrentTab() == QStringLiteral("3") ? 0 : 2;
                ribbon_->TabMouse_Click(other);
                return true;
            }
            default:
                return false;
        }
    }

    void furtherInput() override {
        testsupport::mouseMove(&window(), furtherAt_);
        testsupport::mouseClick(&window(), furtherAt_);
    }

  private:
    void addTab(QString id, QString caption) { ribbon_->AddTab(id, caption); }
    void addCat(QString id, QString tab, QString caption, bool launcher) {
        int16_t dialog = launcher ? ribbon::kTrue : ribbon::kFalse;
        ribbon_->AddCat(id, tab, caption, dialog);
    }
    void addButton(QString id, QString category, QString caption) {
        int16_t picture = 1;
        ribbon_->AddButton(id, category, caption, picture);
    }

    QPointer<RibbonBar> ribbon_;
    QPoint furtherAt_{40, 10};
};

using Step = std::function<void(RibbonStage&)>;

Trigger trigger(const char* event, const char* how, Step fire, Step before = {}) {
    return {event, how, on<RibbonStage>(std::move(fire)),
            before ? on<RibbonStage>(std::move(before)) : std::function<void(Stage&)>()};
}

// A window state change, and the state the window reaches whatever its host did.
Trigger stateChange(const char* how, Step fire, Qt::WindowState reached) {
    Trigger t = trigger(kHostWindowStateChange, how, std::move(fire));
    t.expectDone = [reached](Stage& s, HostAction) {
        EXPECT_TRUE(s.window().windowState() & reached) << "the window's state";
    };
    return t;
}

void pressWindowButton(RibbonStage& s, ax::Image* off, ax::Image* on) {
    testsupport::mouseMove(&s.window(), s.middle(off));
    testsupport::mouseClick(&s.window(), s.middle(on));
}

// A drag of the title bar in two moves, the host's handler in the window's first move. The window
// follows the pointer's whole travel while the ribbon is there to drag it, the first move's
// when the host deleted it; a window the host moved, sized or minimised itself goes where the
// host put it.
Trigger titleDrag() {
    Trigger t = trigger(kHostWindowMove, "OfATitleDrag", [](RibbonStage& s) {
        const QPoint at = s.ribbon()->frame().Barra->mapTo(&s.window(), QPoint(40, 10));
        s.dragStart = s.window().frameGeometry().topLeft();
        testsupport::mousePress(&s.window(), at);
        testsupport::mouseMove(&s.window(), at + QPoint(20, 10));
        // The window moved under the pointer, which stays where it was on the bar.
        testsupport::mouseMove(&s.window(), at + QPoint(30, 20));
        // Released where the pointer is, wherever the window went.
        testsupport::mouseRelease(&s.window(), s.window().mapFromGlobal(wnd::GetCursorPos()));
    });
    t.expectDone = [](Stage& stage, HostAction action) {
        if (kindOf(action) == ActionKind::WindowChanged) return;
        auto& s = static_cast<RibbonStage&>(stage);
        const QPoint travel = s.window().frameGeometry().topLeft() - s.dragStart;
        if (!s.ribbon()) {
            EXPECT_EQ(travel, QPoint(20, 10)) << "the window's first move";
        } else if (s.ribbon()->isVisible() && s.ribbon()->isEnabled()) {
            EXPECT_EQ(travel, QPoint(50, 30)) << "the window's travel";
        }
    };
    return t;
}

std::vector<Trigger> triggers() {
    return {
        trigger("MainMenuClick", "",
                [](RibbonStage& s) { s.clickOn(s.ribbon()->frame().ButtonRibbon); }),
        trigger("MenuClick", "OfTheQuickAccessButton",
                [](RibbonStage& s) { s.clickOn(s.ribbon()->topButtons().TBMouse(0)); }),
        trigger("TabClick", "", [](RibbonStage& s) { s.clickOn(s.ribbon()->tabs().TabMouse(1)); }),
        trigger("CatClick", "OfTheLauncher",
                [](RibbonStage& s) {
                    const auto& c = s.ribbon()->categories();
                    testsupport::mouseMove(&s.window(),
                                           c.CatMouse(0)->mapTo(&s.window(), QPoint(3, 3)));
                    testsupport::mouseMove(&s.window(), s.middle(c.Cat_Dlg_on(0)));
                    testsupport::mouseClick(&s.window(), s.middle(c.Cat_Dlg_over(0)));
                }),
        trigger("ButtonClick", "",
                [](RibbonStage& s) { s.clickOn(s.ribbon()->buttons().ButMouse(1)); }),
        trigger("CustomClick", "",
                [](RibbonStage& s) {
                    const auto& f = s.ribbon()->frame();
                    testsupport::mouseMove(&s.window(), s.middle(f.RibbonTopCustom));
                    testsupport::mouseClick(&s.window(), s.middle(f.RibbonTopCustom_over));
                }),
        stateChange(
            "OfTheMinimiseButton",
            [](RibbonStage& s) {
                pressWindowButton(s, s.ribbon()->frame().Minoff, s.ribbon()->frame().Minon);
            },
            Qt::WindowMinimized),
        stateChange(
            "OfTheMaximiseButton",
            [](RibbonStage& s) {
                pressWindowButton(s, s.ribbon()->frame().Maxoff, s.ribbon()->frame().Maxon);
            },
            Qt::WindowMaximized),
        stateChange(
            "OfATitleDoubleClick",
            [](RibbonStage& s) {
                testsupport::mouseDoubleClick(
                    &s.window(), s.ribbon()->frame().Barra->mapTo(&s.window(), QPoint(40, 10)));
            },
            Qt::WindowMaximized),
        titleDrag(),
    };
}

// A click goes on with the tab, category or button it began on, and a drag with the window:
// a tab, a category and a button added, or the host's window moved or sized, leave them. It
// ends where the host selects another tab itself, or takes the ribbon or its window out of the
// input (deleted, hidden, disabled, minimised).
bool keepsTarget(const Trigger&, HostAction action) {
    using enum HostAction;
    return action == Add || action == MoveWindow || action == ResizeWindow;
}

}  // namespace
}  // namespace ribbon_bar_table

const ControlTable& ribbonBarTable() {
    using enum HostAction;
    static const ControlTable table{
        "RibbonBar",
        &ribbon::RibbonBar::staticMetaObject,
        {Delete, Hide, Disable, Add, SetActiveTab, MoveWindow, ResizeWindow, MinimiseWindow},
        [] { return std::make_unique<ribbon_bar_table::RibbonStage>(); },
        ribbon_bar_table::triggers(),
        ribbon_bar_table::keepsTarget};
    return table;
}

}  // namespace event_table
