#pragma once
// The least a window can do to show rows: the raw rows of a query, read with SQLite alone,
// in a QTableView or on a printed page's view, in a top-level window of a given size. Each
// action of the program is timed beside one of these in the same run.

#include <QAbstractTableModel>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <limits>
#include <memory>
#include <vector>

struct sqlite3;
class QTableView;

namespace screen {

// The name the paint clock knows these windows by.
inline const QString kMinimalWindow = QStringLiteral("minimalWindow");

class RawRows final : public QAbstractTableModel {
  public:
    // The query's rows, or its first `limit` rows.
    RawRows(sqlite3* db, const QString& sql, int64_t limit = std::numeric_limits<int64_t>::max());
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    const QVariant& cell(int row, int column) const;

  private:
    QStringList names_;
    std::vector<QVariant> cells_;
};

// Shown at once; the rows are read before it shows.
std::unique_ptr<QWidget> showTable(sqlite3* db, const QString& sql, QSize size);
// The rows of another query in a table already shown, as a tab shows other rows.
void showRowsIn(QTableView& table, sqlite3* db, const QString& sql);
// The first page of the rows as a report would print them: a line a row, as many as fit, and
// only those read.
std::unique_ptr<QWidget> showFirstPage(sqlite3* db, const QString& sql, QSize size);

}  // namespace screen
