/*
 * Checks what a tab switch does to the control's state, its events and the controls placed on it,
 * and how that state survives saving and loading. A switch first raises BeforeTabSwitch, which may
 * cancel it; then the controls of the tab being left are parked far to the left, those of the new
 * tab come back, and TabSwitch reports the tab left. Controls join a tab by being in view at the
 * first paint or when that tab is left, so the order of adding fields and switching matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "activex/extender.h"
#include "runtime/error.h"
#include "tab_host.h"

using namespace tabs;
using tabs::testing::TabHost;

namespace {

// Records the switch events of a control.
struct SwitchLog {
    // The handlers hold a pointer to this log while the connections last as long as the control.
    // Keep the log in place, uncopied, and raise no switch once it is gone.
    explicit SwitchLog(TabDeck* d) {
        QObject::connect(d, &TabDeck::BeforeTabSwitch, d, [this](int16_t tab, bool& cancel) {
            // The flag is written down before it is overwritten, so the 0 in "Before(2,0)" shows
            // that the control hands it over as false.
            events << QStringLiteral("Before(%1,%2)").arg(tab).arg(cancel);
            cancel = cancelNext;
        });
        QObject::connect(d, &TabDeck::TabSwitch, d, [this](int16_t last) {
            events << QStringLiteral("Switch(%1)").arg(last);
        });
    }
    QStringList events;
    // Stays in force for later switches too, until a test clears it.
    bool cancelNext = false;
};

// Gives 0 when nothing is raised. Exceptions of other types pass through and fail the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Goes through the extender because positions are checked in twips, whereas the widget's own x is
// in pixels.
double leftOf(QWidget* w) {
    return ax::Extender(w).Left();
}

}  // namespace

TEST(TabDeckSwitch, ACompletedSwitchRaisesBeforeAndAfterWithTheTabLeft) {
    TabHost host;
    TabDeck* d = host.deck();
    SwitchLog log(d);
    d->setActiveTab(2);
    // The two events name different tabs: Before gives the one about to be entered, Switch the one
    // just left.
    EXPECT_EQ(log.events, (QStringList{"Before(2,0)", "Switch(0)"}));
    EXPECT_EQ(d->ActiveTab(), 2);
    EXPECT_EQ(d->LastActiveTab(), 0);
    d->setActiveTab(2);  // the current tab: nothing
    EXPECT_EQ(log.events.size(), 2);
}

TEST(TabDeckSwitch, OutOfRangeTabsRaise380AndChangeNothing) {
    TabHost host;
    TabDeck* d = host.deck();
    SwitchLog log(d);
    EXPECT_EQ(errorOf([d] { d->setActiveTab(3); }), 380);
    EXPECT_EQ(errorOf([d] { d->setActiveTab(-1); }), 380);
    // A count of 0 is refused like a bad index, so there is always at least one tab to be active.
    EXPECT_EQ(errorOf([d] { d->setTabCount(0); }), 380);
    EXPECT_EQ(d->ActiveTab(), 0);
    EXPECT_EQ(d->TabCount(), 3);
    EXPECT_TRUE(log.events.isEmpty());
}

TEST(TabDeckSwitch, ACancelledSwitchLeavesTabsAndControlsWhereTheyWere) {
    TabHost host;
    QLineEdit* field = nullptr;
    // The field is added in the callback, before the first paint, so that it already belongs to
    // tab 0 when the switch is tried.
    TabDeck* d = host.deck({10, 10, 300, 200}, {}, [&](TabDeck* deck) {
        field = TabHost::field(deck, QStringLiteral("txtName"), 300);
    });
    SwitchLog log(d);
    log.cancelNext = true;
    d->setActiveTab(1);
    EXPECT_EQ(log.events, QStringList{"Before(1,0)"});
    EXPECT_EQ(d->ActiveTab(), 0);
    EXPECT_EQ(d->LastActiveTab(), 0);
    EXPECT_DOUBLE_EQ(leftOf(field), 300);
}

TEST(TabDeckSwitch, ControlsOfTheTabLeftAreParkedAndComeBackWithTheirTab) {
    TabHost host;
    QLineEdit *first = nullptr, *second = nullptr;
    TabDeck* d = host.deck({10, 10, 300, 200}, {}, [&](TabDeck* deck) {
        first = TabHost::field(deck, QStringLiteral("txtObject"), 300, 3);
    });
    // The key of an array element is its name followed by its index; here the index is 3.
    EXPECT_EQ(TabDeck::GetControlKey(first), QStringLiteral("txtObject3"));
    d->setActiveTab(1);
    // Parking takes 75000 twips off Left and keeps the rest of the position: 300 becomes -74700,
    // and adding 75000 on return gives 300 again.
    EXPECT_DOUBLE_EQ(leftOf(first), 300 - 75000);
    EXPECT_FALSE(ax::Extender(first).TabStop());
    // A control added while tab 1 is active belongs to tab 1 from the next switch on.
    second = TabHost::field(d, QStringLiteral("txtOther"), 450);
    d->setActiveTab(0);
    EXPECT_DOUBLE_EQ(leftOf(first), 300);
    EXPECT_TRUE(ax::Extender(first).TabStop());
    EXPECT_DOUBLE_EQ(leftOf(second), 450 - 75000);
    d->setActiveTab(2);
    // Neither tab 0 nor tab 2 owns this field, so it must not be shifted a second time; 450 -
    // 150000 here would mean it could never come back to 450.
    EXPECT_DOUBLE_EQ(leftOf(second), 450 - 75000);
    d->setActiveTab(1);
    EXPECT_DOUBLE_EQ(leftOf(second), 450);
    EXPECT_DOUBLE_EQ(leftOf(first), 300 - 75000);
}

// A parked control is off the screen as well: the window system neither shows nor draws it,
// while its own Visible reads and changes as before and is what it takes back into view.
TEST(TabDeckSwitch, AParkedControlIsOffTheScreenAndKeepsItsOwnVisible) {
    TabHost host;
    QLineEdit *shown = nullptr, *hidden = nullptr;
    TabDeck* d = host.deck({10, 10, 300, 200}, {}, [&](TabDeck* deck) {
        shown = TabHost::field(deck, QStringLiteral("txtShown"), 300);
        hidden = TabHost::field(deck, QStringLiteral("txtHidden"), 1800);
        ax::Extender(hidden).setVisible(false);
    });
    ASSERT_TRUE(shown->isVisible());
    d->setActiveTab(1);
    // Two different readings: isVisible() says whether the widget is really on the screen, the
    // extender's Visible what the control is set to.
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(ax::Extender(shown).Visible());
    EXPECT_FALSE(ax::Extender(hidden).Visible());
    // Set while parked: kept for the return, the control still off the screen.
    ax::Extender(shown).setVisible(false);
    ax::Extender(hidden).setVisible(true);
    EXPECT_FALSE(ax::Extender(shown).Visible());
    EXPECT_TRUE(ax::Extender(hidden).Visible());
    // Setting Visible on a parked control must not bring it up; only the return of its tab does.
    EXPECT_FALSE(hidden->isVisible());
    d->setActiveTab(0);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_DOUBLE_EQ(leftOf(hidden), 1800);
}

// A window shown with a page parked shows the controls of the page in view only; the parked
// page's come with their tab.
TEST(TabDeckSwitch, AWindowShownWithAPageParkedShowsOnlyThePageInView) {
    testsupport::HostWindow window;
    // The window is hidden first, and the control is built by hand, since both pages have to be
    // filled before anything is shown for the first time.
    window.widget()->hide();
    auto* d = new TabDeck(window.widget());
    d->setObjectName(QStringLiteral("TabDeck1"));
    d->InitNew();
    window.place(d, {10, 10, 300, 200});
    // Tab 1 is made active before its field is added, and the switch back to tab 0 then claims
    // that field for tab 1 and parks it.
    d->setActiveTab(1);
    QLineEdit* onSecond = TabHost::field(d, QStringLiteral("txtSecond"), 300);
    d->setActiveTab(0);
    QLineEdit* onFirst = TabHost::field(d, QStringLiteral("txtFirst"), 300);
    window.widget()->show();
    testsupport::processPending();
    EXPECT_TRUE(onFirst->isVisible());
    EXPECT_FALSE(onSecond->isVisible());
    d->setActiveTab(1);
    EXPECT_TRUE(onSecond->isVisible());
    EXPECT_FALSE(onFirst->isVisible());
}

// The windows wrap each page in a frame: Tab reaches the fields of the page in view only.
TEST(TabDeckSwitch, TabReachesOnlyTheFieldsOfThePageInView) {
    TabHost host;
    QLineEdit* onFirst = nullptr;
    QWidget* page = nullptr;
    QList<QLineEdit*> pageFields;
    TabDeck* d = host.deck({10, 10, 300, 200}, {}, [&](TabDeck* deck) {
        onFirst = TabHost::field(deck, QStringLiteral("txtFirst"), 300);
    });
    d->setActiveTab(1);
    // Added while tab 1 is active, so the frame belongs to that tab. Its fields are children of
    // the frame and not of the deck, so they move with it but must be kept out of the Tab order
    // separately.
    page = new QWidget(d);
    ax::Extender(page).setName(QStringLiteral("frmPage"));
    ax::Extender(page).Move(300, 900, 3000, 1500);
    page->show();
    for (int i = 0; i < 2; ++i) {
        auto* field = new QLineEdit(page);
        ax::Extender(field).Move(120, 120 + 450 * i, 1200, 300);
        field->show();
        pageFields << field;
    }
    // The field that was stopped for Tab before parking stays out of it afterwards too.
    pageFields[1]->setFocusPolicy(Qt::ClickFocus);
    d->setActiveTab(0);
    EXPECT_DOUBLE_EQ(leftOf(page), 300 - 75000);

    // Returns the widgets focused after each of six Tab presses. Every press goes to whichever
    // widget has the focus by then. Six must be enough to go right round, because the second check
    // expects the starting field to be reached again.
    const auto focusChain = [&](QWidget* start) {
        QList<QWidget*> reached;
        start->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 6; ++i) {
            testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        return reached;
    };
    for (QWidget* w : focusChain(onFirst))
        EXPECT_FALSE(page->isAncestorOf(w)) << "Tab reached a field of a page out of view";

    d->setActiveTab(1);
    const QList<QWidget*> reached = focusChain(pageFields[0]);
    EXPECT_TRUE(reached.contains(pageFields[0]));
    EXPECT_FALSE(reached.contains(pageFields[1]));
    // Coming back restores the policy the field had before parking, not a general one that would
    // let Tab in.
    EXPECT_EQ(pageFields[1]->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(reached.contains(onFirst));
}

TEST(TabDeckSwitch, TabCountGrowsWithNewCaptionsAndShrinksThroughASwitch) {
    TabHost host;
    TabDeck* d = host.deck();
    d->setTabCount(5);
    EXPECT_EQ(d->TabCaption(3), QStringLiteral("Tab 3"));
    EXPECT_EQ(d->TabCaption(4), QStringLiteral("Tab 4"));
    EXPECT_TRUE(d->TabEnabled(4));
    d->setActiveTab(4);
    // Made after the switch to tab 4, so that it records only what the shrinking raises.
    SwitchLog log(d);
    d->setTabCount(2);
    // With two tabs left, index 4 no longer exists, so the control switches to the last one
    // remaining, 1, through the ordinary pair of events.
    EXPECT_EQ(log.events, (QStringList{"Before(1,0)", "Switch(4)"}));
    EXPECT_EQ(d->ActiveTab(), 1);
}

TEST(TabDeckSwitch, ShrinkingPastAnActiveTabWhoseSwitchIsCancelledStillEndsOnTheLastTab) {
    TabHost host;
    TabDeck* d = host.deck();
    d->setActiveTab(2);
    SwitchLog log(d);
    // The cancel flag cannot hold the control on tab 2 when only tab 0 remains: the active index
    // has to stay below the count.
    log.cancelNext = true;
    d->setTabCount(1);
    EXPECT_EQ(d->ActiveTab(), 0);
    EXPECT_EQ(d->TabCount(), 1);
    EXPECT_EQ(d->TabCaption(0), QStringLiteral("Tab 0"));
}

TEST(TabDeckSwitch, BadTabIndexesReadEmptyAndRaise9WhenSet) {
    TabHost host;
    TabDeck* d = host.deck();
    EXPECT_EQ(d->TabCaption(7), QString());
    EXPECT_FALSE(d->TabEnabled(7));
    EXPECT_EQ(errorOf([d] { d->setTabCaption(7, QStringLiteral("x")); }), 9);
    EXPECT_EQ(errorOf([d] { d->setTabEnabled(-1, true); }), 9);
    // Unlike captions and enabled flags, a picture raises the error even when it is only read.
    EXPECT_EQ(errorOf([d] { d->TabPicture(3); }), 9);
    EXPECT_EQ(errorOf([d] { d->setTabTheme(9); }), 91);
    // A refused theme leaves the earlier one in place, object included, so the control can still
    // draw.
    EXPECT_EQ(d->TabTheme(), xThemeWin9x);
    EXPECT_NE(d->theme(), nullptr);
}

TEST(TabDeckSwitch, AccessKeysFollowCaptionsAndAnEmptiedOneLeavesTheSet) {
    TabHost host;
    TabDeck* d = host.deck();
    d->setTabCaption(0, QStringLiteral("&Alpha"));
    d->setTabCaption(1, QStringLiteral("&Apple"));
    // One character for each tab that has a key, in upper case and with duplicates kept; the third
    // tab has none and adds nothing.
    EXPECT_EQ(d->accessCharacters(), QStringLiteral("AA"));
    d->setTabCaption(1, QStringLiteral("Banana"));
    EXPECT_EQ(d->accessCharacters(), QString());
    EXPECT_EQ(d->GetTabInfo(0).AccessKey, 65);
}

TEST(TabDeckSwitch, AfterLoadingTheFirstPaintAssignsControlsOnceAndRestoresTabStops) {
    TabHost design(true);
    QLineEdit *onFirst = nullptr, *onSecond = nullptr;
    TabDeck* source = design.deck({10, 10, 300, 200}, {}, [&](TabDeck* deck) {
        onFirst = TabHost::field(deck, QStringLiteral("txtA"), 300);
        // Placed as a saved form would hold it: 600 less the 75000 of parking, so out of view
        // before the first paint.
        onSecond = TabHost::field(deck, QStringLiteral("txtB"), 600 - 75000);
    });
    EXPECT_TRUE(source->designSubclassed());
    // In the designer: on tab 1 the developer drags B into view; back on tab 0 it parks.
    source->setActiveTab(1);
    // Bringing B into view while tab 1 is active is what makes it a control of tab 1 when that tab
    // is next left.
    ax::Extender(onSecond).setLeft(600);
    source->setActiveTab(0);
    EXPECT_DOUBLE_EQ(leftOf(onFirst), 300);
    EXPECT_DOUBLE_EQ(leftOf(onSecond), 600 - 75000);
    const QString json = source->WriteProperties().toJson();
    EXPECT_TRUE(json.contains(QStringLiteral("Tab(1)ContCtrlCap(1)")));

    TabHost run;
    int completed = 0;
    QLineEdit *a = nullptr, *b = nullptr;
    TabDeck* d = run.deck({10, 10, 300, 200}, json, [&](TabDeck* deck) {
        // Connected in the callback because the event comes with the first paint, which has
        // already happened when deck() returns.
        QObject::connect(deck, &TabDeck::AfterCompleteInit, deck, [&completed] { ++completed; });
        a = TabHost::field(deck, QStringLiteral("txtA"), 300);
        b = TabHost::field(deck, QStringLiteral("txtB"), 600 - 75000);
    });
    EXPECT_EQ(completed, 1);
    d->Refresh();
    // A later repaint must not assign the controls again, or parked ones would be sorted anew.
    EXPECT_EQ(completed, 1);
    // The new text box was never told to leave the Tab order; loading has worked out from the bag
    // that it belongs to a tab out of view.
    EXPECT_FALSE(ax::Extender(b).TabStop());
    d->setActiveTab(1);
    // The bag links txtB to tab 1 by name, so its first return adds the 75000 back to -74400 and
    // gives 600.
    EXPECT_DOUBLE_EQ(leftOf(b), 600);
    EXPECT_TRUE(ax::Extender(b).TabStop());
    EXPECT_FALSE(ax::Extender(a).TabStop());
}

TEST(TabDeckSwitch, PropertyBagKeepsTabsAndColoursOverTheThemeDefaults) {
    TabHost host;
    TabDeck* d = host.deck();
    d->setTabTheme(xThemeWinXP);
    EXPECT_EQ(d->ActiveTabBackStartColor(), 0xFBFDFBu);
    // Set after the theme, which brings its own colours, so the bag has one colour that differs
    // from the theme's.
    d->setOuterBorderColor(0x123456);
    d->setTabCaption(2, QStringLiteral("&Log"));
    d->setTabEnabled(1, false);
    const ax::PropertyBag bag = d->WriteProperties();
    EXPECT_EQ(bag.readString(QStringLiteral("TabCaption(2)")), QStringLiteral("&Log"));
    EXPECT_EQ(bag.readInteger(QStringLiteral("TabAccessKey(2)"), 0), 76);
    // The fallback "?" would show up if the entry were absent, so this proves that an untouched
    // caption is written too.
    EXPECT_EQ(bag.readString(QStringLiteral("TabCaption(0)"), QStringLiteral("?")),
              QStringLiteral("Tab 0"));

    TabHost other;
    TabDeck* loaded = other.deck({10, 10, 300, 200}, bag.toJson());
    EXPECT_EQ(loaded->TabTheme(), xThemeWinXP);
    // Loading has to apply the theme without letting its defaults replace the saved border colour.
    EXPECT_EQ(loaded->OuterBorderColor(), 0x123456u);
    EXPECT_EQ(loaded->TabCaption(0), QStringLiteral("Tab 0"));
    EXPECT_EQ(loaded->TabCaption(2), QStringLiteral("&Log"));
    EXPECT_FALSE(loaded->TabEnabled(1));
    EXPECT_EQ(loaded->accessCharacters(), QStringLiteral("L"));
}

TEST(TabDeckSwitch, MembersAreReachedByNameAndIndexedOnesByArguments) {
    TabHost host;
    TabDeck* d = host.deck();
    // An indexed property takes its index first and the new value last in one list.
    d->setProperty(QStringLiteral("TabCaption"), QVariantList{1, QStringLiteral("Rules")});
    // Names are matched without regard to case.
    EXPECT_EQ(d->invoke(QStringLiteral("tabcaption"), {1}).toString(), QStringLiteral("Rules"));
    d->setProperty(QStringLiteral("ActiveTab"), 2);
    EXPECT_EQ(d->getProperty(QStringLiteral("LastActiveTab")).toInt(), 0);
    d->setProperty(QStringLiteral("TabEnabled"), QVariantList{0, false});
    EXPECT_FALSE(d->invoke(QStringLiteral("TabEnabled"), {0}).toBool());
    EXPECT_EQ(d->getProperty(0x6803002C).toInt(), 2);
    // LastActiveTab changes only through a switch; assigning to it raises an error.
    EXPECT_EQ(errorOf([d] { d->setProperty(QStringLiteral("LastActiveTab"), 1); }), 383);
}
