/*
 * Checks the menu without any window: which entries a user's privileges enable, which groups and
 * items are then shown, and where a caption leads. A deny test is applied to the tree first, and
 * ShownMenu then reads the enabled flags, so the two calls must come in that order. Picture
 * numbers follow an item's place in the full tree and do not change with privileges. MenuTargetOf
 * works from the caption alone.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/shell/menu_targets.h"
#include "core/shell/menu_tree.h"

namespace shell {
namespace {

// A DenyTest answers true for a refused key, hence the negation. The list is captured by copy, so
// the test outlives the temporary it was made from.
DenyTest allowing(const QStringList& keys) {
    return [keys](const QString& key) { return !keys.contains(key); };
}

QStringList enabledCaptions(const MenuArray& entries) {
    QStringList captions;
    for (const MenuEntry& e : entries)
        if (e.Enabled) captions << e.Caption;
    return captions;
}

TEST(MenuPrivileges, EnableAllowedEntriesAndOneSeparatorAfterAnEnabledEntry) {
    struct Case {
        QStringList captions;
        QStringList allowed;
        QStringList enabled;
    };
    // The rows fit one rule: a separator is enabled unless the last entry enabled before it is
    // itself a separator. In "-", "-", "B" the first is enabled, the second is skipped and "B"
    // follows.
    const Case cases[] = {
        {{"A", "-", "B"}, {"A", "B"}, {"A", "-", "B"}},
        {{"A", "-", "B"}, {}, {"-"}},          // nothing enabled before it yet
        {{"-", "-", "B"}, {"B"}, {"-", "B"}},  // never two separators running
        {{"A", "-", "-", "B"}, {"A"}, {"A", "-"}},
        {{"A", "-", "B"}, {"-"}, {"-"}},             // an allowed separator is simply enabled
        {{"&Setup", "SMS"}, {"Setup"}, {"&Setup"}},  // keys lose their leading "&"
    };
    for (const Case& c : cases) {
        MenuArray entries;
        // Entries start disabled, so each one found enabled was switched on by the call.
        for (const QString& caption : c.captions)
            entries.push_back({caption, false});
        ApplyMenuPrivileges(entries, allowing(c.allowed));
        EXPECT_EQ(enabledCaptions(entries), c.enabled) << c.captions.join(',').toStdString();
    }
}

TEST(ShownMenu, PicturesCountEveryItemThatIsNoSeparatorWhetherShownOrNot) {
    MenuTree tree = MenuTree::standard();
    ApplyPrivileges(tree, allowing({"File", "Exit", "Administration", "Facilities / Equipments",
                                    "Regression Model", "Help", "About"}));
    const std::vector<ShownGroup> shown = ShownMenu(tree);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Number, 1);
    EXPECT_EQ(shown[0].Caption, QLatin1String("&File"));
    ASSERT_EQ(shown[0].Items.size(), 1u);
    EXPECT_EQ(shown[0].Items[0].Caption, QLatin1String("Exit"));
    // File's items take pictures 3 and 4; Exit keeps 4 although Log Out is hidden.
    EXPECT_EQ(shown[0].Items[0].Picture, 4);
    // Setup is hidden: its six items still use pictures 5 to 10.
    EXPECT_EQ(shown[1].Number, 3);
    // Number is the group's place in the full tree, so Administration stays 3 when Setup, the
    // second, is hidden.
    ASSERT_EQ(shown[1].Items.size(), 2u);
    EXPECT_EQ(shown[1].Items[0].Picture, 11);
    EXPECT_EQ(shown[1].Items[1].Caption, QLatin1String("Regression Model"));
    EXPECT_EQ(shown[1].Items[1].Picture, 17);
    EXPECT_EQ(shown[2].Items[0].Picture, 20);
}

TEST(ShownMenu, AnItemWithoutItsGroupIsNotShown) {
    MenuTree tree = MenuTree::standard();
    // The item is allowed but its group is not, and the hidden group takes it along.
    ApplyPrivileges(tree, allowing({"Staff"}));
    EXPECT_TRUE(ShownMenu(tree).empty());
}

TEST(ShownMenu, EverythingAllowedShowsEighteenItemsWithPicturesThreeToTwenty) {
    MenuTree tree = MenuTree::standard();
    // Denies nothing, so the whole tree is shown.
    ApplyPrivileges(tree, [](const QString&) { return false; });
    std::vector<int> pictures;
    for (const ShownGroup& g : ShownMenu(tree))
        for (const ShownItem& item : g.Items)
            pictures.push_back(item.Picture);
    ASSERT_EQ(pictures.size(), 18u);
    for (size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i], int(i) + 3);
}

TEST(MenuTargets, EveryMenuItemLeadsSomewhereAndOtherCaptionsNowhere) {
    const MenuTree tree = MenuTree::standard();
    // Walks the standard tree itself, so an item added there without a target fails here.
    for (const MenuArray& items : tree.MenuArrays) {
        for (const MenuEntry& item : items) {
            if (!item.isSeparator()) {
                EXPECT_NE(MenuTargetOf(item.Caption).kind, MenuTarget::Nothing)
                    << item.Caption.toStdString();
            }
        }
    }
    struct Case {
        const char* caption;
        MenuTarget::Kind kind;
        const char* window;
    };
    // Case is ignored, but the rest of the caption must match exactly: "STAFF" opens a window
    // while "Staff " with its trailing space leads nowhere. Group captions such as "&Setup" have
    // no target.
    for (const Case& c :
         {Case{"STAFF", MenuTarget::ShowWindow, "frmStaff"},
          Case{"Facilties Due For Maintainance", MenuTarget::ShowWindow, "frmMaintainanceDue"},
          Case{"Log Out", MenuTarget::LogOut, ""}, Case{"exit", MenuTarget::Exit, ""},
          Case{"&Setup", MenuTarget::Nothing, ""}, Case{"Staff ", MenuTarget::Nothing, ""}}) {
        const MenuTarget target = MenuTargetOf(QLatin1String(c.caption));
        EXPECT_EQ(target.kind, c.kind) << c.caption;
        EXPECT_EQ(target.window, QLatin1String(c.window)) << c.caption;
    }
}

}  // namespace
}  // namespace shell
