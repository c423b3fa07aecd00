/*
 * Makes bare Qt windows showing a query's rows read straight through SQLite, as a table view or as
 * a painted page. Both take their rows from RawRows, which reads them in its constructor and
 * finalizes the statement, so painting does not touch the database. The finished window belongs to
 * the caller.
 */
#include "screen/minimal_windows.h"

#include <sqlite3.h>

#include <QPainter>
#include <QTableView>
#include <stdexcept>

namespace screen {
namespace {

// A NULL becomes an invalid QVariant, which shows as empty text; blobs are decoded as UTF-8 like
// text.
QVariant valueAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return {};
        default:
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                sqlite3_column_bytes(statement, column));
    }
}

// A page of A4's shape as high as the window, the rows' texts on it line by line: as many rows
// as fit, read before it shows (the program's first page reads only the rows it shows).
class FirstPage final : public QWidget {
  public:
    FirstPage(sqlite3* db, const QString& sql, QSize size) {
        // The size must be set first, because linesOnPage() works from the widget's height to
        // limit how many rows are read.
        resize(size);
        rows_ = std::make_unique<RawRows>(db, sql, linesOnPage());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        const QRect page = this->page();
        painter.fillRect(page, Qt::white);
        const int line = fontMetrics().height();
        const int columns = rows_->columnCount();
        // A statement without columns would otherwise divide by zero.
        const int columnWidth = (page.width() - 2 * kMargin) / std::max(columns, 1);
        int y = page.top() + kMargin;
        for (int row = 0; row < rows_->rowCount(); ++row) {
            for (int c = 0; c < columns; ++c)
                painter.drawText(
                    QRect(page.left() + kMargin + c * columnWidth, y, columnWidth, line),
                    Qt::AlignLeft | Qt::AlignVCenter, rows_->cell(row, c).toString());
            y += line;
        }
    }

  private:
    static constexpr int kMargin = 10;
    // A4 is 210 by 297. A window 614 high leaves 594 between the margins, which gives a page 420
    // wide. Multiplying before dividing keeps the integer result exact.
    QRect page() const {
        const int height = this->height() - 2 * kMargin;
        return {kMargin, kMargin, height * 210 / 297, height};
    }
    // With a page 594 high and a font line of 16, 574 / 16 gives 35 whole lines. A window too low
    // for its margins gives 0 and reads no rows.
    int linesOnPage() const {
        return std::max(0, (page().height() - 2 * kMargin) / fontMetrics().height());
    }

    std::unique_ptr<RawRows> rows_;
};

std::unique_ptr<QWidget> shown(std::unique_ptr<QWidget> window, QSize size) {
    window->setObjectName(kMinimalWindow);
    window->resize(size);
    window->show();
    return window;
}

}  // namespace

RawRows::RawRows(sqlite3* db, const QString& sql, int64_t limit) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(std::string("raw rows: ") + sqlite3_errmsg(db));
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c)
        names_ << QString::fromUtf8(sqlite3_column_name(statement, c));
    // The limit is tested before the step, so SQLite does no work for a row beyond it. Cells are
    // stored row after row, the order cell() relies on.
    for (int64_t row = 0; row < limit && sqlite3_step(statement) == SQLITE_ROW; ++row)
        for (int c = 0; c < columns; ++c)
            cells_.push_back(valueAt(statement, c));
    sqlite3_finalize(statement);
}

// A table has no child rows, so a valid parent gives 0. The check for no columns also guards the
// division.
int RawRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || names_.isEmpty() ? 0 : int(cells_.size()) / int(names_.size());
}

int RawRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant RawRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole) return {};
    return cell(index.row(), index.column());
}

QVariant RawRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? QVariant(names_.value(section)) : QVariant(section + 1);
}

// With five columns, row 2, column 1 is cell 11. The range is not checked; callers must stay
// within rowCount() and columnCount().
const QVariant& RawRows::cell(int row, int column) const {
    return cells_[size_t(row) * size_t(names_.size()) + size_t(column)];
}

// A view does not own its model, so the new one is made its child and the former one is deleted,
// once the view has let go of it. The former model must therefore be on the heap; none at all is
// fine. If the query fails, the exception comes before the swap and the old rows stay.
void showRowsIn(QTableView& table, sqlite3* db, const QString& sql) {
    QAbstractItemModel* before = table.model();
    auto rows = new RawRows(db, sql);
    rows->setParent(&table);
    table.setModel(rows);
    delete before;
}

std::unique_ptr<QWidget> showTable(sqlite3* db, const QString& sql, QSize size) {
    auto view = std::make_unique<QTableView>();
    showRowsIn(*view, db, sql);
    return shown(std::move(view), size);
}

std::unique_ptr<QWidget> showFirstPage(sqlite3* db, const QString& sql, QSize size) {
    return shown(std::make_unique<FirstPage>(db, sql, size), size);
}

}  // namespace screen
