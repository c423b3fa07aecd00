/*
 * Implements a tree of checkable nodes on QTreeWidget. Each item carries its key in its own data,
 * and nodes_ lists the items in the order they were added, which is what lookups by key search.
 * AddNode and setChecked hold settingChecks_ true while they change an item, so the itemChanged
 * handler stays quiet for them and emits NodeCheck otherwise.
 */
#include "forms/tree_view.h"

#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace forms {
namespace {

constexpr int32_t kElementNotFound = 35601;
constexpr int32_t kKeyNotUnique = 35602;
constexpr int kKeyRole = Qt::UserRole;

}  // namespace

TreeView::TreeView(QWidget* container, const QString& name) : QTreeWidget(container) {
    setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemChanged, this,
            rt::handlerForQt([this](QTreeWidgetItem* item, int) {
                if (!settingChecks_) emit NodeCheck(item);
            }));
}

TreeNode TreeView::AddNode(const QString& parentKey, const QString& key, const QString& text) {
    TreeNode parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = Node(parentKey);
        if (!parent) rt::raise(kElementNotFound, QStringLiteral("Element not found"));
    }
    // Both checks come before the item is made, so a refused call leaves the tree as it was. An
    // empty key counts like any other: a second node with one is refused.
    if (Node(key)) rt::raise(kKeyNotUnique, QStringLiteral("Key is not unique in collection"));
    settingChecks_ = true;
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, kKeyRole, key);
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    settingChecks_ = false;
    nodes_.push_back(node);
    return node;
}

TreeNode TreeView::Node(const QString& key) const {
    // A linear search with a case-sensitive comparison; AddNode runs it once for the new key and
    // once more for a non-empty parent key.
    for (TreeNode node : nodes_)
        if (Key(node) == key) return node;
    return nullptr;
}

void TreeView::Clear() {
    // clear() deletes the items, so the pointers to them are dropped first. A TreeNode a caller
    // still holds is invalid afterwards.
    nodes_.clear();
    clear();
}

QString TreeView::Key(TreeNode node) {
    return node->data(0, kKeyRole).toString();
}

QString TreeView::FullPath(TreeNode node) {
    QString path = Text(node);
    // Climbs to the root, putting each text in front: "Staff" becomes "Setup\Staff". A root's path
    // is its text alone.
    for (TreeNode up = node->parent(); up; up = up->parent())
        path = Text(up) + QLatin1Char('\\') + path;
    return path;
}

std::vector<TreeNode> TreeView::Children(TreeNode node) {
    std::vector<TreeNode> children;
    children.reserve(size_t(node->childCount()));
    // Direct children only, in the order they stand under the node.
    for (int i = 0; i < node->childCount(); ++i)
        children.push_back(node->child(i));
    return children;
}

void TreeView::setChecked(TreeNode node, bool checked) {
    // itemChanged is emitted during setCheckState, so the flag has to be up before that call and
    // down only after it.
    settingChecks_ = true;
    node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    settingChecks_ = false;
}

}  // namespace forms
