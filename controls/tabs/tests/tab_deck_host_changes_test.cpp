// A host that changes the tabs inside the events raised while the deck switches or draws: the
// deck is left on a tab that exists, with the controls of that tab in view and those of the
// others parked, and draws the tabs it has (run under the sanitizers, a touch of a dropped tab
// fails the case). A host that deletes the deck in them is in the event table (controls/tests),
// and one that deletes it and raises an error in tab_deck_host_errors_test.cpp.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <tuple>

#include "activex/extender.h"
#include "tab_host.h"
#include "testsupport/case_name.h"

using namespace tabs;
using tabs::testing::centreOf;
using tabs::testing::TabHost;

namespace {

bool inView(QWidget* control) {
    return ax::Extender(control).Left() > TabDeck::kParkedLimit;
}

// How the switch to the target tab begins.
struct Route {
    const char* name;
    std::function<void(TabDeck*, int16_t target)> begin;
};

const Route kRoutes[] = {
    {"ActiveTab", [](TabDeck* d, int16_t target) { d->setActiveTab(target); }},
    {"Click",
     [](TabDeck* d, int16_t target) {
         QWidget* window = d->window();
         testsupport::mouseClick(window, d->mapTo(window, centreOf(d, target)));
     }},
    {"ArrowKey",
     [](TabDeck* d, int16_t target) {
         d->setFocus();
         QTest::keyClick(d->window()->windowHandle(),
                         target > d->ActiveTab() ? Qt::Key_Right : Qt::Key_Left);
         testsupport::processPending();
     }},
    {"AccessKey",
     [](TabDeck* d, int16_t target) {
         const auto key = Qt::Key(Qt::Key_A + d->TabCaption(target).at(1).unicode() - 'A');
         QTest::keyClick(d->window()->windowHandle(), key, Qt::AltModifier);
         testsupport::processPending();
     }},
};

// The tab the deck is on, the one the switch goes to, and the count the host leaves.
struct Shrink {
    const char* name;
    int16_t from, target, count;
};

const Shrink kShrinks[] = {
    {"TargetDropped", 0, 1, 1},
    {"TabLeftDropped", 2, 1, 2},
};

struct DroppedInBeforeTabSwitch : ::testing::TestWithParam<std::tuple<Route, Shrink>> {};

TEST_P(DroppedInBeforeTabSwitch, TheDeckStaysOnATabThatExistsShowingItsControls) {
    const auto& [route, shrink] = GetParam();
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 200});
    // One control on each tab, its caption marked with an access key.
    QLineEdit* fields[3];
    for (int16_t i = 2; i >= 0; --i) {
        d->setTabCaption(i, QStringLiteral("&%1 tab").arg(QChar('A' + i)));
        d->setActiveTab(i);
        fields[i] = TabHost::field(d, QStringLiteral("txt%1").arg(i), 300 + 900 * i);
    }
    d->setActiveTab(shrink.from);
    d->Refresh();
    ASSERT_TRUE(inView(fields[shrink.from]));

    int raised = 0;
    const auto dropping = QObject::connect(d, &TabDeck::BeforeTabSwitch, d, [&](int16_t, bool&) {
        ++raised;
        if (d->TabCount() != shrink.count) d->setTabCount(shrink.count);
    });
    route.begin(d, shrink.target);

    EXPECT_GE(raised, 1);
    EXPECT_EQ(d->TabCount(), shrink.count);
    ASSERT_GE(d->ActiveTab(), 0);
    ASSERT_LT(d->ActiveTab(), d->TabCount());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(inView(fields[i]), i == d->ActiveTab()) << "the control of tab " << i;
    // Drawn with the tabs it has, as a repaint draws them.
    const QImage drawn = d->Image().copy();
    d->Refresh();
    EXPECT_TRUE(d->Image() == drawn) << "the tabs drawn are not the deck's";

    // The deck takes the next switch on what it has.
    QObject::disconnect(dropping);
    d->setTabCount(3);
    d->setActiveTab(2);
    EXPECT_EQ(d->ActiveTab(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DroppedInBeforeTabSwitch,
    ::testing::Combine(::testing::ValuesIn(kRoutes), ::testing::ValuesIn(kShrinks)),
    [](const ::testing::TestParamInfo<std::tuple<Route, Shrink>>& test) {
        return testsupport::caseName({std::get<0>(test.param).name, std::get<1>(test.param).name});
    });

// A host that sets the count once the deck has assigned its controls: the first paint draws
// the tabs the host left, so that each takes its click.
TEST(TabDeckHostChanges, TabsAddedInAfterCompleteInitAreDrawnByTheFirstPaint) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 200}, {}, [](TabDeck* deck) {
        QObject::connect(deck, &TabDeck::AfterCompleteInit, deck, [deck] { deck->setTabCount(4); });
    });
    ASSERT_EQ(d->TabCount(), 4);
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_GT(d->GetTabInfo(i).Right, d->GetTabInfo(i).Left) << "tab " << i << " not drawn";
    testsupport::mouseClick(d, centreOf(d, 3));
    EXPECT_EQ(d->ActiveTab(), 3);
}

// Connects a host's handler that takes none of the event's arguments.
template <class... Params>
std::function<void(TabDeck*, std::function<void()>)> on(void (TabDeck::*event)(Params...)) {
    return [event](TabDeck* d, std::function<void()> unload) {
        QObject::connect(d, event, d, [unload = std::move(unload)] { unload(); });
    };
}

using DeckStep = std::function<void(TabDeck*)>;

DeckStep activate(int16_t tab) {
    return [tab](TabDeck* d) { d->setActiveTab(tab); };
}
DeckStep countOf(int16_t count) {
    return [count](TabDeck* d) { d->setTabCount(count); };
}
void clickOnTabOne(TabDeck* d) {
    QWidget* window = d->window();
    testsupport::mouseClick(window, d->mapTo(window, centreOf(d, 1)));
}

// A host that switches tabs or changes the tab count inside an event of a switch from tab 0 to
// tab 1: a nested switch runs whole inside it, and the switch goes on from the tab the host left
// active while its own tab exists and is not active yet; the deck ends on a tab whose control
// alone is in view.
struct InSwitch {
    const char* name;
    std::function<void(TabDeck*, std::function<void()>)> connect;  // where the host acts, once
    DeckStep act;
    const char* events;  // BeforeTabSwitch and TabSwitch in order
    int16_t active, last;
    bool ownerDrawn = false;
    DeckStep begin = activate(1);
};

const InSwitch kInSwitch[] = {
    {"ActiveTabInBeforeTabSwitch", on(&TabDeck::BeforeTabSwitch), activate(2),
     "Before(1) Before(2) Switch(0) Switch(2)", 1, 2},
    {"ActiveTabInBeforeTabSwitchOfAClick", on(&TabDeck::BeforeTabSwitch), activate(2),
     "Before(1) Before(2) Switch(0) Switch(2)", 1, 2, false, clickOnTabOne},
    {"ActiveTabInTabSwitch", on(&TabDeck::TabSwitch), activate(2),
     "Before(1) Switch(0) Before(2) Switch(1)", 2, 1},
    {"ActiveTabInDrawOnActiveTabChange", on(&TabDeck::DrawOnActiveTabChange), activate(2),
     "Before(1) Before(2) Switch(1) Switch(1)", 2, 1, true},
    {"TargetMadeActiveInBeforeTabSwitch", on(&TabDeck::BeforeTabSwitch), activate(1),
     "Before(1) Before(1) Switch(0)", 1, 0},
    {"TabAddedInBeforeTabSwitch", on(&TabDeck::BeforeTabSwitch), countOf(4), "Before(1) Switch(0)",
     1, 0},
    {"TabAddedInDrawOnActiveTabChange", on(&TabDeck::DrawOnActiveTabChange), countOf(4),
     "Before(1) Switch(0)", 1, 0, true},
    {"TargetDroppedInBeforeTabSwitch", on(&TabDeck::BeforeTabSwitch), countOf(1), "Before(1)", 0,
     1},
    {"TargetDroppedInDrawOnActiveTabChange", on(&TabDeck::DrawOnActiveTabChange), countOf(1),
     "Before(1) Before(0) Switch(1)", 0, 1, true},
};

struct ChangedInASwitch : ::testing::TestWithParam<InSwitch> {};

TEST_P(ChangedInASwitch, TheSwitchGoesOnWhileItsTabExists) {
    const InSwitch& c = GetParam();
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 200});
    QLineEdit* fields[3];
    for (int16_t i = 2; i >= 0; --i) {
        d->setActiveTab(i);
        fields[i] = TabHost::field(d, QStringLiteral("txt%1").arg(i), 300 + 900 * i);
    }
    if (c.ownerDrawn) d->setTabTheme(xThemeOD);
    testsupport::processPending();

    QStringList events;
    QObject::connect(d, &TabDeck::BeforeTabSwitch, d, [&events](int16_t tab, bool&) {
        events << QStringLiteral("Before(%1)").arg(tab);
    });
    QObject::connect(d, &TabDeck::TabSwitch, d,
                     [&events](int16_t last) { events << QStringLiteral("Switch(%1)").arg(last); });
    int acted = 0;
    c.connect(d, [&acted, d, act = c.act] {
        if (acted++ == 0) act(d);
    });
    c.begin(d);

    EXPECT_EQ(events.join(QLatin1Char(' ')).toStdString(), c.events);
    EXPECT_EQ(d->ActiveTab(), c.active);
    EXPECT_EQ(d->LastActiveTab(), c.last);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(inView(fields[i]), i == d->ActiveTab()) << "the control of tab " << i;
}

INSTANTIATE_TEST_SUITE_P(Events, ChangedInASwitch, ::testing::ValuesIn(kInSwitch),
                         [](const ::testing::TestParamInfo<InSwitch>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
