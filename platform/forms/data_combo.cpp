/*
 * Fills an editable combo box from one field of a recordset and passes the user's actions on as
 * signals. Setting the row source or the list field, or calling Refresh, runs the same refill,
 * which walks the recordset and then puts the shown text back. Key presses go through an event
 * filter first, where a handler may change or drop the character.
 */
#include "forms/data_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "ado/recordset.h"
#include "ado/value_text.h"
#include "forms/editable_combo.h"
#include "runtime/ansi.h"
#include "runtime/unhandled_error.h"

namespace forms {

DataCombo::DataCombo(QWidget* container, const QString& name) : QComboBox(container) {
    setObjectName(name);
    makeEditable(this);
    setInsertPolicy(QComboBox::NoInsert);
    // Area 2: a choice from the list.
    connect(this, &QComboBox::activated, this,
            rt::handlerForQt([this] { emit Click(dbcAreaList); }));
    // Every change of the shown text, typed, picked or set, but not the refill that restores it.
    connect(this, &QComboBox::editTextChanged, this, rt::handlerForQt([this] {
                if (!filling_) emit Change();
            }));
    // Keys reach the edit field through the combo (which has the focus) or directly.
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

void DataCombo::showPopup() {
    emit Click(dbcAreaButton);
    prepareEditableList(this);
    QComboBox::showPopup();
}

bool DataCombo::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != this && watched != lineEdit()) || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tab moves the focus; it is no character typed.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    // Backspace is reported as 8 without looking at its text; a key with no text gives 0 and goes
    // on unreported.
    int keyAscii = key->key() == Qt::Key_Backspace ? 8
                   : key->text().isEmpty()         ? 0
                                                   : rt::toAnsiByte(key->text().at(0));
    if (keyAscii == 0) return false;
    const int typed = keyAscii;
    rt::callFromQt([&] { emit KeyPress(keyAscii); });
    // An unchanged code leaves the key to the edit field. A changed one is inserted here and the
    // key itself is swallowed: a handler that turns 97 into 65 makes a typed a appear as A.
    if (keyAscii == typed) return false;
    if (keyAscii != 0) lineEdit()->insert(QString(rt::fromAnsiByte(uint8_t(keyAscii))));
    return true;
}

void DataCombo::setListField(const QString& field) {
    listField_ = field;
    fill();
}

void DataCombo::setRowSource(std::shared_ptr<ado::Recordset> recordset) {
    rowSource_ = std::move(recordset);
    fill();
}

QStringList DataCombo::listTexts() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << itemText(i);
    return texts;
}

void DataCombo::fill() {
    const QString typed = currentText();
    // The guard puts the flag back on every way out, also when the recordset throws.
    const QScopedValueRollback<bool> filling(filling_, true);
    clear();
    if (rowSource_ && rowSource_->State() == 1 && !listField_.isEmpty() &&
        rowSource_->RecordCount() > 0) {
        const ado::Field field = rowSource_->Fields().Item(listField_);
        for (rowSource_->MoveFirst(); !rowSource_->EOF_(); rowSource_->MoveNext())
            addItem(ado::valueText(field.Value()));
        rowSource_->MoveFirst();
    }
    // Taking the selection away empties the edit field, so the saved text has to go in last.
    setCurrentIndex(-1);
    setEditText(typed);
}

}  // namespace forms
