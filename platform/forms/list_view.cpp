/*
 * Shows rows under keyed column headers by way of a tree widget without nesting. The header and
 * item objects hold no data: they read and write the widget's header item and rows, so copies of a
 * handle see the same state. Numbers count from 1 outside and from 0 in the widget, and are
 * converted at the collections. The view's headerCount_ tells a list without headers from one with
 * a single header, since the widget keeps one column in both cases.
 */
#include "forms/list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "activex/extender.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "runtime/units.h"

namespace forms {
namespace {

// One role serves both kinds of key: on the header item each column holds its own, on a row column
// 0 holds it.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int32_t kIndexOutOfBounds = 35600;
constexpr int32_t kElementNotFound = 35601;
constexpr int32_t kKeyNotUnique = 35602;

[[noreturn]] void raiseIndexOutOfBounds() {
    rt::raise(kIndexOutOfBounds, QStringLiteral("Index out of bounds"));
}

// Grid lines drawn with each cell: a light line along its right and bottom edges, inside its
// rectangle, which is one pixel wider and higher than its content. Drawn by the view rather
// than by a style sheet, which would give every list a style of its own to make and polish.
class GridLineDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by setGridLines. It changes the size as well as the painting, so rows must be laid out
    // again after a change.
    bool shown = false;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize content = QStyledItemDelegate::sizeHint(option, index);
        return shown ? content + QSize(1, 1) : content;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!shown) return QStyledItemDelegate::paint(painter, option, index);
        // Smoothed, as a border is: on a scaled screen a line may cover part of a pixel, and
        // the cell's clip keeps the neighbours' lines off it.
        const QRectF cell = option.rect;
        const QColor line(0xc0, 0xc0, 0xc0);
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(line);
        // A cell 100 wide and 20 high gets its bottom line from y 19 to 20 and its right line from
        // x 99 to 100; the content below is then painted in 99 by 19.
        painter->drawRect(QRectF(cell.left(), cell.bottom() - 1, cell.width(), 1));
        painter->drawRect(QRectF(cell.right() - 1, cell.top(), 1, cell.height()));
        painter->restore();
        QStyleOptionViewItem content(option);
        content.rect.adjust(0, 0, -1, -1);
        QStyledItemDelegate::paint(painter, content, index);  // over the lines, as a border is
    }
};

// Column 0 is the item's own text, so with three columns 1 and 2 are valid. The item must be in a
// view, as its column count is read from there.
void checkSubItem(const QTreeWidgetItem* item, int index) {
    if (index < 1 || index >= item->treeWidget()->columnCount())
        rt::raise(rt::err::InvalidPropertyValue);
}

}  // namespace

QString ColumnHeader::Key() const {
    return view_->headerItem()->data(column_, kKeyRole).toString();
}
QString ColumnHeader::Text() const {
    return view_->headerItem()->text(column_);
}
void ColumnHeader::setText(const QString& text) {
    view_->headerItem()->setText(column_, text);
}
double ColumnHeader::Width() const {
    return rt::PixelsToTwipsX(view_->columnWidth(column_));
}
void ColumnHeader::setWidth(double twips) {
    view_->setColumnWidth(column_, rt::TwipsToPixelsX(twips));
}

ColumnHeader ColumnHeaderCollection::Add(const QString& key, const QString& text, double width) {
    // A view without headers shows one unnamed column; the first header takes its place.
    const int column = view_->headerCount_;
    // The first header leaves the count at one column and reuses it; the second raises it to two.
    view_->setColumnCount(column + 1);
    view_->headerCount_ = column + 1;
    view_->headerItem()->setText(column, text);
    view_->headerItem()->setData(column, kKeyRole, key);
    ColumnHeader header(view_, column);
    // Any negative width means 1440 twips, which is one inch; 0 is passed on as a real width.
    header.setWidth(width < 0 ? 1440 : width);
    return header;
}

int ColumnHeaderCollection::Count() const {
    return view_->headerCount_;
}

ColumnHeader ColumnHeaderCollection::Item(int index) const {
    if (index < 1 || index > Count()) raiseIndexOutOfBounds();
    return ColumnHeader(view_, index - 1);
}

// Removes the rows along with the headers, so handles to either are void afterwards. The one
// column left is stripped of text and key, for the next Add to take it over as new.
void ColumnHeaderCollection::Clear() {
    view_->clear();
    view_->setColumnCount(1);
    view_->headerItem()->setText(0, QString());
    view_->headerItem()->setData(0, kKeyRole, QVariant());
    view_->headerCount_ = 0;
}

// Looked up at each call, so the number shifts when rows are added or removed before this one.
int ListItem::Index() const {
    return item_->treeWidget()->indexOfTopLevelItem(item_) + 1;
}
QString ListItem::Key() const {
    return item_->data(0, kKeyRole).toString();
}
QString ListItem::Text() const {
    return item_->text(0);
}
void ListItem::setText(const QString& text) {
    item_->setText(0, text);
}
QString ListItem::SubItems(int index) const {
    checkSubItem(item_, index);
    return item_->text(index);
}
void ListItem::setSubItems(int index, const QString& text) {
    checkSubItem(item_, index);
    item_->setText(index, text);
}
bool ListItem::Selected() const {
    return item_->isSelected();
}
void ListItem::setSelected(bool selected) {
    item_->setSelected(selected);
    // SelectedItem reads the current item, not the selection, so selecting must move both.
    // Deselecting leaves the current item as it is.
    if (selected) item_->treeWidget()->setCurrentItem(item_);
}
bool ListItem::Checked() const {
    return item_->checkState(0) == Qt::Checked;
}
void ListItem::setChecked(bool checked) {
    item_->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

ListItem ListItemCollection::Add(int index, const QString& key, const QString& text) {
    // Rows without a key may repeat. Both checks run before the item is made, so a raised error
    // leaves the list unchanged.
    if (!key.isEmpty()) {
        for (int i = 0; i < view_->topLevelItemCount(); ++i)
            if (view_->topLevelItem(i)->data(0, kKeyRole).toString() == key)
                rt::raise(kKeyNotUnique, QStringLiteral("Key is not unique in collection"));
    }
    // With three rows, 4 still inserts at the end and 5 raises the error; anything below 1
    // appends.
    if (index > view_->topLevelItemCount() + 1) raiseIndexOutOfBounds();
    // Filled before it joins the view, so that setting its text and box sends no itemChanged and
    // thus no ItemCheck.
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    // A row shows a box only once it holds a check state, so it gets none while checkboxes are
    // off.
    if (view_->Checkboxes()) item->setCheckState(0, Qt::Unchecked);
    if (index < 1)
        view_->addTopLevelItem(item);
    else
        view_->insertTopLevelItem(index - 1, item);
    return ListItem(item);
}

int ListItemCollection::Count() const {
    return view_->topLevelItemCount();
}

ListItem ListItemCollection::Item(int index) const {
    if (index < 1 || index > Count()) raiseIndexOutOfBounds();
    return ListItem(view_->topLevelItem(index - 1));
}

ListItem ListItemCollection::Item(const QString& key) const {
    for (int i = 0; i < Count(); ++i)
        if (view_->topLevelItem(i)->data(0, kKeyRole).toString() == key)
            return ListItem(view_->topLevelItem(i));
    rt::raise(kElementNotFound, QStringLiteral("Element not found"));
}

void ListItemCollection::Remove(int index) {
    if (index < 1 || index > Count()) raiseIndexOutOfBounds();
    // Taking the row out passes its ownership here; deleting it leaves other handles to it
    // dangling.
    delete view_->takeTopLevelItem(index - 1);
}

void ListItemCollection::Clear() {
    view_->clear();
}

ListView::ListView(QWidget* container, const QString& name) : QTreeWidget(container) {
    setObjectName(name);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Brings the header into its empty starting state before any signal is connected.
    ColumnHeaders().Clear();
    // setGridLines casts the view's delegate to this type unchecked, so no other may be set. The
    // view does not take ownership through this call; the parent given here does.
    setItemDelegate(new GridLineDelegate(this));
    connect(this, &QTreeWidget::itemClicked, this, rt::handlerForQt([this](QTreeWidgetItem* item) {
                // ItemClick goes out before Click, so a Click handler runs after the item's own
                // handler.
                emit ItemClick(ListItem(item));
                emit Click();
            }));
    connect(this, &QTreeWidget::itemChanged, this,
            rt::handlerForQt([this](QTreeWidgetItem* item, int column) {
                // The box sits in column 0; changes to sub-items are not reported.
                if (column == 0 && checkboxes_) emit ItemCheck(ListItem(item));
            }));
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            rt::handlerForQt([this] { emit DblClick(); }));
    connect(header(), &QHeaderView::sectionClicked, this,
            rt::handlerForQt([this](int column) { emit ColumnClick(ColumnHeader(this, column)); }));
}

ListItem ListView::SelectedItem() const {
    // Without a current item the handle is empty, which isNothing() tells.
    return ListItem(currentItem());
}

void ListView::setSelectedItem(const ListItem& item) {
    setCurrentItem(item.item());
}

bool ListView::FullRowSelect() const {
    return selectionBehavior() == QAbstractItemView::SelectRows;
}

void ListView::setFullRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void ListView::setGridLines(bool on) {
    gridLines_ = on;
    static_cast<GridLineDelegate*>(itemDelegate())->shown = on;
    // A list with grid lines keeps the application's colours whatever its window's are, as it
    // always showed them (a white list on a grey page).
    QPalette colours = on ? QApplication::palette(this) : QPalette();
    // A full mask makes every colour count as set here, so none is inherited from the window; an
    // empty one lets all of them be inherited again.
    colours.setResolveMask(on ? ~QPalette::ResolveMask(0) : 0);
    setPalette(colours);
    scheduleDelayedItemsLayout();  // the rows' height changes
}

void ListView::setCheckboxes(bool on) {
    // Set before the rows change: turning boxes off then sends no ItemCheck, while turning them on
    // sends one per changed row.
    checkboxes_ = on;
    // An invalid value takes the box away, where Unchecked would show an empty one. Turning boxes
    // on again clears existing ticks.
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setData(0, Qt::CheckStateRole, on ? QVariant(Qt::Unchecked) : QVariant());
}

double ListView::Width() const {
    return ax::Extender(const_cast<ListView*>(this)).Width();
}

}  // namespace forms
