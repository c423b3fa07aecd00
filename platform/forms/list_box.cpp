/*
 * Puts a list of texts, with positions counted from 0, on top of Qt's list widget. Mouse clicks
 * and a choice made through setListIndex both end in the Click signal. Reading a position outside
 * the list gives an empty or false answer, while choosing, selecting or removing there raises an
 * error.
 */
#include "forms/list_box.h"

#include <QEvent>
#include <QPainter>

#include "forms/ole_color.h"

#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace forms {

ListBox::ListBox(QWidget* container, const QString& name) : QListWidget(container) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    // Keeps the rows off the outermost pixel, where event() draws the frame.
    setViewportMargins(1, 1, 1, 1);
    connect(this, &QListWidget::itemClicked, this, rt::handlerForQt([this] { emit Click(); }));
    connect(this, &QListWidget::itemDoubleClicked, this,
            rt::handlerForQt([this] { emit DblClick(); }));
}

bool ListBox::event(QEvent* event) {
    // Only the box's own surface is painted here; the rows are drawn on the viewport, whose paint
    // events take another way.
    if (event->type() != QEvent::Paint) return QListWidget::event(event);
    // A whole logical pixel along each edge covers at least one device pixel at any scale, and
    // the ground under it leaves no unpainted device pixel between the frame and the list.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor edge = oleColor(0x80000010);  // button shadow
    const int w = width(), h = height();
    for (const QRect& side :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(side, edge);
    return true;
}

void ListBox::AddItem(const QString& item, int index) {
    // An index outside 0 to count() appends instead of raising an error.
    if (index < 0 || index > count())
        addItem(item);
    else
        insertItem(index, item);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) rt::raise(rt::err::InvalidProcedureCall);
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete takeItem(index);
}

QString ListBox::List(int index) const {
    return index >= 0 && index < count() ? item(index)->text() : QString();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= count()) rt::raise(rt::err::InvalidPropertyValue);
    setCurrentRow(index);
    // Qt's itemClicked comes from the mouse alone, so a choice made by code has to emit Click
    // itself.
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
