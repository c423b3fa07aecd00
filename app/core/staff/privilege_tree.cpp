/*
 * Turns the enabled groups and items of a menu into a tree with check boxes, and translates
 * between its ticks and the privileges text. The tree has to be built first, since the other
 * functions work on the nodes it holds. A stored text ticks nodes, a user's click is spread to the
 * node's relatives, and the ticked captions are then joined in node order. The ticks in the tree
 * are the one state shared between the calls.
 */
#include "staff/privilege_tree.h"

#include <QStringList>

#include "core/shell/menu_tree.h"
#include "runtime/error.h"

namespace staff {
namespace {

using forms::TreeNode;
using forms::TreeView;

// Reaches two levels down and leaves the node itself as it is.
void setWithDescendants(TreeView& tv, TreeNode node, bool ticked) {
    for (TreeNode child : TreeView::Children(node)) {
        tv.setChecked(child, ticked);
        for (TreeNode grandchild : TreeView::Children(child))
            tv.setChecked(grandchild, ticked);
    }
}

bool anyChildTicked(TreeNode node) {
    for (TreeNode child : TreeView::Children(node))
        if (TreeView::Checked(child)) return true;
    return false;
}

}  // namespace

void BuildPrivilegeTree(TreeView& tv, const shell::MenuTree& menu) {
    for (const shell::MenuEntry& group : menu.mnuRoot)
        if (group.Enabled) tv.AddNode({}, group.Caption.mid(1), group.Caption.mid(1));
    // A second pass, so that all groups precede the items in node order and in the collected text.
    // mid(1) drops the leading character: "&Setup" gives the key "Setup".
    for (size_t i = 0; i < menu.mnuRoot.size(); ++i) {
        const QString groupKey = menu.mnuRoot[i].Caption.mid(1);
        try {
            for (const shell::MenuEntry& item : menu.MenuArrays[i])
                if (!item.isSeparator() && item.Enabled)
                    tv.AddNode(groupKey, item.Caption, item.Caption);
        } catch (const rt::RuntimeError&) {
            // A group that is not in the tree takes no items.
        }
    }
}

void PropagateNodeCheck(TreeView& tv, TreeNode node) {
    const bool ticked = TreeView::Checked(node);
    setWithDescendants(tv, node, ticked);
    // "Setup\Staff" holds one backslash: depth 1, a parent but no grandparent.
    const int depth = int(TreeView::FullPath(node).count(QLatin1Char('\\')));
    TreeNode parent = depth >= 1 ? node->parent() : nullptr;
    TreeNode grandparent = depth >= 2 && parent ? parent->parent() : nullptr;
    // The parent goes first: once its last ticked child is cleared it is cleared too, and the
    // grandparent's test then sees that.
    for (TreeNode above : {parent, grandparent}) {
        if (!above) continue;
        if (ticked)
            tv.setChecked(above, true);
        else if (!anyChildTicked(above))
            tv.setChecked(above, false);
    }
}

QString CollectPrivileges(const TreeView& tv) {
    QString privileges;
    for (TreeNode node : tv.Nodes())
        if (TreeView::Checked(node)) privileges += TreeView::Text(node) + QStringLiteral("\r\n");
    return privileges;
}

QString CollectPrivileges(const TreeView& tv, const QString& stored) {
    QStringList offered;
    for (TreeNode node : tv.Nodes())
        offered << TreeView::Text(node);
    QString privileges = CollectPrivileges(tv);
    // A stored "Old Ledger" without a node is appended; an offered privilege left unticked is
    // dropped.
    for (const QString& privilege : stored.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (!offered.contains(privilege)) privileges += privilege + QStringLiteral("\r\n");
    return privileges;
}

void TickFromPrivileges(TreeView& tv, const QString& privileges) {
    for (TreeNode node : tv.Nodes())
        if (privileges.contains(TreeView::Text(node), Qt::CaseSensitive)) {
            tv.setChecked(node, true);
            node->setExpanded(true);
        }
}

void SetAllNodes(TreeView& tv, bool ticked) {
    for (TreeNode node : tv.Nodes()) {
        tv.setChecked(node, ticked);
        node->setExpanded(false);
    }
}

}  // namespace staff
