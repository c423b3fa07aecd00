// A host that changes the groups inside the events of the mouse: a header click's new state
// goes to the group clicked, if it is still there, and to no other; every other group keeps
// its state, no header stays lit, and the bar ends laid out as a repaint lays it out (run
// under the sanitizers, a touch of a removed group fails the case).

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <tuple>

#include "bar_fixture.h"
#include "testsupport/case_name.h"
#include "testsupport/events.h"

namespace explorerbar::test {
namespace {

const QString kTitles[] = {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Help")};

// What the host does to the groups, and the group the user clicks.
struct HostAction {
    const char* name;
    int clicked;
    std::function<void(ExplorerBar*)> act;
};

const HostAction kActions[] = {
    {"DeleteTheClickedGroup", 0, [](ExplorerBar* b) { b->DeleteGroup(0); }},
    {"DeleteAGroupBeforeIt", 2, [](ExplorerBar* b) { b->DeleteGroup(0); }},
    {"AddAnItemToIt", 0, [](ExplorerBar* b) { b->AddItem(0, QStringLiteral("New")); }},
    {"AddAGroup", 0,
     [](ExplorerBar* b) {
         b->AddNormalGroup(QStringLiteral("Tools"));
         b->AddItem(3, QStringLiteral("Options"));
     }},
};

// The event whose handler acts.
struct Event {
    const char* name;
    std::function<void(ExplorerBar*, std::function<void()>)> connect;
};

const Event kEvents[] = {
    {"MouseDown",
     [](ExplorerBar* b, std::function<void()> act) {
         QObject::connect(b, &ExplorerBar::MouseDown, b, [act] { act(); });
     }},
    {"ExpandOrCollapseOfThePress",
     [](ExplorerBar* b, std::function<void()> act) {
         QObject::connect(b, &ExplorerBar::Expand, b, [act] { act(); });
         QObject::connect(b, &ExplorerBar::Collapse, b, [act] { act(); });
     }},
    {"MouseUp",
     [](ExplorerBar* b, std::function<void()> act) {
         QObject::connect(b, &ExplorerBar::MouseUp, b, [act] { act(); });
     }},
    {"GroupClick",
     [](ExplorerBar* b, std::function<void()> act) {
         QObject::connect(b, &ExplorerBar::GroupClick, b, [act] { act(); });
     }},
};

std::string stateName(int32_t state) {
    return state == Expanded ? "Expanded" : "Collapsed";
}

struct ChangedInAHeaderClick : ::testing::TestWithParam<std::tuple<HostAction, Event, int32_t>> {};

TEST_P(ChangedInAHeaderClick, TheClickChangesItsOwnGroupOrNone) {
    const auto& [action, event, state] = GetParam();
    testsupport::SteppedClock clock;
    BarFixture f;
    ExplorerBar* bar = f.bar;
    bar->setAnimation(int32_t(Animations::Fast));
    for (int g = 0; g < 3; ++g) {
        bar->AddNormalGroup(kTitles[g], {}, state);
        bar->AddItem(int16_t(g), QStringLiteral("one"));
        bar->AddItem(int16_t(g), QStringLiteral("two"));
    }
    testsupport::processPending();
    int acted = 0;
    event.connect(bar, [&] {
        if (acted++ == 0) action.act(bar);
    });
    // A hand moves a little between the press and the release (on the window: the header's
    // box may be gone by then).
    QWidget* window = f.host.widget();
    const QPoint at = f.header(action.clicked)->mapTo(window, f.headerPoint());
    testsupport::mousePress(window, at);
    testsupport::mouseMove(window, at + QPoint(3, 1));
    testsupport::mouseRelease(window, at + QPoint(3, 1));
    for (int tick = 0; tick < 50 && bar->AnimationRunning(); ++tick)
        clock.advance(ExplorerBar::kAnimationInterval);
    ASSERT_FALSE(bar->AnimationRunning());
    EXPECT_EQ(acted, 1);

    // The click toggles its group when nothing changed before its GroupClick; a change in a
    // mouse event ends it before.
    const bool toggled = event.name == std::string("GroupClick");
    const QString clicked = kTitles[action.clicked];
    for (int g = 0; g < bar->GetGroupCount(); ++g) {
        const QString title = bar->GetGroupTitle(int16_t(g));
        const int32_t expected = title == QStringLiteral("Tools") ? Expanded
                                 : title == clicked && toggled
                                     ? (state == Expanded ? Collapsed : Expanded)
                                     : state;
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(stateName(bar->GetWindowState(int16_t(g))), stateName(expected));
        EXPECT_EQ(f.panel(g)->isHidden(), expected == Collapsed);
        EXPECT_NE(bar->group(g).HeaderState, HeaderPressed);
    }
    EXPECT_EQ(bar->AnimatingGroup(), -1);

    // Laid out as a repaint lays it out: no panel left at a height of the animation.
    QList<QRect> boxes;
    for (int g = 0; g < bar->GetGroupCount(); ++g)
        boxes << f.header(g)->geometry() << f.panel(g)->geometry();
    bar->Refresh();
    for (int g = 0; g < bar->GetGroupCount(); ++g) {
        SCOPED_TRACE(bar->GetGroupTitle(int16_t(g)).toStdString());
        EXPECT_EQ(f.header(g)->geometry(), boxes[2 * g]);
        EXPECT_EQ(f.panel(g)->geometry(), boxes[2 * g + 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ChangedInAHeaderClick,
    ::testing::Combine(::testing::ValuesIn(kActions), ::testing::ValuesIn(kEvents),
                       ::testing::Values(int32_t(Expanded), int32_t(Collapsed))),
    [](const ::testing::TestParamInfo<std::tuple<HostAction, Event, int32_t>>& test) {
        return testsupport::caseName({std::get<0>(test.param).name, std::get<1>(test.param).name,
                                      stateName(std::get<2>(test.param))});
    });

// A change to the groups or items while a link is pressed: its release is no click, since the
// panel's index may name another group now.
struct ChangedWhileALinkIsPressed : ::testing::TestWithParam<HostAction> {};

TEST_P(ChangedWhileALinkIsPressed, TheReleaseClicksNoLink) {
    BarFixture f;
    ExplorerBar* bar = f.bar;
    bar->setAnimation(int32_t(Animations::None));
    for (int g = 0; g < 3; ++g) {
        bar->AddNormalGroup(kTitles[g]);
        bar->AddItem(int16_t(g), QStringLiteral("one"));
    }
    testsupport::processPending();
    int acted = 0;
    QObject::connect(bar, &ExplorerBar::MouseDown, bar, [&] {
        if (acted++ == 0) GetParam().act(bar);
    });
    QStringList clicks;
    QObject::connect(bar, &ExplorerBar::ItemClick, bar, [&](int16_t& group, int16_t& item) {
        clicks << bar->GetGroupTitle(group) + QLatin1Char(' ') + bar->GetItemCaption(group, item);
    });
    const int clicked = GetParam().clicked;
    QWidget* window = f.host.widget();
    const QPoint at = f.panel(clicked)->mapTo(window, f.itemPoint(clicked, 0));
    testsupport::mousePress(window, at);
    testsupport::mouseMove(window, at + QPoint(3, 1));
    testsupport::mouseRelease(window, at + QPoint(3, 1));
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(clicks.join(QLatin1Char(',')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Groups, ChangedWhileALinkIsPressed, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<HostAction>& test) {
                             return std::string(test.param.name);
                         });

// The pointer leaves the bar with two headers lit; the first one's Expand removes a group. The
// header that took its place goes out too, and none is left lit.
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
    int expanded = 0;
    QObject::connect(bar, &ExplorerBar::Expand, bar, [&](int16_t& index) {
        if (expanded++ == 0) bar->DeleteGroup(index);
    });
    testsupport::mouseMove(f.host.widget(), QPoint(350, 450));
    testsupport::processPending();
    EXPECT_EQ(expanded, 1);
    ASSERT_EQ(bar->GetGroupCount(), 2);
    for (int g = 0; g < 2; ++g)
        EXPECT_EQ(bar->group(g).HeaderState, HeaderNormal)
            << bar->GetGroupTitle(int16_t(g)).toStdString();
}

}  // namespace
}  // namespace explorerbar::test
