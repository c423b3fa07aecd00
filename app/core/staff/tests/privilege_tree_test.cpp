/*
 * Checks the privilege tree without the staff window: which menu entries become nodes, how a tick
 * spreads, and how the ticks become text and return from it. The fixture builds a tree from the
 * standard menu, and its helpers tick by key and read back the ticked texts in node order. One
 * test builds its own tree from a menu with most entries denied.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/shell/menu_tree.h"
#include "staff/privilege_tree.h"

namespace staff {
namespace {

using forms::TreeView;

class PrivilegeTree : public ::testing::Test {
  protected:
    PrivilegeTree() : tv(nullptr, QStringLiteral("tv")) {
        shell::MenuTree menu = shell::MenuTree::standard();
        BuildPrivilegeTree(tv, menu);
    }
    // Sets the tick before spreading it, because PropagateNodeCheck reads the node's new state.
    void tick(const QString& key, bool ticked) {
        tv.setChecked(tv.Node(key), ticked);
        PropagateNodeCheck(tv, tv.Node(key));
    }
    QStringList ticked() const {
        QStringList texts;
        for (forms::TreeNode node : tv.Nodes())
            if (TreeView::Checked(node)) texts << TreeView::Text(node);
        return texts;
    }

    TreeView tv;
};

TEST(PrivilegeTreeBuild, OffersOnlyWhatTheMainWindowEnabled) {
    shell::MenuTree menu = shell::MenuTree::standard();
    // The predicate tells whether a key is denied, so the negation leaves just the listed keys
    // enabled.
    shell::ApplyPrivileges(menu, [](const QString& key) {
        return !QStringList({"File", "Exit", "Setup", "Staff", "Send SMS"}).contains(key);
    });
    TreeView tv(nullptr, QStringLiteral("tv"));
    BuildPrivilegeTree(tv, menu);
    QStringList paths;
    for (forms::TreeNode node : tv.Nodes())
        paths << TreeView::FullPath(node);
    // The SMS group is not enabled, so "Send SMS" has no place; the separator never shows.
    EXPECT_EQ(paths, QStringList({"File", "Setup", "File\\Exit", "Setup\\Staff"}));
}

TEST_F(PrivilegeTree, TicksSpreadDownAndUp) {
    tick(QStringLiteral("Staff"), true);
    EXPECT_EQ(ticked(), QStringList({"Setup", "Staff"}));
    tick(QStringLiteral("Department"), true);
    tick(QStringLiteral("Staff"), false);
    EXPECT_EQ(ticked(), QStringList({"Setup", "Department"}));  // another item keeps Setup
    tick(QStringLiteral("Department"), false);
    EXPECT_TRUE(ticked().isEmpty());
    tick(QStringLiteral("SMS"), true);
    // Ticking the group takes both its items along, and clearing it below removes them again.
    EXPECT_EQ(ticked(), QStringList({"SMS", "Send SMS", "SMS Settings"}));
    tick(QStringLiteral("SMS"), false);
    EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(PrivilegeTree, PrivilegesTextListsGroupsFirstAndTicksBackFromIt) {
    tick(QStringLiteral("Staff"), true);
    EXPECT_EQ(CollectPrivileges(tv), QLatin1String("Setup\r\nStaff\r\n"));
    SetAllNodes(tv, false);
    // The text names Help before Send SMS, yet the ticks read back in node order, groups first.
    TickFromPrivileges(tv, QStringLiteral("Help\r\nAbout\r\nSend SMS\r\n"));
    // "SMS" is part of "Send SMS": the group is ticked too, as the main window would allow it.
    EXPECT_EQ(ticked(), QStringList({"SMS", "Help", "Send SMS", "About"}));
    EXPECT_TRUE(tv.Node(QStringLiteral("Help"))->isExpanded());
}

}  // namespace
}  // namespace staff
