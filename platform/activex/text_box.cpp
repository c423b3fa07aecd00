#include "activex/text_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>

#include "activex/surface.h"
#include "gdi/color.h"
#include "runtime/error.h"

namespace ax {

TextBox::TextBox(QWidget* container, const QString& name)
    : Element(container, name), edit_(new QLineEdit(this)), font_(ax::Font::createDefault()) {
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    edit_->installEventFilter(this);
    edit_->setFont(font_->toQFont());
    connect(edit_, &QLineEdit::textChanged, this, [this] { emit Change(); });
    applyColors();
    translateInput(edit_, true);
}

QString TextBox::Text() const {
    return edit_->text();
}
void TextBox::setText(const QString& text) {
    edit_->setText(text);
}

int TextBox::SelStart() const {
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void TextBox::setSelStart(int start) {
    if (start < 0) rt::raise(rt::err::InvalidPropertyValue);
    edit_->setCursorPosition(std::min(start, int(edit_->text().size())));
}

int TextBox::SelLength() const {
    return int(edit_->selectedText().size());
}

void TextBox::setSelLength(int length) {
    if (length < 0) rt::raise(rt::err::InvalidPropertyValue);
    const int start = SelStart();
    edit_->setSelection(start, std::min(length, int(edit_->text().size()) - start));
}

QString TextBox::SelText() const {
    return edit_->selectedText();
}
void TextBox::setSelText(const QString& text) {
    edit_->insert(text);
}

int TextBox::MaxLength() const {
    return edit_->maxLength() == 32767 ? 0 : edit_->maxLength();
}

void TextBox::setMaxLength(int length) {
    if (length < 0) rt::raise(rt::err::InvalidPropertyValue);
    edit_->setMaxLength(length == 0 ? 32767 : length);
}

bool TextBox::Locked() const {
    return edit_->isReadOnly();
}
void TextBox::setLocked(bool locked) {
    edit_->setReadOnly(locked);
}

void TextBox::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2) rt::raise(rt::err::InvalidPropertyValue);
    alignment_ = alignment;
    const Qt::Alignment flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    edit_->setAlignment(flags[alignment] | Qt::AlignVCenter);
}

void TextBox::setPasswordChar(const QString& character) {
    passwordChar_ = character.left(1);
    edit_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setBorderStyle(int borderStyle) {
    if (borderStyle != 0 && borderStyle != 1) rt::raise(rt::err::InvalidPropertyValue);
    borderStyle_ = borderStyle;
    edit_->setFrame(borderStyle == 1);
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
    edit_->setFont(font->toQFont());
}

void TextBox::applyColors() {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, gdi::toQColor(checkedRgb(backColor_)));
    palette.setColor(QPalette::Text, gdi::toQColor(checkedRgb(foreColor_)));
    edit_->setPalette(palette);
}

void TextBox::SetFocus() {
    edit_->setFocus(Qt::OtherFocusReason);
}

TextBox* TextBox::clone() const {
    auto* copy = new TextBox(parentWidget(), objectName());
    copyBaseTo(copy);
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
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn) emit GotFocus();
        if (event->type() == QEvent::FocusOut) emit LostFocus();
    }
    return false;
}

void TextBox::resizeEvent(QResizeEvent*) {
    edit_->setGeometry(rect());
}

}  // namespace ax
