#include "forms/data_combo.h"

#include <QLineEdit>

#include "ado/recordset.h"
#include "ado/value_text.h"

namespace forms {

DataCombo::DataCombo(QWidget* container, const QString& name) : QComboBox(container) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Area 2: a choice from the list.
    connect(this, &QComboBox::activated, this, [this] { emit Click(2); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit Change(); });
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
    clear();
    if (rowSource_ && rowSource_->State() == 1 && !listField_.isEmpty() &&
        rowSource_->RecordCount() > 0) {
        const ado::Field field = rowSource_->Fields().Item(listField_);
        for (rowSource_->MoveFirst(); !rowSource_->EOF_(); rowSource_->MoveNext())
            addItem(ado::valueText(field.Value()));
        rowSource_->MoveFirst();
    }
    setCurrentIndex(-1);
    setEditText(typed);
}

}  // namespace forms
