/*
 * Checks the tree's record of its nodes and its tick signal. One test builds two roots with a
 * child each, reads them back by order, key and path, and tries two additions that must fail. The
 * other sets a tick from code and then clears it with a mouse click, to tell the silent change
 * from the reported one.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "forms/tree_view.h"
#include "runtime/error.h"
#include "testsupport/events.h"

namespace forms {
namespace {

TEST(TreeView, NodesKeepTheirOrderKeysAndPaths) {
    TreeView tree(nullptr, QStringLiteral("tv"));
    tree.AddNode({}, QStringLiteral("File"), QStringLiteral("File"));
    tree.AddNode({}, QStringLiteral("Setup"), QStringLiteral("Setup"));
    tree.AddNode(QStringLiteral("File"), QStringLiteral("Exit"), QStringLiteral("Exit"));
    TreeNode staff =
        tree.AddNode(QStringLiteral("Setup"), QStringLiteral("k"), QStringLiteral("Staff"));
    QStringList order;
    for (TreeNode node : tree.Nodes())
        order << TreeView::Text(node);
    // The order of adding, not of display: a walk down the tree would give File, Exit, Setup,
    // Staff.
    EXPECT_EQ(order, QStringList({"File", "Setup", "Exit", "Staff"}));
    EXPECT_EQ(TreeView::FullPath(staff), QLatin1String("Setup\\Staff"));
    EXPECT_EQ(tree.Node(QStringLiteral("k")), staff);
    EXPECT_EQ(TreeView::Children(tree.Node(QStringLiteral("Setup"))).size(), 1u);

    struct Case {
        const char* parent;
        const char* key;
        int32_t error;
    };
    // The empty parent of the second case asks for a root, so that call gets past the parent
    // lookup and fails on the key.
    for (const Case& c : {Case{"Nowhere", "x", 35601}, Case{"", "Exit", 35602}}) {
        try {
            tree.AddNode(QLatin1String(c.parent), QLatin1String(c.key), QStringLiteral("x"));
            // Reached only if AddNode did not throw.
            ADD_FAILURE() << c.key;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
    EXPECT_EQ(tree.Nodes().size(), 4u);
}

TEST(TreeView, OnlyTheUsersTicksRaiseNodeCheck) {
    TreeView tree(nullptr, QStringLiteral("tv"));
    tree.resize(200, 120);
    TreeNode node = tree.AddNode({}, QStringLiteral("a"), QStringLiteral("Setup"));
    QStringList checks;
    QObject::connect(&tree, &TreeView::NodeCheck, [&](QTreeWidgetItem* n) {
        checks << TreeView::Text(n) + (TreeView::Checked(n) ? " on" : " off");
    });
    tree.setChecked(node, true);
    EXPECT_TRUE(TreeView::Checked(node));
    EXPECT_TRUE(checks.isEmpty());
    tree.show();
    // A click on the node's check box clears it.
    const QRect row = tree.visualItemRect(node);
    testsupport::mouseClick(tree.viewport(), QPoint(row.left() + 10, row.center().y()));
    // The tick was already on from the silent setChecked, so the click turns it off and gives the
    // only entry.
    EXPECT_EQ(checks, QStringList({"Setup off"}));
}

}  // namespace
}  // namespace forms
