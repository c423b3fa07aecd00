// Groups and items: adding, reading, changing and deleting, and the dispatch interface.

#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "com/registry.h"
#include "library.h"
#include "runtime/error.h"

namespace explorerbar::test {
namespace {

// Exercises the bar's calls on groups and items: the indexes and counts they return, the answers
// for an index that names nothing, and the header and panel boxes that follow the groups. Many
// cases run on a bar that BarFixture has already loaded in run mode, and since the fixture is a
// base class they reach bar, header() and panel() directly. Groups and items are addressed by
// position, so a deletion shifts the numbers of those behind it. The last cases go through
// dispatch ids and the class registration.
class GroupsTest : public ::testing::Test, public BarFixture {};

// An empty bar still holds one blank record with its pair of boxes, so index 0 reads as an
// untitled, expanded group although the count is 0. Index 1 is past the records and gives -1.
TEST_F(GroupsTest, NewBarAnswersFromTheBlankRecord) {
    EXPECT_EQ(bar->GetGroupCount(), 0);
    EXPECT_EQ(bar->GetGroupTitle(0), QString());
    EXPECT_EQ(bar->GetWindowState(0), Expanded);
    EXPECT_EQ(bar->GetWindowState(1), -1);
    EXPECT_EQ(bar->GetItemCount(5), -1);
    EXPECT_EQ(bar->boxCount(), 1);
}

// The first group takes over the blank record's boxes, so the count of boxes grows only with the
// second.
TEST_F(GroupsTest, GroupsReuseBoxZeroThenGetBoxesOfTheirOwn) {
    EXPECT_EQ(bar->AddNormalGroup(QStringLiteral("File")), 0);
    EXPECT_EQ(bar->boxCount(), 1);
    EXPECT_EQ(bar->AddNormalGroup(QStringLiteral("Setup")), 1);
    EXPECT_EQ(bar->boxCount(), 2);
    EXPECT_TRUE(bar->hooks().isHooked(bar->picGroup(1)));
    EXPECT_TRUE(bar->hooks().isHooked(bar->picItems(1)));
}

// Built without BarFixture, which would load the bag at once: the point here is the state before
// the load. Boxes made for an added group are hooked right away, while box 0 waits for
// ReadProperties. That load meets boxes 1 already hooked and must not record them twice.
TEST(ExplorerBarHooks, GroupBoxesAreHookedWhenAddedAndBoxZeroWhenLoadedToRun) {
    testsupport::HostWindow host({400, 500});
    auto* bar = host.add<ExplorerBar>(QRect(0, 0, 210, 500));
    bar->InitNew();  // placed anew: not loaded from a bag yet
    bar->AddNormalGroup(QStringLiteral("File"));
    bar->AddNormalGroup(QStringLiteral("Setup"));
    EXPECT_TRUE(bar->hooks().isHooked(bar->picGroup(1)));
    EXPECT_TRUE(bar->hooks().isHooked(bar->picItems(1)));
    EXPECT_FALSE(bar->hooks().isHooked(bar->picGroup(0)));
    bar->ReadProperties(programBag());
    EXPECT_TRUE(bar->hooks().isHooked(bar->picGroup(0)));
    EXPECT_TRUE(bar->hooks().isHooked(bar->picItems(0)));
    EXPECT_TRUE(bar->hooks().isHooked(bar->tsbVertical()));
    EXPECT_EQ(bar->hooks().recordCount(), 6) << "the bar, the strip and four boxes, each once";
}

// What three normal groups added in a row should read, with or without the one-open rule and with
// or without a special group in front.
struct OneOpenCase {
    bool openOneOnly;
    bool specialFirst;
    int32_t expected[3];
};

class OpenOneGroupOnlyTest : public ::testing::TestWithParam<OneOpenCase>, public BarFixture {};

TEST_P(OpenOneGroupOnlyTest, AddRuleCollapsesLaterExpandedGroups) {
    const OneOpenCase& c = GetParam();
    bar->setOpenOneGroupOnly(c.openOneOnly);
    // Skips the special group, so that expected holds the three normal groups only. The special
    // group is the open one in that case, which is why all three are collapsed.
    const int offset = c.specialFirst ? 1 : 0;
    if (c.specialFirst) bar->AddSpecialGroup(QStringLiteral("Special"));
    for (int i = 0; i < 3; ++i)
        bar->AddNormalGroup(QStringLiteral("G%1").arg(i));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar->GetWindowState(int16_t(i + offset)), c.expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenOneGroupOnlyTest,
    ::testing::Values(OneOpenCase{true, false, {Expanded, Collapsed, Collapsed}},
                      OneOpenCase{true, true, {Collapsed, Collapsed, Collapsed}},
                      OneOpenCase{false, false, {Expanded, Expanded, Expanded}}),
    [](const auto& test) {
        return std::string(test.param.openOneOnly ? "OneOpenOnly" : "AnyOpen") +
               (test.param.specialFirst ? "_SpecialFirst" : "");
    });

TEST_F(GroupsTest, ItemsAreNumberedPerGroupAndDetailGroupsTakeNone) {
    const int16_t g = bar->AddNormalGroup(QStringLiteral("File"));
    const int16_t d = bar->AddDetailGroup(QStringLiteral("About"), QStringLiteral("Title"),
                                          QStringLiteral("Caption"));
    EXPECT_EQ(bar->AddItem(g, QStringLiteral("Open")), 0);
    EXPECT_EQ(bar->AddItem(g, QStringLiteral("Save")), 1);
    EXPECT_EQ(bar->GetItemCount(g), 2);
    // A detail group answers 0 as a first item would, so the return value does not show that an
    // item was added; the count of -1 and the empty caption do.
    EXPECT_EQ(bar->AddItem(d, QStringLiteral("Nothing")), 0);
    EXPECT_EQ(bar->GetItemCount(d), -1);
    EXPECT_EQ(bar->GetItemCaption(d, 0), QString());
}

TEST_F(GroupsTest, AddItemOutsideTheGroupsIsError9AndChangesNothing) {
    bar->AddNormalGroup(QStringLiteral("File"));
    // The indexes just outside the single group 0, one on each side.
    for (int16_t index : {int16_t(-1), int16_t(1)}) {
        try {
            bar->AddItem(index, QStringLiteral("X"));
            // Reached only if AddItem did not raise; the setters answer false for a bad index, but
            // AddItem raises error 9.
            FAIL();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(bar->GetItemCount(0), 0);
}

TEST_F(GroupsTest, ToolTipOfANonHyperlinkItemNeedsSetToolTipText) {
    bar->AddNormalGroup(QStringLiteral("File"));
    // The tip given to AddItem is dropped because the item is no hyperlink; SetToolTipText stores
    // it whatever the item is.
    bar->AddItem(0, QStringLiteral("Plain"), {}, QStringLiteral("tip"), false);
    EXPECT_TRUE(bar->group(0).Items[0].ToolTipText.isEmpty());
    EXPECT_TRUE(bar->SetToolTipText(0, 0, QStringLiteral("tip")));
    EXPECT_EQ(bar->group(0).Items[0].ToolTipText, QStringLiteral("tip"));
    // Item -1 stands for the group's header.
    EXPECT_TRUE(bar->SetToolTipText(0, -1, QStringLiteral("header tip")));
    EXPECT_EQ(bar->group(0).ToolTipText, QStringLiteral("header tip"));
}

TEST_F(GroupsTest, DeletingItemsAndGroupsRenumbersAndReturnsWhatIsLeft) {
    bar->AddNormalGroup(QStringLiteral("A"));
    bar->AddItem(0, QStringLiteral("only"));
    // The result is the number left, so 0 means the last item went, and -1 that there was nothing
    // to delete.
    EXPECT_EQ(bar->DeleteItem(0, 0), 0);
    EXPECT_EQ(bar->DeleteItem(0, 0), -1);
    EXPECT_EQ(bar->AddItem(0, QStringLiteral("again")), 0);

    bar->AddNormalGroup(QStringLiteral("B"));
    bar->AddNormalGroup(QStringLiteral("C"));
    // Of A, B and C two are left, and B moves down to index 0. The deletions below then count 1, 0
    // and finally -1 on the empty bar.
    EXPECT_EQ(bar->DeleteGroup(0), 2);
    EXPECT_EQ(bar->GetGroupTitle(0), QStringLiteral("B"));
    EXPECT_EQ(bar->boxCount(), 2);
    EXPECT_EQ(bar->DeleteGroup(5), -1);
    EXPECT_EQ(bar->DeleteGroup(0), 1);
    EXPECT_EQ(bar->DeleteGroup(0), 0);
    EXPECT_EQ(bar->DeleteGroup(0), -1);
    EXPECT_EQ(bar->GetGroupCount(), 0);
}

TEST_F(GroupsTest, ClearAllGroupsStartsAgainWithFreshBoxes) {
    for (int i = 0; i < 3; ++i)
        bar->AddNormalGroup(QStringLiteral("G"));
    bar->ClearAllGroups();
    EXPECT_EQ(bar->GetGroupCount(), 0);
    EXPECT_EQ(bar->boxCount(), 1);
    EXPECT_EQ(bar->AddNormalGroup(QStringLiteral("A")), 0);
    EXPECT_EQ(bar->AddNormalGroup(QStringLiteral("B")), 1);
    // Box 1 was destroyed with the old groups, so its successor has to be hooked afresh.
    EXPECT_TRUE(bar->hooks().isHooked(bar->picGroup(1)));
}

TEST_F(GroupsTest, SettersAnswerFalseForWhatTheyCannotAddress) {
    bar->AddNormalGroup(QStringLiteral("A"));
    bar->AddItem(0, QStringLiteral("Name\tValue"));
    bar->AddDetailGroup(QStringLiteral("D"), QStringLiteral("t"), QStringLiteral("c"));
    // Group 0 is a normal group and has no detail title; only the detail group at index 1 accepts
    // one.
    EXPECT_FALSE(bar->SetDetailTitle(0, QStringLiteral("x")));
    EXPECT_TRUE(bar->SetDetailTitle(1, QStringLiteral("x")));
    EXPECT_FALSE(bar->SetItemCaption(0, 4, QStringLiteral("x")));
    EXPECT_FALSE(bar->SetGroupTitle(9, QStringLiteral("x")));
    // Window states run from 0 to 2, so 3 is refused.
    EXPECT_FALSE(bar->SetWindowState(0, 3));
    EXPECT_EQ(bar->GetItemCaption(0, 0), QStringLiteral("Name\tValue"));
    // The third argument turns the TAB between the two parts into a space; without it the caption
    // comes back as it was set.
    EXPECT_EQ(bar->GetItemCaption(0, 0, true), QStringLiteral("Name Value"));
}

TEST_F(GroupsTest, SetWindowStateExpandedClosesTheOthersWhenOnlyOneMayBeOpen) {
    // Without animation the panels are hidden or shown by the time the call returns, so no clock
    // is needed.
    bar->setAnimation(int32_t(Animations::None));
    for (int i = 0; i < 3; ++i) {
        bar->AddNormalGroup(QStringLiteral("G"), {}, Collapsed);
        bar->AddItem(int16_t(i), QStringLiteral("item"));
    }
    // Two groups are opened before the rule is switched on, so opening the third must close both
    // and not just the one opened last.
    bar->SetWindowState(0, Expanded);
    bar->SetWindowState(1, Expanded);
    bar->setOpenOneGroupOnly(true);
    EXPECT_TRUE(bar->SetWindowState(2, Expanded));
    EXPECT_EQ(bar->GetWindowState(0), Collapsed);
    EXPECT_EQ(bar->GetWindowState(1), Collapsed);
    EXPECT_TRUE(panel(0)->isHidden());
    EXPECT_FALSE(panel(2)->isHidden());
}

// The call by id passes four arguments and leaves out the rest, so the item must end up with the
// same defaults as a direct C++ call.
TEST_F(GroupsTest, DispatchByIdKeepsTheOptionalDefaults) {
    bar->invoke(0x60030045, {QStringLiteral("File")});
    bar->invoke(0x60030044, {0, QStringLiteral("Open"), QString(), QStringLiteral("tip")});
    EXPECT_TRUE(bar->GetItemHyperlink(0, 0));  // IsHyperlink omitted: True
    EXPECT_EQ(bar->invoke(QStringLiteral("GetItemCaption"), {0, 0}).toString(),
              QStringLiteral("Open"));
    EXPECT_EQ(bar->invoke(0x6003004C).toInt(), 1);
    // 2 is Medium, the speed of a bar whose property bag names none.
    EXPECT_EQ(bar->getProperty(0x68030034).toInt(), 2);  // Animation
}

TEST(ExplorerBarClass, IsCreatableByClassIdAndProgId) {
    // Registration comes first: CreateObject finds the class by its id or name only once it is
    // registered.
    controls::DllRegisterServer();
    std::unique_ptr<QObject> byId(com::CreateObject(ExplorerBar::kClassId));
    std::unique_ptr<QObject> byName(com::CreateObject(ExplorerBar::kProgId));
    // qobject_cast gives null for a null pointer too, so a failed creation fails here as well as a
    // wrong class.
    EXPECT_NE(qobject_cast<ExplorerBar*>(byId.get()), nullptr);
    EXPECT_NE(qobject_cast<ExplorerBar*>(byName.get()), nullptr);
}

}  // namespace
}  // namespace explorerbar::test
