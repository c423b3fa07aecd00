#pragma once
// The state behind a Recordset: its settings, the rows read at Open, the cursor, the
// filter and the row being edited or added.

#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "ado/enums.h"
#include "ado/repeated_texts.h"
#include "ado/row_store.h"
#include "ado/session.h"
#include "runtime/text_key.h"

namespace ado::detail {

class Session;
class RowFilter;

struct Column {
    QString name;    // as the query names it
    int type = 0;    // DataTypeEnum
    QString table;   // the table the column comes from; empty for an expression
    QString origin;  // its name in that table
};

class RecordsetData {
  public:
    ~RecordsetData();

    int cursorLocation = adUseServer;
    int cursorType = adOpenForwardOnly;
    int lockType = adLockReadOnly;
    // Rows read as the cursor reaches them rather than all at Open (a long report's first
    // page need not wait for its last row).
    bool readAsReached = false;
    std::shared_ptr<Session> session;
    QString source;

    bool isOpen() const { return open_; }
    void open();  // runs source on session
    // Reads the rows not yet read. Done before anything writes through the connection, so
    // that the rows are those of the moment the recordset was opened.
    void readRest() { readUpTo(std::numeric_limits<int64_t>::max()); }
    void close();
    void requery();
    void requireOpen() const {
        if (!open_) raiseClosed();
    }

    int columnCount() const { return int(columns_.size()); }
    // Raises 3265 out of range.
    const Column& column(int index) const {
        if (!open_ || index < 0 || index >= columnCount()) raiseNoColumn();
        return columns_[size_t(index)];
    }
    int columnOf(const QString& name) const;  // -1 when unknown

    // The field's type; a column without a declared type takes the type of its first value.
    int columnType(int index);

    // Cursor over the rows the filter lets through. Counting reads every row.
    int64_t count();
    bool bof();
    bool eof();
    void moveTo(int64_t position);  // -1 is BOF, count() is EOF
    int64_t position() const { return position_; }
    int64_t bookmark() const;
    void setBookmark(int64_t bookmark);

    QVariant value(int column) const;
    // valueText(value(column)), made from the stored cell without the value in between; a text
    // made anew is made in `packed` when one is given.
    QString text(int column, rt::PackedTexts* packed = nullptr) const;
    void setValue(int column, const QVariant& value);
    void addNew();
    void update();

    const QString& filterText() const { return filterText_; }
    void setFilter(const QString& text);

  private:
    enum class Edit { None, Changing, Adding };

    // Reads rows until the one at the index is held or the result has ended.
    void readUpTo(int64_t row);
    void typeColumnsFrom(int64_t row);
    void finishReading();
    // Whether the cursor position is a row, reading up to it.
    bool holds(int64_t position);
    // The rows read so far that the filter lets through (all of them once reading ended).
    int64_t held() const { return filtered_ ? int64_t(visible_.size()) : rows_.rows(); }
    void applyFilter();
    // The storage index of the current row; raises 3021 without one.
    int64_t currentRow() const {
        if (position_ < 0 || position_ >= held()) raiseNoCurrentRecord();
        return filtered_ ? visible_[size_t(position_)] : position_;
    }
    [[noreturn]] static void raiseClosed();
    [[noreturn]] void raiseNoColumn() const;
    [[noreturn]] static void raiseNoCurrentRecord();
    void requireWritable() const;
    void finishPendingEdit();
    QString targetTable() const;
    struct WriteShape {
        Edit edit;
        QString table;
        std::vector<bool> changed;
        std::vector<int> written;   // the changed columns, bound first
        std::vector<int> criteria;  // the columns that find the row to change, bound next
        std::vector<int> own;       // the columns the statement gives back
        QString sql;
    };
    const WriteShape& writeShape(const QString& table);
    void insertRow(const QString& table);
    void updateRow(const QString& table);
    QString returningOwnColumns(const QString& table, std::vector<int>& own) const;
    void takeReturned(sqlite3_stmt* statement, const std::vector<int>& own, int64_t row);
    const QStringList& primaryKeyOf(const QString& table);

    bool open_ = false;
    std::vector<Column> columns_;
    QHash<rt::TextKey, int> columnByName_;  // lower-cased name
    RowStore rows_;
    // The statement of the rows not yet read, and the columns whose type waits for a value.
    std::unique_ptr<Statement> reading_;
    std::vector<int> untyped_;
    // Each column's texts, shared by the cells that show the same value; made as they are read.
    mutable std::vector<RepeatedTexts> texts_;
    bool filtered_ = false;
    std::vector<int64_t> visible_;
    int64_t position_ = -1;
    QString filterText_;
    std::unique_ptr<RowFilter> filter_;
    Edit edit_ = Edit::None;
    std::vector<QVariant> buffer_;  // the edited or new row, stored form
    std::vector<bool> changed_;
    // What writing rows needs again for each row: kept while the recordset is open.
    QHash<rt::TextKey, QStringList> primaryKeys_;  // by lower-cased table name
    std::optional<WriteShape> lastWrite_;
    StatementCache statements_;
};

}  // namespace ado::detail
