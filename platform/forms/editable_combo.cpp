#include "forms/editable_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace forms {

void makeEditable(QComboBox* combo) {
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    combo->setLineEdit(edit);
}

void prepareEditableList(QComboBox* combo) {
    // setEditable always leaves the list a vertical scroll bar as needed; a list made later
    // for the editable combo box has none under a style that shows editable lists as menus.
    combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace forms
