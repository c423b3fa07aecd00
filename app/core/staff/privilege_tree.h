#pragma once
// The staff window's privilege tree: the menu groups and items that the logged-in user's
// main window has enabled, ticked to make a user's privileges text (the ticked captions in
// node order, each followed by CR LF), and ticked again from a stored text.

#include <QString>

#include "forms/tree_view.h"

namespace shell {
struct MenuTree;
}

namespace staff {

// One root per enabled group (its caption without the "&"), with its enabled items that
// are not separators; node keys equal their texts.
void BuildPrivilegeTree(forms::TreeView& tv, const shell::MenuTree& menu);
// After the user ticked or cleared the node: ticking reaches the children and grandchildren
// and the parent and grandparent; clearing reaches the children and grandchildren, and the
// parent and grandparent once none of their children stays ticked.
void PropagateNodeCheck(forms::TreeView& tv, forms::TreeNode node);
QString CollectPrivileges(const forms::TreeView& tv);
// The privileges text after an edit in the tree: the ticked nodes, then each privilege of the
// stored text that the tree does not offer, unchanged. An editor grants and takes away only
// what his own tree holds.
QString CollectPrivileges(const forms::TreeView& tv, const QString& stored);
// Ticks and expands every node whose text the privileges text holds (case-sensitive).
void TickFromPrivileges(forms::TreeView& tv, const QString& privileges);
// Every node ticked or cleared, and collapsed.
void SetAllNodes(forms::TreeView& tv, bool ticked);

}  // namespace staff
