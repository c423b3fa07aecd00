#include "activex/text_box.h"

#include <algorithm>
#include <limits>

#include <QEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include "activex/surface.h"
#include "activex/text_box_editors.h"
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

// Characters as the database counts them: one beyond the Basic Multilingual Plane is one,
// though it takes two UTF-16 units.
qsizetype characterCount(QStringView text) {
    return text.toUcs4().size();
}

// A line break that the multi-line editor keeps as one character, read as CR LF.
bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// The one-line editor's own limit at the least: the window system's edit box takes as much.
constexpr int kUnlimited = 32767;

// What an edit by the user changed, seen in the text before and after it: it kept `head` units
// at the start and `tail` at the end, and put `inserted` units between them in place of what
// it took out.
struct EditSpan {
    qsizetype head;
    qsizetype inserted;
    qsizetype tail;
};

// The caret stands after what the edit put in, so a run of equal characters is read as put in
// there; a character beyond the Basic Multilingual Plane is never split between the parts.
EditSpan editSpan(const QString& before, const QString& after, qsizetype caret) {
    const qsizetype shorter = std::min(before.size(), after.size());
    const qsizetype tailMax = std::min(shorter, after.size() - caret);
    qsizetype tail = 0;
    while (tail < tailMax &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate()) --tail;
    qsizetype head = 0;
    while (head < shorter - tail && before.at(head) == after.at(head))
        ++head;
    if (head > 0 && after.at(head - 1).isHighSurrogate()) --head;
    return {head, after.size() - head - tail, tail};
}

// Refuses whole an edit by the user that puts in more than fits the box's MaxLength, so that
// the editor takes it back and keeps its undo: a typed key, a drop. A paste was cut to what fits
// before it came in (LineEditor). A text set by code passes whole, and so does an undo, which
// brings back a text that stood before. A character beyond the Basic Multilingual Plane that
// the editor's own limit split would leave its first half, which no database keeps: the half
// goes again.
class UserInputLimit final : public QValidator {
  public:
    UserInputLimit(QLineEdit* editor, const int& maxLength, const bool& settingText)
        : QValidator(editor), editor_(editor), maxLength_(maxLength), settingText_(settingText) {}

    State validate(QString& text, int& pos) const override {
        // An edit by the user leaves nothing to redo; an undo does.
        const bool byUser = !settingText_ && !editor_->isRedoAvailable();
        if (byUser && maxLength_ > 0 && characterCount(text) > maxLength_) {
            const EditSpan edit = editSpan(accepted_, text, pos);
            const QStringView after(text);
            const qsizetype kept =
                characterCount(after.left(edit.head)) + characterCount(after.right(edit.tail));
            // Taking out always can, also from a text still too long.
            const qsizetype room = std::max<qsizetype>(0, maxLength_ - kept);
            if (characterCount(after.mid(edit.head, edit.inserted)) > room) return Invalid;
        }
        if (dropHalfCharacters(text, pos) && text == accepted_) return Invalid;
        accepted_ = text;
        return Acceptable;
    }

  private:
    const QLineEdit* editor_;
    const int& maxLength_;
    const bool& settingText_;
    mutable QString accepted_;  // the editor's text as it last let it stand
};

}  // namespace

TextBox::TextBox(QWidget* container, const QString& name)
    : Element(container, name), font_(ax::Font::createDefault()) {
    setFocusPolicy(Qt::StrongFocus);
    makeLineEditor();
}

void TextBox::makeLineEditor() {
    edit_ = new LineEditor(this, [this](const QString& incoming) { return fitting(incoming); });
    edit_->setMaxLength(kUnlimited);
    edit_->setValidator(new UserInputLimit(edit_, maxLength_, settingText_));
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
        area_ = new AreaEditor(this, [this](const QString& incoming) { return fitting(incoming); });
        area_->setTabChangesFocus(true);  // Tab moves on, as in every other box
        connect(area_, &QPlainTextEdit::textChanged, this, rt::handlerForQt([this] {
                    if (settingText_ || Text() == lastText_) return;
                    lastText_ = Text();
                    emit Change();
                }));
        edit_ = nullptr;
        adoptEditor(area_);
    } else {
        area_ = nullptr;
        makeLineEditor();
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
        setLineText(text);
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
        setLineText(text);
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

// The one-line editor cuts a text set to it at its own limit: the limit is raised to hold the
// text whole, and brought back to the box's once the text is in.
void TextBox::setLineText(const QString& text) {
    if (text.size() > edit_->maxLength()) setLineLimit(int(text.size()));
    {
        const QScopedValueRollback<bool> setting(settingText_, true);
        edit_->setText(text);
    }
    setLineLimit(lineLimitFor(edit_->text()));
}

// The editor counts UTF-16 units: it leaves room for MaxLength characters of two units each,
// and the box's limit holds the user to the characters.
int TextBox::lineLimitFor(const QString& text) const {
    const int room = maxLength_ > kUnlimited ? std::numeric_limits<int>::max() : 2 * maxLength_;
    return std::max({kUnlimited, room, int(text.size())});
}

void TextBox::setLineLimit(int limit) {
    if (edit_->maxLength() == limit) return;
    const QScopedValueRollback<bool> setting(settingText_, true);
    edit_->setMaxLength(limit);  // sets the editor's text again, which starts its undo afresh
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
        area_->insertPlainText(fitting(toEditorText(text)));
    else
        edit_->insert(fitting(text));
}

QString TextBox::fitting(const QString& incoming) const {
    if (maxLength_ <= 0) return incoming;
    qsizetype room = maxLength_ - (characterCount(Text()) - characterCount(SelText()));
    qsizetype end = 0;
    while (end < incoming.size()) {
        qsizetype next = end + 1;
        qsizetype characters = 1;
        const QChar c = incoming.at(end);
        if (c.isHighSurrogate() && next < incoming.size() && incoming.at(next).isLowSurrogate()) {
            ++next;
        } else if (area_ && isLineBreak(c)) {
            characters = 2;
            if (c == QLatin1Char('\r') && next < incoming.size() &&
                incoming.at(next) == QLatin1Char('\n'))
                ++next;
        }
        if (characters > room) break;
        room -= characters;
        end = next;
    }
    return incoming.left(end);
}

// The limit holds what the user types or pastes; a text set by code, the one there now
// included, is kept whole.
void TextBox::setMaxLength(int length) {
    if (length < 0) rt::raise(rt::err::InvalidPropertyValue);
    maxLength_ = length;
    if (edit_) setLineLimit(lineLimitFor(edit_->text()));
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
