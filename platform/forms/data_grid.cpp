/*
 * Shows a recordset as a table and writes each edited cell straight back to it. A reload reads the
 * records and keeps a bookmark for each, so that a later edit can move the recordset to the right
 * one. Edits arrive through the table's itemChanged signal, whether the user or editCell made
 * them, and a flag mutes that signal while the grid fills cells itself. After a refused write the
 * recordset is reopened and the table loaded again.
 */
#include "forms/data_grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ado/errors.h"
#include "ado/recordset.h"
#include "ado/value_text.h"
#include "forms/msgbox.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace forms {

DataGrid::DataGrid(QWidget* container, const QString& name)
    : QWidget(container), caption_(new QLabel(this)), table_(new QTableWidget(this)) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Button);
    caption_->hide();
    layout->addWidget(caption_);
    layout->addWidget(table_);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::itemChanged, this,
            rt::handlerForQt([this](QTableWidgetItem* item) {
                if (!loading_) write(item->row(), item->column(), item->text());
            }));
}

QString DataGrid::Caption() const {
    return caption_->text();
}

void DataGrid::setCaption(const QString& caption) {
    caption_->setText(caption);
    // An empty caption hides the label, which leaves its height to the table.
    caption_->setVisible(!caption.isEmpty());
}

void DataGrid::setDataSource(std::shared_ptr<ado::Recordset> recordset) {
    dataSource_ = std::move(recordset);
    reload();
}

void DataGrid::setAllowAddNew(bool allow) {
    allowAddNew_ = allow;
    reload();
}

int DataGrid::rowCount() const {
    return table_->rowCount();
}
int DataGrid::columnCount() const {
    return table_->columnCount();
}
QString DataGrid::cellText(int row, int col) const {
    const QTableWidgetItem* item = table_->item(row, col);
    return item ? item->text() : QString();
}

void DataGrid::editCell(int row, int col, const QString& text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        rt::raise(rt::err::InvalidProcedureCall);
    QTableWidgetItem* item = table_->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        // Placing the item can itself raise itemChanged. With the flag up that empty text is not
        // written, and only the setText below reaches the recordset.
        loading_ = true;
        table_->setItem(row, col, item);
        loading_ = false;
    }
    item->setText(text);  // itemChanged writes it
}

void DataGrid::reload() {
    loading_ = true;
    table_->clear();
    table_->setRowCount(0);
    // bookmarks_[r] belongs to table row r, so both are emptied and filled in step. The row for a
    // new record has no bookmark: with 3 records, row 3 is that row, and write tells it by its
    // index not being below the bookmark count.
    bookmarks_.clear();
    const bool open = dataSource_ && dataSource_->State() == 1;
    const int fields = open ? dataSource_->Fields().Count() : 0;
    table_->setColumnCount(fields);
    QStringList headings;
    for (int f = 0; f < fields; ++f)
        headings << dataSource_->Fields().Item(f).Name();
    table_->setHorizontalHeaderLabels(headings);
    if (open && dataSource_->RecordCount() > 0) {
        for (dataSource_->MoveFirst(); !dataSource_->EOF_(); dataSource_->MoveNext()) {
            const int row = table_->rowCount();
            table_->insertRow(row);
            bookmarks_.push_back(dataSource_->Bookmark());
            for (int f = 0; f < fields; ++f)
                table_->setItem(
                    row, f,
                    new QTableWidgetItem(ado::valueText(dataSource_->Fields().Item(f).Value())));
        }
    }
    // Added even when there are no records, so that the first one can be entered.
    if (open && allowAddNew_) table_->insertRow(table_->rowCount());
    loading_ = false;
}

void DataGrid::write(int row, int col, const QString& text) {
    if (!dataSource_ || dataSource_->State() != 1) return;
    try {
        if (row < int(bookmarks_.size())) {
            dataSource_->setBookmark(bookmarks_[size_t(row)]);
        } else {
            dataSource_->AddNew();
        }
        // An emptied cell is passed on as an invalid QVariant, not as an empty string.
        dataSource_->Fields().Item(col).setValue(text.isEmpty() ? QVariant() : QVariant(text));
        dataSource_->Update();
        // The row for a new record has now become a record: it gets its bookmark, and a fresh
        // empty row follows it. With 3 records, an edit in row 3 brings the bookmarks to 4 and
        // inserts row 4.
        if (row >= int(bookmarks_.size())) {
            bookmarks_.push_back(dataSource_->Bookmark());
            loading_ = true;
            table_->insertRow(table_->rowCount());
            loading_ = false;
        }
    } catch (const rt::RuntimeError& error) {
        // Response goes out by reference. A handler that sets it to 0 silences the message box;
        // the reopening and reload below happen either way.
        int response = 1;  // the grid shows the error
        const bool duplicate = ado::isDuplicateRefusal(error);
        emit Error(duplicate ? kDataGridDuplicate : kDataGridWriteRefused, response);
        // In the user's words: the engine's own text names its tables and rules.
        if (response != 0)
            MsgBox(duplicate ? QStringLiteral("This value is already in the list. The change "
                                              "was not saved.")
                             : QStringLiteral("The change was not accepted and was not saved."),
                   vbExclamation);
        // The refused change stays pending in the recordset: closing drops it, and the rows
        // are read afresh on the same connection.
        const QString source = dataSource_->Source();
        dataSource_->Close();
        dataSource_->Open(source);
        // The reload deletes the table's items, the one just edited included, so a pointer to an
        // item taken earlier must not be used after it.
        reload();
    }
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::FocusOut) {
        const QWidget* now = QApplication::focusWidget();
        // The cell editor is inside the grid: focus moving to it stays in the grid.
        if (!now || !isAncestorOf(now)) rt::callFromQt([this] { emit LostFocus(); });
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace forms
