// TabDeck's events: the mouse, the keys, access keys, the host's ActiveTab, the first show and
// the owner-drawn theme's drawing, on three tabs with a text box of its own on each, the first
// tab active.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <array>

#include "activex/extender.h"
#include "control_table.h"
#include "tabs/tab_deck.h"
#include "tabs/tab_types.h"
#include "testsupport/events.h"

namespace event_table {
namespace tab_deck_table {
namespace {

using tabs::TabDeck;
using tabs::TabInfo;

constexpr int16_t kTabs = 3;
// A tab's identity: a tab the host adds has a caption of its own ("Tab 3").
const std::array<QString, kTabs> kCaptions{QStringLiteral("&Alpha"), QStringLiteral("&Beta"),
                                           QStringLiteral("&Gamma")};
const QPoint kOutside(360, 260);  // a text box of the window's own, beside the deck

class TabStage final : public Stage {
  public:
    TabStage() : Stage(QSize(400, 300)) {
        deck_ = new TabDeck(&window());
        deck_->setObjectName(QStringLiteral("TabDeck1"));
        deck_->InitNew();
        deck_->setGeometry(10, 10, 300, 200);
        for (int16_t i = 0; i < kTabs; ++i)
            deck_->setTabCaption(i, kCaptions[size_t(i)]);
        fields_[0] = field(0);
        outside_ = new QLineEdit(&window());
        outside_->setGeometry(QRect(kOutside - QPoint(20, 8), QSize(40, 16)));
        outside_->show();
    }

    ax::UserControl* control() const override { return deck_; }
    TabDeck* deck() const { return deck_; }

    // The middle of tab i on the host window (its place while the deck was first shown).
    QPoint tab(int16_t i) const { return tabCentres_[size_t(i)]; }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window().windowHandle(), k, modifiers);
        testsupport::processPending();
    }

    Parts parts() const override {
        Parts parts;
        for (int16_t i = 0; i < deck_->TabCount(); ++i)
            parts.push_back({deck_->TabCaption(i), deck_->TabEnabled(i) ? "enabled" : "disabled"});
        return parts;
    }

    QString current() const override {
        const int16_t active = deck_->ActiveTab();
        return active >= 0 && active < deck_->TabCount() ? deck_->TabCaption(active)
                                                         : QStringLiteral("tab %1").arg(active);
    }
    QString currentPart() const override {
        const int16_t active = deck_->ActiveTab();
        return active >= 0 && active < deck_->TabCount() ? deck_->TabCaption(active) : QString();
    }
    // The focus on the host's own text box, away from the deck.
    void focusOutside() {
        outside_->setFocus();
        testsupport::processPending();
    }

    // The active tab exists, and its text box is the only one in view; every tab is drawn
    // (unless the host draws them).
    void expectSound() override {
        const int16_t active = deck_->ActiveTab();
        EXPECT_GE(active, 0);
        ASSERT_LT(active, deck_->TabCount()) << "the active tab";
        if (deck_->TabTheme() != tabs::xThemeOD && deck_->isVisible()) {
            for (int16_t i = 0; i < deck_->TabCount(); ++i)
                EXPECT_GT(deck_->GetTabInfo(i).Right, deck_->GetTabInfo(i).Left)
                    << "tab " << i << " is not drawn";
        }
        for (int16_t i = 0; i < kTabs; ++i) {
            if (!fields_[size_t(i)]) continue;
            const bool inView = ax::Extender(fields_[size_t(i)]).Left() > TabDeck::kParkedLimit;
            EXPECT_EQ(inView, deck_->TabCaption(active) == kCaptions[size_t(i)])
                << "the text box of " << kCaptions[size_t(i)].toStdString() << " on "
                << deck_->TabCaption(active).toStdString();
        }
    }

  protected:
    // Each tab is given its text box as a host places controls on a tab: with the tab active.
    void shown() override {
        if (deck_->ActiveTab() != 0 || deck_->TabCount() < kTabs) return;  // the host acted
        for (int16_t i = 0; i < kTabs; ++i) {
            const TabInfo t = deck_->GetTabInfo(i);
            tabCentres_[size_t(i)] =
                deck_->mapTo(&window(), QPoint((t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2));
        }
        for (int16_t i = 1; i < kTabs; ++i) {
            deck_->setActiveTab(i);
            fields_[size_t(i)] = field(i);
        }
        deck_->setActiveTab(0);
        deck_->setFocus();
    }

    bool actOnControl(HostAction action) override {
        switch (action) {
            case HostAction::Disable:
                deck_->setEnabled(false);
                return true;
            case HostAction::ChangeTabCount:
                deck_->setTabCount(1);
                return true;
            case HostAction::Add:
                deck_->setTabCount(int16_t(deck_->TabCount() + 1));
                return true;
            case HostAction::SetActiveTab: {
                const int16_t last = int16_t(deck_->TabCount() - 1);
                deck_->setActiveTab(deck_->ActiveTab() == last ? 0 : last);
                return true;
            }
            default:
                return false;
        }
    }

    // The window's own text box then takes the focus and keys too, whatever the host did to
    // the deck.
    void furtherInput() override {
        testsupport::mouseClick(&window(), tab(1));
        key(Qt::Key_Right);
        outside_->clear();
        focusOutside();
        key(Qt::Key_O);
        key(Qt::Key_K);
        EXPECT_EQ(outside_->text().toStdString(), "ok") << "the window's own text box";
    }

  private:
    QLineEdit* field(int16_t i) {
        auto* edit = new QLineEdit(deck_);
        ax::Extender e(edit);
        e.setName(QStringLiteral("txtTab%1").arg(i));
        e.Move(300 + 1500 * i, 600, 1200, 300);
        edit->show();
        return edit;
    }

    QPointer<TabDeck> deck_;
    std::array<QPointer<QLineEdit>, kTabs> fields_;
    std::array<QPoint, kTabs> tabCentres_{QPoint(60, 20), QPoint(160, 20), QPoint(260, 20)};
    QPointer<QLineEdit> outside_;
};

using Step = std::function<void(TabStage&)>;

Trigger trigger(const char* event, const char* how, Step fire, Step before = {}) {
    return {event, how, on<TabStage>(std::move(fire)),
            before ? on<TabStage>(std::move(before)) : std::function<void(Stage&)>()};
}

Step clickTab(int16_t i) {
    return [i](TabStage& s) { testsupport::mouseClick(&s.window(), s.tab(i)); };
}
Step keyOf(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [k, modifiers](TabStage& s) { s.key(k, modifiers); };
}
void setActiveTab(TabStage& s) {
    s.deck()->setActiveTab(1);
}
// The host drops the tabs after the first while the last is active.
void shrinkTabCount(TabStage& s) {
    s.deck()->setTabCount(1);
}
void lastTabActive(TabStage& s) {
    s.deck()->setActiveTab(kTabs - 1);
    testsupport::processPending();
}
void ownerDrawn(TabStage& s) {
    s.deck()->setTabTheme(tabs::xThemeOD);
    testsupport::processPending();
}

// The deck placed hidden: its first show raises the event (with `before` run while it waits).
Trigger firstShow(const char* event, Step before = {}) {
    Trigger t = trigger(
        event, "OfTheFirstShow", [](TabStage& s) { s.showControl(); }, std::move(before));
    t.shownByTheTrigger = true;
    return t;
}

std::vector<Trigger> triggers() {
    return {
        trigger("MouseDown", "", clickTab(1)),
        trigger("MouseUp", "", clickTab(1)),
        trigger("MouseMove", "",
                [](TabStage& s) { testsupport::mouseMove(&s.window(), s.tab(2)); }),
        trigger("Click", "", clickTab(1)),
        trigger("DblClick", "",
                [](TabStage& s) { testsupport::mouseDoubleClick(&s.window(), s.tab(1)); }),
        trigger("BeforeTabSwitch", "OfAClick", clickTab(1)),
        trigger("BeforeTabSwitch", "OfAnArrow", keyOf(Qt::Key_Right)),
        trigger("BeforeTabSwitch", "OfAnAccessKey", keyOf(Qt::Key_B, Qt::AltModifier)),
        trigger("BeforeTabSwitch", "OfSettingActiveTab", setActiveTab),
        trigger("TabSwitch", "OfAClick", clickTab(1)),
        trigger("TabSwitch", "OfAnArrow", keyOf(Qt::Key_Right)),
        trigger("BeforeTabSwitch", "OfAShrinkingTabCount", shrinkTabCount, lastTabActive),
        trigger("TabSwitch", "OfSettingActiveTab", setActiveTab),
        trigger("TabSwitch", "OfAShrinkingTabCount", shrinkTabCount, lastTabActive),
        trigger("KeyDown", "", keyOf(Qt::Key_Right)),
        trigger("KeyUp", "", keyOf(Qt::Key_Right)),
        trigger("KeyPress", "", keyOf(Qt::Key_Q)),
        firstShow("AfterCompleteInit"),
        firstShow("DrawBackground", ownerDrawn),
        firstShow("DrawTabs", ownerDrawn),
        trigger(
            "DrawBackground", "OfARefresh", [](TabStage& s) { s.deck()->Refresh(); }, ownerDrawn),
        trigger(
            "DrawBackground", "OfTabEnabled",
            [](TabStage& s) { s.deck()->setTabEnabled(kTabs - 1, false); }, ownerDrawn),
        trigger(
            "DrawTabs", "OfARefresh", [](TabStage& s) { s.deck()->Refresh(); }, ownerDrawn),
        trigger("DrawOnActiveTabChange", "OfSettingActiveTab", setActiveTab, ownerDrawn),
        trigger(
            "ShowHideFocus", "OfTheFocusLeaving",
            [](TabStage& s) { testsupport::mouseClick(&s.window(), kOutside); }, ownerDrawn),
        trigger(
            "ShowHideFocus", "OfTheFocusArriving",
            [](TabStage& s) {
                s.deck()->setFocus();
                testsupport::processPending();
            },
            [](TabStage& s) {
                ownerDrawn(s);
                s.focusOutside();
            }),
    };
}

// A switch goes on to its tab while that tab is there: a tab added, or the host's window moved
// or sized, leave it, and so does ActiveTab set by the host inside BeforeTabSwitch or
// TabSwitch, a nested switch after which the switch the input began goes on. It ends where the
// host cuts the tabs down to one, sets ActiveTab before the input chose its tab (in KeyDown or
// MouseDown), or takes the deck or its window out of the input (deleted, hidden, disabled,
// minimised).
bool keepsTarget(const Trigger& trigger, HostAction action) {
    using enum HostAction;
    if (action == SetActiveTab)
        return trigger.event == "BeforeTabSwitch" || trigger.event == "TabSwitch";
    return action == Add || action == MoveWindow || action == ResizeWindow;
}

}  // namespace
}  // namespace tab_deck_table

const ControlTable& tabDeckTable() {
    using enum HostAction;
    static const ControlTable table{"TabDeck",
                                    &tabs::TabDeck::staticMetaObject,
                                    {Delete, Hide, Disable, ChangeTabCount, Add, SetActiveTab,
                                     MoveWindow, ResizeWindow, MinimiseWindow},
                                    [] { return std::make_unique<tab_deck_table::TabStage>(); },
                                    tab_deck_table::triggers(),
                                    tab_deck_table::keepsTarget};
    return table;
}

}  // namespace event_table
