#include "activex/text_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QValidator>

#include "activex/surface.h"
#include "gdi/color.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace ax {
namespace {

const QString kBreak = QStringLiteral("\r\n");

// The multi-line editor keeps one character per line break; the text as read keeps CR LF.
QString toEditorText(QString text) {
    text.replace(kBreak, QStringLiteral("\n"));
    return text;
}

QString fromEditorText(QString text) {
    text.replace(QLatin1Char('\n'), kBreak);
    return text;
}

// Takes out every half of a character (a UTF-16 surrogate without its partner), keeping `pos`
// on the character it was before. False when there was none.
bool dropHalfCharacters(QString& text, int& pos) {
    if (text.isValidUtf16()) return false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            i += 2;
        } else if (c.isSurrogate()) {
            text.remove(i, 1);
            if (pos > i) --pos;
        } else {
            ++i;
        }
    }
    return true;
}

// A one-line box's text set by code, cut at MaxLength before a character rather than by the
// editor within one.
QString withinMaxLength(QString text, int maxLength) {
    if (maxLength > 0 && text.size() > maxLength) {
        text.truncate(maxLength);
        if (text.back().isHighSurrogate()) text.chop(1);
    }
    return text;
}

// The one-line editor counts its limit in UTF-16 units and cuts what is typed, pasted or set
// there: a character beyond the Basic Multilingual Plane that does not fit whole would leave
// its first half, which no database keeps. The half goes again, so the character is refused as
// a letter past the limit is. When nothing else came in, the edit is refused as a whole, so the
// box raises no Change and keeps its undo.
class WholeCharacters final : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& pos) const override {
        if (dropHalfCharacters(text, pos) && text == accepted_) return Invalid;
        accepted_ = text;
        return Acceptable;
    }

  private:
    mutable QString accepted_;  // the editor's text as it last let it stand
};

}  // namespace

TextBox::TextBox(QWidget* container, const QString& name)
    : Element(container, name), font_(ax::Font::createDefault()) {
    setFocusPolicy(Qt::StrongFocus);
    edit_ = new QLineEdit(this);
    edit_->setValidator(new WholeCharacters(edit_));
    connect(edit_, &QLineEdit::textChanged, this, rt::handlerForQt([this] { emit Change(); }));
    adoptEditor(edit_);
}

void TextBox::adoptEditor(QWidget* editor) {
    editor->setFocusPolicy(focusPolicy());  // a box's tab stop stays with a new editor
    setFocusProxy(editor);
    editor->installEventFilter(this);
    editor->setFont(font_->toQFont());
    editor->setGeometry(rect());
    editor->show();
    applyColors();
    translateInput(editor, true);
}

QWidget* TextBox::editWidget() const {
    return area_ ? static_cast<QWidget*>(area_) : edit_;
}

void TextBox::setMultiLine(bool multiLine) {
    if (multiLine == MultiLine()) return;
    const QString text = Text();
    const bool locked = Locked();
    QWidget* old = editWidget();
    old->removeEventFilter(this);
    if (multiLine) {
        area_ = new QPlainTextEdit(this);
        area_->setTabChangesFocus(true);  // Tab moves on, as in every other box
        connect(area_, &QPlainTextEdit::textChanged, this, rt::handlerForQt([this] {
                    if (settingText_) return;
                    const QString before = lastText_;
                    keepWithinMaxLength();
                    if (Text() != before) emit Change();  // unless taken back
                }));
        edit_ = nullptr;
        adoptEditor(area_);
    } else {
        edit_ = new QLineEdit(this);
        edit_->setValidator(new WholeCharacters(edit_));
        connect(edit_, &QLineEdit::textChanged, this, rt::handlerForQt([this] { emit Change(); }));
        area_ = nullptr;
        adoptEditor(edit_);
    }
    delete old;
    setMaxLength(maxLength_);
    setLocked(locked);
    applyAlignment();
    applyScrollBars();
    setBorderStyle(borderStyle_);
    const QSignalBlocker quiet(this);  // the text stays what it was
    if (edit_) {
        setPasswordChar(passwordChar_);
        edit_->setText(withinMaxLength(text, maxLength_));
    } else {
        const QScopedValueRollback<bool> setting(settingText_, true);
        area_->setPlainText(toEditorText(text));
        lastText_ = Text();
    }
}

QString TextBox::Text() const {
    return area_ ? fromEditorText(area_->toPlainText()) : edit_->text();
}

void TextBox::setText(const QString& text) {
    if (!area_) {
        edit_->setText(withinMaxLength(text, maxLength_));
        // As the window system's edit box: the caret goes before the first character, so a
        // text longer than the box shows its start (a line edit would show its end).
        edit_->setCursorPosition(0);
        return;
    }
    const QString shown = toEditorText(text);
    if (shown == area_->toPlainText()) return;
    {
        const QScopedValueRollback<bool> quiet(settingText_, true);
        area_->setPlainText(shown);
    }
    lastText_ = Text();
    emit Change();
}

int TextBox::toEditorPosition(int position) const {
    const QString text = Text();
    position = std::min(position, int(text.size()));
    return position - int(text.left(position).count(kBreak));
}

int TextBox::fromEditorPosition(int position) const {
    const QString text = area_->toPlainText();
    return position + int(text.left(position).count(QLatin1Char('\n')));
}

int TextBox::SelStart() const {
    if (area_) return fromEditorPosition(area_->textCursor().selectionStart());
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void TextBox::setSelStart(int start) {
    if (start < 0) rt::raise(rt::err::InvalidPropertyValue);
    if (area_) {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(toEditorPosition(start));
        area_->setTextCursor(cursor);
        return;
    }
    edit_->setCursorPosition(std::min(start, int(edit_->text().size())));
}

int TextBox::SelLength() const {
    return int(SelText().size());
}

void TextBox::setSelLength(int length) {
    if (length < 0) rt::raise(rt::err::InvalidPropertyValue);
    const int start = SelStart();
    const int end = std::min(start + length, int(Text().size()));
    if (area_) {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(toEditorPosition(start));
        cursor.setPosition(toEditorPosition(end), QTextCursor::KeepAnchor);
        area_->setTextCursor(cursor);
        return;
    }
    edit_->setSelection(start, end - start);
}

QString TextBox::SelText() const {
    if (area_) {
        // The cursor gives paragraph separators for line breaks.
        QString text = area_->textCursor().selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return fromEditorText(text);
    }
    return edit_->selectedText();
}

void TextBox::setSelText(const QString& text) {
    if (area_)
        area_->insertPlainText(toEditorText(text));
    else
        edit_->insert(text);
}

// Counted in UTF-16 units, as the text's size is: a character beyond the Basic Multilingual
// Plane takes two, and one that does not fit whole is refused.
void TextBox::setMaxLength(int length) {
    if (length < 0) rt::raise(rt::err::InvalidPropertyValue);
    maxLength_ = length;
    if (edit_) edit_->setMaxLength(length == 0 ? 32767 : length);
}

void TextBox::keepWithinMaxLength() {
    if (maxLength_ > 0 && Text().size() > maxLength_) {
        // Typing or pasting past the limit takes nothing in, as in a one-line box.
        const int caret = SelStart();
        const QScopedValueRollback<bool> quiet(settingText_, true);
        area_->setPlainText(toEditorText(lastText_));
        setSelStart(std::max(0, caret - int(Text().size() - lastText_.size())));
        return;
    }
    lastText_ = Text();
}

bool TextBox::Locked() const {
    return area_ ? area_->isReadOnly() : edit_->isReadOnly();
}

void TextBox::setLocked(bool locked) {
    if (area_)
        area_->setReadOnly(locked);
    else
        edit_->setReadOnly(locked);
}

void TextBox::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2) rt::raise(rt::err::InvalidPropertyValue);
    alignment_ = alignment;
    applyAlignment();
}

void TextBox::applyAlignment() {
    const Qt::Alignment flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (edit_) {
        edit_->setAlignment(flags[alignment_] | Qt::AlignVCenter);
        return;
    }
    QTextOption option = area_->document()->defaultTextOption();
    option.setAlignment(flags[alignment_]);
    area_->document()->setDefaultTextOption(option);
}

void TextBox::setPasswordChar(const QString& character) {
    passwordChar_ = character.left(1);
    if (edit_)
        edit_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setBorderStyle(int borderStyle) {
    if (borderStyle != 0 && borderStyle != 1) rt::raise(rt::err::InvalidPropertyValue);
    borderStyle_ = borderStyle;
    if (edit_)
        edit_->setFrame(borderStyle == 1);
    else
        area_->setFrameShape(borderStyle == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setScrollBars(int scrollBars) {
    if (scrollBars < vbSBNone || scrollBars > vbBoth) rt::raise(rt::err::InvalidPropertyValue);
    scrollBars_ = scrollBars;
    applyScrollBars();
}

void TextBox::applyScrollBars() {
    if (!area_) return;
    const auto policy = [this](int bar) {
        return (scrollBars_ & bar) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    area_->setHorizontalScrollBarPolicy(policy(vbHorizontal));
    area_->setVerticalScrollBarPolicy(policy(vbVertical));
    // Without a horizontal bar the words wrap at the box's right edge.
    area_->setLineWrapMode((scrollBars_ & vbHorizontal) ? QPlainTextEdit::NoWrap
                                                        : QPlainTextEdit::WidgetWidth);
}

void TextBox::setBackColor(uint32_t oleColor) {
    checkedRgb(oleColor);
    backColor_ = oleColor;
    applyColors();
}

void TextBox::setForeColor(uint32_t oleColor) {
    checkedRgb(oleColor);
    foreColor_ = oleColor;
    applyColors();
}

void TextBox::setFont(const FontRef& font) {
    if (!font) rt::raise(rt::err::ObjectVariableNotSet);
    font_ = font;
    editWidget()->setFont(font->toQFont());
}

void TextBox::applyColors() {
    QWidget* editor = editWidget();
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, gdi::toQColor(checkedRgb(backColor_)));
    palette.setColor(QPalette::Text, gdi::toQColor(checkedRgb(foreColor_)));
    editor->setPalette(palette);
}

void TextBox::SetFocus() {
    // As the window system does, the box's window becomes the active one: keys go where the
    // focus is even when another window (a pop-up just shown) had them.
    window()->activateWindow();
    editWidget()->setFocus(Qt::OtherFocusReason);
}

TextBox* TextBox::clone() const {
    auto* copy = new TextBox(parentWidget(), objectName());
    copyBaseTo(copy);
    copy->setMultiLine(MultiLine());
    copy->setScrollBars(scrollBars_);
    copy->setText(Text());
    copy->setMaxLength(MaxLength());
    copy->setLocked(Locked());
    copy->setAlignment(alignment_);
    copy->setPasswordChar(passwordChar_);
    copy->setBorderStyle(borderStyle_);
    copy->backColor_ = backColor_;
    copy->foreColor_ = foreColor_;
    copy->applyColors();
    copy->setFont(font_->clone());
    return copy;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editWidget()) {
        if (event->type() == QEvent::FocusIn) rt::callFromQt([this] { emit GotFocus(); });
        if (event->type() == QEvent::FocusOut) rt::callFromQt([this] { emit LostFocus(); });
    }
    return false;
}

void TextBox::resizeEvent(QResizeEvent*) {
    editWidget()->setGeometry(rect());
}

}  // namespace ax
