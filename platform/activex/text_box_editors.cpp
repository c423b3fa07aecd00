#include "activex/text_box_editors.h"

#include <QAction>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "runtime/unhandled_error.h"

namespace ax {
namespace {

// Gives the editor's own handler the input method's event, its commit cut to what fits.
template <class Handle>
void commitWithinLimit(QInputMethodEvent* event, const InputFit& fit, Handle handle) {
    const QString fitting = fit(event->commitString());
    if (fitting.size() == event->commitString().size()) return handle(event);
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
    handle(&cut);
    event->setAccepted(cut.isAccepted());
}

// What a key types into several lines: a line break for Enter, or its text; nothing for a key
// that types no character (a control character, or a shortcut with Ctrl).
QString typedInSeveralLines(const QKeyEvent* event) {
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator))
        return QStringLiteral("\n");
    const QString text = event->text();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (text.isEmpty() || mods == Qt::ControlModifier ||
        mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    return QChar::category(text.toUcs4().front()) == QChar::Other_Control ? QString() : text;
}

}  // namespace

LineEditor::LineEditor(QWidget* parent, InputFit fit) : QLineEdit(parent), fit_(std::move(fit)) {}

// The editor's own paste would put in the whole text, which the box's limit could then only
// refuse whole; what fits goes in instead. A typed key the limit refuses is refused whole
// (UserInputLimit), which keeps the undo history too.
void LineEditor::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteWithinLimit(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEditor::inputMethodEvent(QInputMethodEvent* event) {
    commitWithinLimit(event, fit_,
                      [this](QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); });
}

// The middle button pastes the selection, where the window system keeps one.
void LineEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The menu's Paste pastes what fits. Qt connects its action to paste() by the slot's name or
// by its member, by version; the one it made is taken off.
void LineEditor::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                    rt::handlerForQt([this] { pasteWithinLimit(QClipboard::Clipboard); }));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// As the editor's own paste, an edit of its own for undo; of a text none of which fits,
// nothing goes, nor the selection it would have replaced.
void LineEditor::pasteWithinLimit(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    const QString fitting = fit_(clip);
    if (clip.isEmpty() ? !hasSelectedText() : fitting.isEmpty()) return;
    startUndoStep();
    insert(fitting);
}

// The editor ends the undo step under way when the caret moves: it moves away and back, and
// the selection stays as it was.
void LineEditor::startUndoStep() {
    if (text().isEmpty()) return;
    const int caret = cursorPosition();
    const int start = hasSelectedText() ? selectionStart() : caret;
    const int length = int(selectedText().size());
    setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    if (length == 0)
        setCursorPosition(caret);
    else if (caret == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

AreaEditor::AreaEditor(QWidget* parent, InputFit fit)
    : QPlainTextEdit(parent), fit_(std::move(fit)) {}

void AreaEditor::keyPressEvent(QKeyEvent* event) {
    const QString typed = isReadOnly() ? QString() : typedInSeveralLines(event);
    if (!typed.isEmpty() && fit_(typed).size() < typed.size()) {
        event->accept();  // refused: the editor never takes it in
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void AreaEditor::inputMethodEvent(QInputMethodEvent* event) {
    commitWithinLimit(event, fit_,
                      [this](QInputMethodEvent* e) { QPlainTextEdit::inputMethodEvent(e); });
}

// Every paste and drop comes here.
void AreaEditor::insertFromMimeData(const QMimeData* source) {
    const QString incoming = source->text();
    const QString fitting = fit_(incoming);
    if (fitting.size() == incoming.size()) return QPlainTextEdit::insertFromMimeData(source);
    if (fitting.isEmpty()) return;
    QMimeData cut;
    cut.setText(fitting);
    QPlainTextEdit::insertFromMimeData(&cut);
}

}  // namespace ax
