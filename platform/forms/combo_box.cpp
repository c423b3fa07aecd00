/*
 * Adapts Qt's combo box to list-style members, with differences between the editable styles and
 * the plain drop-down list handled method by method. Click comes from Qt's activated signal for
 * the user's choices and from setListIndex for code; Change comes from the edit field alone.
 */
#include "forms/combo_box.h"

#include <QLineEdit>

#include "forms/editable_combo.h"
#include "forms/ole_color.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace forms {

ComboBox::ComboBox(QWidget* container, const QString& name, int style)
    : QComboBox(container), style_(style) {
    setObjectName(name);
    if (style != vbComboDropdownList) makeEditable(this);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, rt::handlerForQt([this] { emit Click(); }));
    // Must follow makeEditable, as a combo box has no line edit until it is editable. textEdited
    // stays quiet when code sets the text, so setText raises no Change.
    if (QLineEdit* edit = lineEdit())
        connect(edit, &QLineEdit::textEdited, this, rt::handlerForQt([this] { emit Change(); }));
}

void ComboBox::showPopup() {
    if (isEditable()) prepareEditableList(this);
    QComboBox::showPopup();
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // MatchFixedString ignores case, so "save" chooses an item "Save". An empty text that is not
    // in the list gives -1, which clears the choice.
    const int index = findText(text, Qt::MatchFixedString);
    if (index < 0 && !text.isEmpty())
        rt::raise(383, QStringLiteral("'Text' property is read-only"));
    setCurrentIndex(index);
}

void ComboBox::AddItem(const QString& item, int index) {
    // Read before the insertion, because Qt makes the first item of an empty list current and puts
    // its text in the edit field.
    const QString typed = currentText();
    // A negative index, the default, or one past the end appends; with three items, 3 inserts at
    // the end and 4 appends there too.
    if (index < 0 || index > count())
        addItem(item);
    else
        insertItem(index, item);
    // Adding the first item chooses nothing and keeps a typed text.
    if (count() == 1) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(typed);
    }
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) rt::raise(rt::err::InvalidProcedureCall);
    removeItem(index);
}

void ComboBox::Clear() {
    clear();
    if (isEditable()) setEditText(QString());
}

QString ComboBox::List(int index) const {
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) rt::raise(rt::err::InvalidPropertyValue);
    setCurrentIndex(index);
    // Qt's activated signal is for user choices only, so Click is emitted here, even when the
    // index was already current.
    emit Click();
}

void ComboBox::setBackColor(uint32_t oleColor) {
    backColor_ = oleColor;
    applyBackColor(this, oleColor);
}

}  // namespace forms
