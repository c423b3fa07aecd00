#include "grid/hook/focus_commit.h"
#include "runtime/unhandled_error.h"

#include <QApplication>

namespace grid {

FocusCommit::FocusCommit(QWidget* grid, std::function<QWidget*()> openEditor,
                         std::function<ax::AfterHost()> commit)
    : grid_(grid), openEditor_(std::move(openEditor)), commit_(std::move(commit)) {}

void FocusCommit::start() {
    if (watching_) return;
    watching_ = true;
    connect(qApp, &QApplication::focusChanged, this,
            rt::handlerForQt(this, &FocusCommit::focusChanged));
}

bool FocusCommit::partOfEdit(const QWidget* widget, const QWidget* editor) const {
    return grid_->isAncestorOf(widget) || widget == grid_ ||
           (editor && (widget == editor || editor->isAncestorOf(widget)));
}

void FocusCommit::focusChanged(QWidget* old, QWidget* now) {
    // An editor being hidden (its edit ending) hands the focus on by itself.
    if (!grid_ || committing_ || !old || !now || !old->isVisible()) return;
    QWidget* editor = openEditor_();
    if (!editor || !partOfEdit(old, editor) || partOfEdit(now, editor)) return;
    // Another window taking the activation leaves the grid's window its focus widget.
    if (now->window() != grid_->window()) return;
    committing_ = true;
    if (commit_().gone()) return;
    committing_ = false;
}

}  // namespace grid
