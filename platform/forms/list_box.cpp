#include "forms/list_box.h"

#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace forms {

ListBox::ListBox(QWidget* container, const QString& name) : QListWidget(container) {
    setObjectName(name);
    connect(this, &QListWidget::itemClicked, this, rt::handlerForQt([this] { emit Click(); }));
    connect(this, &QListWidget::itemDoubleClicked, this,
            rt::handlerForQt([this] { emit DblClick(); }));
}

void ListBox::AddItem(const QString& item, int index) {
    if (index < 0 || index > count())
        addItem(item);
    else
        insertItem(index, item);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) rt::raise(rt::err::InvalidProcedureCall);
    delete takeItem(index);
}

QString ListBox::List(int index) const {
    return index >= 0 && index < count() ? item(index)->text() : QString();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= count()) rt::raise(rt::err::InvalidPropertyValue);
    setCurrentRow(index);
    emit Click();
}

bool ListBox::Selected(int index) const {
    return index >= 0 && index < count() && item(index)->isSelected();
}

void ListBox::setSelected(int index, bool selected) {
    if (index < 0 || index >= count())
        rt::raise(381, QStringLiteral("Invalid property array index"));
    item(index)->setSelected(selected);
}

}  // namespace forms
