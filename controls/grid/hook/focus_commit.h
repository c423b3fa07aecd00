#pragma once
// Commits the grid's open edit when the keyboard focus leaves the grid or its editor (the
// grid's own text box or a host control bound to the column) for another widget of the same
// window, so that typed text is never lost to a click or Tab elsewhere. Focus moving between
// the grid and its editor keeps the edit open; so does the window losing the activation to
// another window (a message box, another program): the edit is still there when it returns.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "activex/raise_event.h"

namespace grid {

class FocusCommit final : public QObject {
  public:
    // openEditor: the widget of the open edit, null while none is open; commit: commits it and
    // answers what its events left (a handler may destroy the grid, and this watch with it).
    FocusCommit(QWidget* grid, std::function<QWidget*()> openEditor,
                std::function<ax::AfterHost()> commit);

    // Watching starts with the running application's load step.
    void start();
    bool watching() const { return watching_; }

  private:
    void focusChanged(QWidget* old, QWidget* now);
    bool partOfEdit(const QWidget* widget, const QWidget* editor) const;

    QPointer<QWidget> grid_;
    std::function<QWidget*()> openEditor_;
    std::function<ax::AfterHost()> commit_;
    bool watching_ = false;
    bool committing_ = false;  // a host handler of the commit moving the focus again
};

}  // namespace grid
