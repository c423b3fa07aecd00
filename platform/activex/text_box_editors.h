#pragma once
// (internal) The text box's editors, one line or several. What the user puts in passes the
// box's length limit before the editor takes it, so a refusal leaves the editor's undo history
// as it was: a typed key that does not fit is refused, and of a paste (or, in several lines, a
// drop) only what fits goes in, as one edit that Ctrl+Z takes back.

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace ax {

// The leading part of `incoming`, text in the editor's form, that the box's limit lets in at
// the caret, in place of the selection.
using InputFit = std::function<QString(const QString& incoming)>;

class LineEditor final : public QLineEdit {
  public:
    LineEditor(QWidget* parent, InputFit fit);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void pasteWithinLimit(QClipboard::Mode mode);
    void startUndoStep();

    InputFit fit_;
};

class AreaEditor final : public QPlainTextEdit {
  public:
    AreaEditor(QWidget* parent, InputFit fit);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    InputFit fit_;
};

}  // namespace ax
