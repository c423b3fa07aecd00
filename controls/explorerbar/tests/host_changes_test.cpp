// A host that changes the groups or items inside the events of a click: the click goes on with
// the group it was pressed on, wherever that group is now, as it goes on with a handler that
// does nothing; it ends only when its group is gone. Where the change moved the group from
// under the pointer, the click finds the pointer off it. Every other group keeps its state, no
// header stays pressed, and the bar ends laid out as a repaint lays it out (run under the
// sanitizers, a touch of a removed group fails the case).

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "activex/raise_event.h"
#include "bar_fixture.h"
#include "testsupport/case_name.h"
#include "testsupport/events.h"

namespace explorerbar::test {
namespace {

const QString kTitles[] = {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Help")};

// What the host's action does to the clicked group.
enum Effect : unsigned {
    KeepsIt = 0,
    RemovesIt = 1,
    MovesIt = 2,  // to other boxes, off the pointer
    // Hides the box pressed (a panel while it has no links, the last boxes when a group goes):
    // the window system forgets a press whose box it hides, and sends no release.
    HidesThePressedPanel = 4,
    HidesThePressedBoxes = 12,
};

// What the host does to the groups, and the group the user clicks.
struct HostAction {
    const char* name;
    int clicked;
    std::function<void(ExplorerBar*)> act;
    unsigned effect = KeepsIt;
};

const HostAction kActions[] = {
    {"DeleteTheClickedGroup", 0, [](ExplorerBar* b) { b->DeleteGroup(0); }, RemovesIt},
    {"DeleteAGroupBeforeIt", 1, [](ExplorerBar* b) { b->DeleteGroup(0); }, MovesIt},
    {"DeleteAGroupBeforeTheLast", 2, [](ExplorerBar* b) { b->DeleteGroup(0); },
     MovesIt | HidesThePressedBoxes},
    {"RefillItsLinks", 0,
     [](ExplorerBar* b) {
         b->ClearAllGroupItems(0);
         b->AddItem(0, QStringLiteral("one"));
         b->AddItem(0, QStringLiteral("two"));
     },
     HidesThePressedPanel},
    {"AddAnItemToIt", 0, [](ExplorerBar* b) { b->AddItem(0, QStringLiteral("New")); }},
    {"AddAGroup", 0,
     [](ExplorerBar* b) {
         b->AddNormalGroup(QStringLiteral("Tools"));
         b->AddItem(3, QStringLiteral("Options"));
     }},
};

// The event whose handler acts, and its place among the click's events.
struct Event {
    const char* name;
    int position;
    std::function<void(ExplorerBar*, std::function<void()>)> connect;
};

template <typename Signal>
Event on(const char* name, int position, Signal signal) {
    return {name, position, [signal](ExplorerBar* b, std::function<void()> act) {
                QObject::connect(b, signal, b, [act = std::move(act)] { act(); });
            }};
}

const Event kHeaderEvents[] = {
    on("MouseDown", 0, &ExplorerBar::MouseDown),
    {"ExpandOrCollapseOfThePress", 1,
     [](ExplorerBar* b, std::function<void()> act) {
         QObject::connect(b, &ExplorerBar::Expand, b, [act] { act(); });
         QObject::connect(b, &ExplorerBar::Collapse, b, [act] { act(); });
     }},
    on("MouseUp", 2, &ExplorerBar::MouseUp),
    on("GroupClick", 3, &ExplorerBar::GroupClick),
};

const Event kLinkEvents[] = {
    on("MouseDown", 0, &ExplorerBar::MouseDown),
    on("MouseUp", 1, &ExplorerBar::MouseUp),
    on("ItemClick", 2, &ExplorerBar::ItemClick),
};

void PrintTo(const HostAction& action, std::ostream* os) {
    *os << action.name;
}
void PrintTo(const Event& event, std::ostream* os) {
    *os << event.name;
}

std::string stateName(int32_t state) {
    return state == Expanded ? "Expanded" : "Collapsed";
}

// The bar's events but its moves, each with the title of the group it names as a handler reads
// it then. Connected before the acting handler, so it reads them before the host acts.
void record(ExplorerBar* bar, QStringList& events) {
    const auto title = [bar](int16_t group) { return bar->GetGroupTitle(group); };
    QObject::connect(bar, &ExplorerBar::MouseDown, bar, [&events] { events << "MouseDown"; });
    QObject::connect(bar, &ExplorerBar::MouseUp, bar, [&events] { events << "MouseUp"; });
    QObject::connect(bar, &ExplorerBar::Expand, bar,
                     [&events, title](int16_t& g) { events << "Expand " + title(g); });
    QObject::connect(bar, &ExplorerBar::Collapse, bar,
                     [&events, title](int16_t& g) { events << "Collapse " + title(g); });
    QObject::connect(bar, &ExplorerBar::GroupClick, bar, [&events, title](int16_t& g, int32_t& s) {
        events << QStringLiteral("GroupClick %1 %2").arg(title(g)).arg(s);
    });
    QObject::connect(bar, &ExplorerBar::ItemClick, bar, [&events, bar](int16_t& g, int16_t& i) {
        events << "ItemClick " + bar->GetGroupTitle(g) + ' ' + bar->GetItemCaption(g, i);
    });
}

// Where a click leaves its group: its events, whether it toggled the group, and the state of its
// header or whether the link under the pointer is lit.
struct Outcome {
    QStringList events;
    bool toggled;
    int32_t header;
    bool linkLit;
};

// A header click. With a handler that does nothing: the press raises Expand or Collapse by the
// state before the toggle, the release toggles, and Expand follows an expanding click only (the
// header lights from normal). A group moved from under the pointer finds it off its header at
// the release or at the click's end: the header is put out with its event by the state then.
Outcome headerClick(const HostAction& action, const Event& acting, int32_t state) {
    const QString group = kTitles[action.clicked];
    const auto byState = [&group](int32_t s) {
        return (s == Collapsed ? "Collapse " : "Expand ") + group;
    };
    const int32_t toggled = state == Expanded ? Collapsed : Expanded;
    const QStringList press{"MouseDown", byState(state)};
    const QStringList click =
        press + QStringList{"MouseUp", QStringLiteral("GroupClick %1 %2").arg(group).arg(toggled)};
    const bool duringThePress = acting.position < int(press.size());
    if (action.effect & RemovesIt) return {click.mid(0, acting.position + 1), false, 0, false};
    if (duringThePress && (action.effect & HidesThePressedBoxes) == HidesThePressedBoxes)
        return {press, false, HeaderNormal, false};
    if (action.effect & MovesIt) {
        if (duringThePress)
            return {press + QStringList{byState(state)}, false, HeaderNormal, false};
        return {click + QStringList{byState(toggled)}, true, HeaderNormal, false};
    }
    return {toggled == Expanded ? click + QStringList{byState(toggled)} : click, true, HeaderHot,
            false};
}

// A link click. With a handler that does nothing: MouseDown, MouseUp, ItemClick, and the link
// lit under the pointer. A group removed or moved from under the pointer takes no click: its
// panel's MouseUp comes wherever the release is, and a release that clicks no link leaves the
// links as the press lit them.
Outcome linkClick(const HostAction& action, const Event& acting) {
    const QString group = kTitles[action.clicked];
    const QStringList click{"MouseDown", "MouseUp", "ItemClick " + group + " one"};
    if (action.effect & RemovesIt)
        return {click.mid(0, std::max(2, acting.position + 1)), false, 0, false};
    const bool moved = action.effect & MovesIt;
    if (acting.position == 0 && (action.effect & HidesThePressedPanel))
        return {click.mid(0, 1), false, 0, !moved};
    if (moved && acting.position < 2) return {click.mid(0, 2), false, 0, acting.position == 1};
    return {click, false, 0, !moved};
}

// Three groups of two links, File, Edit and Help.
void fill(ExplorerBar* bar, int32_t state) {
    bar->setAnimation(int32_t(Animations::Fast));
    for (int g = 0; g < 3; ++g) {
        bar->AddNormalGroup(kTitles[g], {}, state);
        bar->AddItem(int16_t(g), QStringLiteral("one"));
        bar->AddItem(int16_t(g), QStringLiteral("two"));
    }
    testsupport::processPending();
}

// A hand moves a little between the press and the release (on the window: the pressed box may
// be gone by then).
void clickWithAShake(QWidget* window, QPoint at) {
    testsupport::mousePress(window, at);
    testsupport::mouseMove(window, at + QPoint(3, 1));
    testsupport::mouseRelease(window, at + QPoint(3, 1));
}

void finishAnimation(ExplorerBar* bar, testsupport::SteppedClock& clock) {
    for (int tick = 0; tick < 50 && bar->AnimationRunning(); ++tick)
        clock.advance(ExplorerBar::kAnimationInterval);
    ASSERT_FALSE(bar->AnimationRunning());
    EXPECT_EQ(bar->AnimatingGroup(), -1);
}

// Clicks at a point of one of the bar's boxes, the host acting in the event's first raise, and
// runs the animation to its end; the bar's events go to events.
void clickActingInEvent(BarFixture& f, testsupport::SteppedClock& clock, const HostAction& action,
                        const Event& event, QStringList& events, QWidget* box, QPoint at) {
    ExplorerBar* bar = f.bar;
    record(bar, events);
    const auto acted = std::make_shared<bool>(false);
    event.connect(bar, [bar, acted, act = action.act] {
        if (!std::exchange(*acted, true)) act(bar);
    });
    clickWithAShake(f.host.widget(), box->mapTo(f.host.widget(), at));
    finishAnimation(bar, clock);
    EXPECT_TRUE(*acted);
}

// Each panel shown as its group's state says, where a repaint places it.
void expectLaidOutAsARepaintLaysItOut(const BarFixture& f) {
    ExplorerBar* bar = f.bar;
    QList<QRect> boxes;
    for (int g = 0; g < bar->GetGroupCount(); ++g)
        boxes << f.header(g)->geometry() << f.panel(g)->geometry();
    bar->Refresh();
    for (int g = 0; g < bar->GetGroupCount(); ++g) {
        SCOPED_TRACE(bar->GetGroupTitle(int16_t(g)).toStdString());
        EXPECT_EQ(f.panel(g)->isHidden(), bar->GetWindowState(int16_t(g)) == Collapsed);
        EXPECT_EQ(f.header(g)->geometry(), boxes[2 * g]);
        EXPECT_EQ(f.panel(g)->geometry(), boxes[2 * g + 1]);
    }
}

int indexOf(const ExplorerBar* bar, const QString& title) {
    for (int g = 0; g < bar->GetGroupCount(); ++g)
        if (bar->GetGroupTitle(int16_t(g)) == title) return g;
    return -1;
}

struct ChangedInAHeaderClick : ::testing::TestWithParam<std::tuple<HostAction, Event, int32_t>> {};

TEST_P(ChangedInAHeaderClick, TheClickGoesOnWithItsGroupWhileItExists) {
    const auto& [action, event, state] = GetParam();
    testsupport::SteppedClock clock;
    BarFixture f;
    ExplorerBar* bar = f.bar;
    fill(bar, state);
    QStringList events;
    clickActingInEvent(f, clock, action, event, events, f.header(action.clicked), f.headerPoint());
    const Outcome expected = headerClick(action, event, state);
    EXPECT_EQ(events.join(", ").toStdString(), expected.events.join(", ").toStdString());

    // The click toggles its own group and no other.
    const QString clicked = kTitles[action.clicked];
    const int32_t toggled = state == Expanded ? Collapsed : Expanded;
    for (int g = 0; g < bar->GetGroupCount(); ++g) {
        const QString title = bar->GetGroupTitle(int16_t(g));
        SCOPED_TRACE(title.toStdString());
        if (title == clicked) {
            EXPECT_EQ(stateName(bar->GetWindowState(int16_t(g))),
                      stateName(expected.toggled ? toggled : state));
            EXPECT_EQ(bar->group(g).HeaderState, expected.header);
        } else {
            EXPECT_EQ(stateName(bar->GetWindowState(int16_t(g))),
                      stateName(title == QStringLiteral("Tools") ? Expanded : state));
            EXPECT_EQ(bar->group(g).HeaderState, HeaderNormal);
        }
    }
    expectLaidOutAsARepaintLaysItOut(f);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ChangedInAHeaderClick,
    ::testing::Combine(::testing::ValuesIn(kActions), ::testing::ValuesIn(kHeaderEvents),
                       ::testing::Values(int32_t(Expanded), int32_t(Collapsed))),
    [](const ::testing::TestParamInfo<std::tuple<HostAction, Event, int32_t>>& test) {
        return testsupport::caseName({std::get<0>(test.param).name, std::get<1>(test.param).name,
                                      stateName(std::get<2>(test.param))});
    });

struct ChangedInALinkClick : ::testing::TestWithParam<std::tuple<HostAction, Event>> {};

TEST_P(ChangedInALinkClick, TheClickGoesOnWithItsGroupWhileItExists) {
    const auto& [action, event] = GetParam();
    testsupport::SteppedClock clock;
    BarFixture f;
    ExplorerBar* bar = f.bar;
    fill(bar, Expanded);
    QStringList events;
    clickActingInEvent(f, clock, action, event, events, f.panel(action.clicked),
                       f.itemPoint(action.clicked, 0));
    const Outcome expected = linkClick(action, event);
    EXPECT_EQ(events.join(", ").toStdString(), expected.events.join(", ").toStdString());

    // The link under the pointer is lit, and no other.
    const int g = indexOf(bar, kTitles[action.clicked]);
    if (g >= 0) {
        for (int i = 0; i < bar->GetItemCount(int16_t(g)); ++i)
            EXPECT_EQ(bar->group(g).Items[size_t(i)].ItemState,
                      i == 0 && expected.linkLit ? ItemHot : ItemNormal)
                << bar->GetItemCaption(int16_t(g), int16_t(i)).toStdString();
    }
    for (int other = 0; other < bar->GetGroupCount(); ++other)
        EXPECT_EQ(bar->GetWindowState(int16_t(other)), Expanded);
    expectLaidOutAsARepaintLaysItOut(f);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ChangedInALinkClick,
    ::testing::Combine(::testing::ValuesIn(kActions), ::testing::ValuesIn(kLinkEvents)),
    [](const ::testing::TestParamInfo<std::tuple<HostAction, Event>>& test) {
        return testsupport::caseName({std::get<0>(test.param).name, std::get<1>(test.param).name});
    });

// The pointer leaves the bar with two headers lit; the first one's Expand removes its group.
// The other still goes out with its own event, and none is left lit.
TEST(ExplorerBarHostChanges, LeavingTheBarPutsOutEveryHeaderWhenAnExpandRemovesAGroup) {
    BarFixture f;
    ExplorerBar* bar = f.bar;
    bar->setAnimation(int32_t(Animations::None));
    for (int g = 0; g < 3; ++g) {
        bar->AddNormalGroup(kTitles[g]);
        bar->AddItem(int16_t(g), QStringLiteral("one"));
    }
    bar->SetWindowState(1, Collapsed);  // drawn hot, as a collapse leaves it
    testsupport::mouseMove(f.header(0), f.headerPoint());
    ASSERT_EQ(bar->group(0).HeaderState, HeaderHot);
    ASSERT_EQ(bar->group(1).HeaderState, HeaderHot);
    QStringList events;
    record(bar, events);
    QObject::connect(bar, &ExplorerBar::Expand, bar, [&](int16_t& index) {
        if (events.size() == 1) bar->DeleteGroup(index);
    });
    testsupport::mouseMove(f.host.widget(), QPoint(350, 450));
    testsupport::processPending();
    EXPECT_EQ(events.join(", ").toStdString(), "Expand File, Collapse Edit");
    ASSERT_EQ(bar->GetGroupCount(), 2);
    for (int g = 0; g < 2; ++g)
        EXPECT_EQ(bar->group(g).HeaderState, HeaderNormal)
            << bar->GetGroupTitle(int16_t(g)).toStdString();
}

// What a handler's call leaves of the groups as the bar's input reads it after the raise: a call
// that adds or removes groups or items moves what the boxes' numbers name.
struct HostCall {
    const char* name;
    std::function<void(ExplorerBar*)> call;
    ax::AfterHost::Kind answer;
};

const HostCall kHostCalls[] = {
    {"AddNormalGroup", [](ExplorerBar* b) { b->AddNormalGroup(QStringLiteral("Tools")); },
     ax::AfterHost::Changed},
    {"AddSpecialGroup", [](ExplorerBar* b) { b->AddSpecialGroup(QStringLiteral("Tools")); },
     ax::AfterHost::Changed},
    {"AddDetailGroup",
     [](ExplorerBar* b) {
         b->AddDetailGroup(QStringLiteral("About"), QStringLiteral("Title"),
                           QStringLiteral("Text"));
     },
     ax::AfterHost::Changed},
    {"AddItem", [](ExplorerBar* b) { b->AddItem(1, QStringLiteral("New")); },
     ax::AfterHost::Changed},
    {"DeleteGroup", [](ExplorerBar* b) { b->DeleteGroup(0); }, ax::AfterHost::Changed},
    {"DeleteItem", [](ExplorerBar* b) { b->DeleteItem(1, 0); }, ax::AfterHost::Changed},
    {"ClearAllGroupItems", [](ExplorerBar* b) { b->ClearAllGroupItems(1); },
     ax::AfterHost::Changed},
    {"ClearAllGroups", [](ExplorerBar* b) { b->ClearAllGroups(); }, ax::AfterHost::Changed},
    {"SetWindowState", [](ExplorerBar* b) { b->SetWindowState(1, Collapsed); },
     ax::AfterHost::AsItWas},
    {"SetItemCaption", [](ExplorerBar* b) { b->SetItemCaption(1, 0, QStringLiteral("Open it")); },
     ax::AfterHost::AsItWas},
};

struct WhatAHostCallLeaves : ::testing::TestWithParam<HostCall> {};

TEST_P(WhatAHostCallLeaves, GroupsAndItemsAddedOrRemovedAreAChange) {
    BarFixture f;
    ExplorerBar* bar = f.bar;
    bar->setAnimation(int32_t(Animations::None));
    for (int g = 0; g < 3; ++g) {
        bar->AddNormalGroup(kTitles[g]);
        bar->AddItem(int16_t(g), QStringLiteral("one"));
    }
    EXPECT_EQ(ax::runHostCode(*bar, [&] { GetParam().call(bar); }).kind(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Calls, WhatAHostCallLeaves, ::testing::ValuesIn(kHostCalls),
                         [](const ::testing::TestParamInfo<HostCall>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace explorerbar::test
