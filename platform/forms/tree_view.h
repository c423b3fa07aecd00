#pragma once
// The tree view with check boxes: nodes added under a parent's key (or as roots), each with
// a unique key and a text; the Nodes collection keeps the order they were added. NodeCheck
// follows a tick the user sets or clears, not one the program sets.

#include <QString>
#include <QTreeWidget>
#include <vector>

namespace forms {

using TreeNode = QTreeWidgetItem*;

class TreeView final : public QTreeWidget {
    Q_OBJECT

  public:
    TreeView(QWidget* container, const QString& name);

    // A child of the node with parentKey, or a root when it is empty. Error 35601 when no
    // node has parentKey, 35602 when the key is taken already.
    TreeNode AddNode(const QString& parentKey, const QString& key, const QString& text);
    // The node of the key, or nullptr.
    TreeNode Node(const QString& key) const;
    // Every node, in the order they were added.
    const std::vector<TreeNode>& Nodes() const { return nodes_; }
    void Clear();

    static QString Key(TreeNode node);
    static QString Text(TreeNode node) { return node->text(0); }
    // The texts from the root down, joined by "\".
    static QString FullPath(TreeNode node);
    static std::vector<TreeNode> Children(TreeNode node);
    static bool Checked(TreeNode node) { return node->checkState(0) == Qt::Checked; }
    // Set by the program: no NodeCheck follows.
    void setChecked(TreeNode node, bool checked);

  signals:
    void NodeCheck(QTreeWidgetItem* Node);

  private:
    std::vector<TreeNode> nodes_;
    bool settingChecks_ = false;
};

}  // namespace forms
