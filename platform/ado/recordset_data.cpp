/*
 * Runs a query on SQLite and serves its rows through a cursor that can be filtered and edited.
 * open() prepares the statement and readUpTo() copies its rows into rows_. position_ is a row
 * index in rows_ without a filter, and an index into visible_ with one. An edit stays in buffer_
 * and changed_ until update() turns it into one insert or update statement, whose returned values
 * go back into rows_. Moving the cursor, filtering, adding a row and requerying write a pending
 * edit first, while close() drops it.
 */
#include "ado/recordset_data.h"

#include <QStringList>
#include <algorithm>

#include "ado/errors.h"
#include "ado/field_value.h"
#include "ado/number_text.h"
#include "ado/row_filter.h"
#include "ado/session.h"
#include "ado/value_text.h"

namespace ado::detail {
namespace {

// Puts a name in double quotes and doubles each quote inside it, so a"b becomes "a""b" and stays a
// single SQL identifier.
QString quoted(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// SQLite gives null for the table and origin of an expression column. That becomes an empty string
// here, which setValue() and targetTable() test to tell such columns apart.
QString textOf(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

}  // namespace

// close() raises on a recordset that is not open, hence the test. Closing also detaches this
// object from the session, which was handed its address in open().
RecordsetData::~RecordsetData() {
    if (open_) close();
}

// The primary-key columns of a table, lower-cased; read once while the recordset is open.
const QStringList& RecordsetData::primaryKeyOf(const QString& table) {
    const rt::TextKey name{table.toLower()};
    // An empty list is kept as well, so a table without a primary key is asked about once. The
    // reference returned points into the hash and holds only until the next insertion or close().
    auto known = primaryKeys_.constFind(name);
    if (known != primaryKeys_.cend()) return *known;
    StatementCache::Run info = statements_.run(
        session->db(),
        QStringLiteral("select name from pragma_table_info(?) where pk > 0 order by pk"));
    bindCell(info.get(), 1, table);
    QStringList keys;
    while (info.step())
        keys << textOf(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0))).toLower();
    return *primaryKeys_.insert(name, keys);
}

void RecordsetData::raiseClosed() {
    raise(err::ClosedObject);
}

// column() comes here both for a bad index and for a closed recordset. Testing for open first
// makes the second case report the closed object and not a missing item.
void RecordsetData::raiseNoColumn() const {
    requireOpen();
    raise(err::ItemNotFound);
}

void RecordsetData::raiseNoCurrentRecord() {
    raise(err::NoCurrentRecord);
}

void RecordsetData::open() {
    if (open_) raise(err::OpenObject);
    if (!session || !session->isOpen()) raise(err::ConnectionUnusable);
    auto statement = std::make_unique<Statement>(session->db(), source);
    sqlite3_stmt* s = statement->get();
    // No result columns means that the statement gives back no data, as with a plain insert or a
    // create table.
    if (sqlite3_column_count(s) == 0) {
        // An action statement: it runs and the recordset stays closed.
        session->readPendingRows();
        while (statement->step()) {
        }
        return;
    }
    // close() leaves the column lists in place, so they are emptied before the new statement fills
    // them.
    columns_.clear();
    columnByName_.clear();
    untyped_.clear();
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
        Column c;
        c.name = textOf(sqlite3_column_name(s, i));
        c.type = typeFromDeclaration(sqlite3_column_decltype(s, i));
        c.table = textOf(sqlite3_column_table_name(s, i));
        c.origin = textOf(sqlite3_column_origin_name(s, i));
        // Type 0 stands for a type not yet known. The column waits in untyped_ until a row shows a
        // value for it or the reading ends.
        if (c.type == 0) untyped_.push_back(i);
        columns_.push_back(std::move(c));
    }
    // Of two columns with one name the first is found.
    for (int i = columnCount() - 1; i >= 0; --i)
        columnByName_.insert({columns_[size_t(i)].name.toLower()}, i);
    rows_.reset(columnCount());
    texts_.assign(size_t(columnCount()), RepeatedTexts());
    reading_ = std::move(statement);
    // The first row is read at once: a query that cannot run fails here, not at a later move.
    readUpTo(readAsReached ? 0 : std::numeric_limits<int64_t>::max());
    // Set after the first read, so when that read raises the recordset stays closed and is not
    // attached to the session.
    open_ = true;
    session->attach(this);
    edit_ = Edit::None;
    // close() dropped any earlier filter, so this only places the cursor: on row 0, or at -1 when
    // the result is empty.
    applyFilter();
}

// The argument is an index, not a count: 0 reads one row, 9 reads until ten are held, and the
// largest int64_t reads to the end. A row already held, or a negative index, steps nothing.
void RecordsetData::readUpTo(int64_t row) {
    if (!reading_) return;
    sqlite3_stmt* statement = reading_->get();
    const int64_t from = rows_.rows();
    while (rows_.rows() <= row) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            rows_.appendFrom(statement);
            continue;
        }
        // Stepped again after a failure the statement would start over: it is let go.
        const QString failure =
            rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(session->db()));
        reading_.reset();
        if (rc != SQLITE_DONE) raiseEngineError(rc, failure);
        break;
    }
    // Typing comes before finishReading(), which gives the text type to every column still
    // waiting. In the other order a column whose first value lies in this last batch would lose
    // its real type.
    typeColumnsFrom(from);
    if (!reading_) finishReading();
}

// A column without a declared type takes the type of its first value.
void RecordsetData::typeColumnsFrom(int64_t row) {
    if (untyped_.empty()) return;
    // The predicate does the typing itself and returns true to take the column off the waiting
    // list. Only the rows just read are searched, since the earlier ones held nothing but nulls
    // for these columns.
    std::erase_if(untyped_, [&](int i) {
        for (int64_t r = row; r < rows_.rows(); ++r) {
            // A null says nothing about the type: with the cells null, null, 7 the column is typed
            // from the 7.
            if (rows_.isNull(r, i)) continue;
            columns_[size_t(i)].type = typeFromStorage(rows_.storageClass(r, i));
            return true;
        }
        return false;
    });
}

// Columns with no value in any row become text, so no type is left at 0 once the result has ended.
void RecordsetData::finishReading() {
    for (int i : untyped_)
        columns_[size_t(i)].type = adVarWChar;
    untyped_.clear();
}

// Each pass asks for the index just past the rows held, which is one more row. The loop ends
// because either a value sets the type or the statement runs out and finishReading() sets it. c
// refers to the element in columns_, so it sees the change.
int RecordsetData::columnType(int index) {
    const Column& c = column(index);
    while (c.type == 0 && reading_)
        readUpTo(rows_.rows());
    return c.type;
}

void RecordsetData::close() {
    requireOpen();
    open_ = false;
    // An edit not yet written is discarded here; a caller that wants it kept calls update() before
    // closing.
    edit_ = Edit::None;
    buffer_.clear();
    changed_.clear();
    reading_.reset();
    untyped_.clear();
    rows_.reset(0);
    texts_.clear();
    visible_.clear();
    filtered_ = false;
    filter_.reset();
    filterText_.clear();
    position_ = -1;
    // The keys, the last write and the cached statements belong to this opening. They are built
    // again after the next open(), when the tables may have changed.
    primaryKeys_.clear();
    lastWrite_.reset();
    statements_.clear();
    if (session) session->detach(this);
}

// The pending edit is written before close() can discard it, and the filter text is copied because
// close() clears it. The cursor ends on the first row shown, not on the row it was on before.
void RecordsetData::requery() {
    requireOpen();
    finishPendingEdit();
    const QString filter = filterText_;
    close();
    open();
    if (!filter.isEmpty()) setFilter(filter);
}

// Lower-casing both the stored keys and the name makes the lookup ignore case. RowFilter relies on
// the -1 to refuse an unknown field.
int RecordsetData::columnOf(const QString& name) const {
    requireOpen();
    return columnByName_.value({name.toLower()}, -1);
}

int64_t RecordsetData::count() {
    readRest();
    return held();
}

// With a filter every row was read when it was applied, so there is nothing more to fetch. Without
// one, reading up to the position is enough to answer.
bool RecordsetData::holds(int64_t position) {
    if (!filtered_) readUpTo(position);
    return position >= 0 && position < held();
}

// A row being added counts as a current record, so neither end is reported meanwhile. An empty
// result is at both ends at once.
bool RecordsetData::bof() {
    requireOpen();
    return edit_ != Edit::Adding && (position_ < 0 || !holds(0));
}

// Position -1 is tested as 0, so standing before the first of three rows is not EOF, while
// position 3 is.
bool RecordsetData::eof() {
    requireOpen();
    return edit_ != Edit::Adding && !holds(std::max<int64_t>(position_, 0));
}

// The edit is written first because updateRow() finds its row through position_. After the read
// either the position is held or the result has ended, so clamping to held() gives the true end:
// with three rows, 10 becomes 3 and -5 becomes -1.
void RecordsetData::moveTo(int64_t position) {
    requireOpen();
    finishPendingEdit();
    if (!filtered_) readUpTo(position);
    position_ = std::clamp<int64_t>(position, -1, held());
}

// The bookmark is the index in rows_, not the cursor position, so it outlives a change of filter.
// When the filter shows rows 2 and 5, position 1 has bookmark 5.
int64_t RecordsetData::bookmark() const {
    requireOpen();
    return currentRow();
}

void RecordsetData::setBookmark(int64_t bookmark) {
    requireOpen();
    finishPendingEdit();
    if (!filtered_) {
        if (!holds(bookmark)) raise(err::WrongArguments);
        position_ = bookmark;
        return;
    }
    // The bookmark has to be turned back into a position among the visible rows; a row that the
    // filter hides cannot be reached and raises.
    const auto it = std::find(visible_.begin(), visible_.end(), bookmark);
    if (it == visible_.end()) raise(err::WrongArguments);
    position_ = it - visible_.begin();
}

QVariant RecordsetData::value(int index) const {
    const Column& c = column(index);
    // During an edit the buffer stands for the whole record, including columns not changed, which
    // were copied from the row or are null in a new one.
    if (edit_ != Edit::None) return presentValue(buffer_[size_t(index)], c.type);
    const int64_t row = currentRow();
    switch (rows_.storageClass(row, index)) {
        case SQLITE_TEXT:
            return presentText(rows_.text(row, index), c.type);
        case SQLITE_INTEGER: {
            const int64_t n = rows_.integer(row, index);
            return c.type == adBoolean ? QVariant(n != 0) : QVariant(qlonglong(n));
        }
        default:  // Null, Double and binary values are shown as stored
            return rows_.cell(row, index);
    }
}

QString RecordsetData::text(int index, rt::PackedTexts* packed) const {
    const Column& c = column(index);
    // The paths below read the stored cell, which does not yet hold a pending change, so an edited
    // row goes through value().
    if (edit_ != Edit::None) return valueText(value(index));
    const int64_t row = currentRow();
    switch (rows_.storageClass(row, index)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_TEXT:
            if (c.type == adDate) return storedDateText(rows_.text(row, index));
            return texts_[size_t(index)].text(rows_.text(row, index), packed);
        case SQLITE_INTEGER: {
            const int64_t n = rows_.integer(row, index);
            if (c.type == adBoolean)
                return n != 0 ? QStringLiteral("True") : QStringLiteral("False");
            return texts_[size_t(index)].number(n, packed);
        }
        case SQLITE_FLOAT:
            if (packed) return packed->add(numberText(rows_.real(row, index)));
            return numberText(rows_.real(row, index));
        default:
            return valueText(value(index));
    }
}

void RecordsetData::requireWritable() const {
    requireOpen();
    if (lockType == adLockReadOnly) raise(err::NotUpdatable);
}

void RecordsetData::setValue(int index, const QVariant& value) {
    requireWritable();
    const Column& c = column(index);
    // An expression column has no table to write to.
    if (c.table.isEmpty()) raise(err::NotUpdatable);
    // The conversion runs before any state changes, so if it raises no edit is begun and an
    // earlier one keeps its values.
    QVariant stored = storeValue(value, c.type);
    if (edit_ == Edit::None) {
        const int64_t row = currentRow();
        // The first change copies the whole row. The row in rows_ keeps its old values until the
        // write, and updateRow() needs them to find the record.
        buffer_ = rows_.row(row);
        changed_.assign(size_t(columnCount()), false);
        edit_ = Edit::Changing;
    }
    buffer_[size_t(index)] = std::move(stored);
    changed_[size_t(index)] = true;
}

void RecordsetData::addNew() {
    requireWritable();
    finishPendingEdit();
    buffer_.assign(size_t(columnCount()), QVariant());
    // Columns left unset stay out of the insert, so the table's defaults apply to them instead of
    // an explicit null.
    changed_.assign(size_t(columnCount()), false);
    edit_ = Edit::Adding;
}

void RecordsetData::finishPendingEdit() {
    if (edit_ != Edit::None) update();
}

void RecordsetData::update() {
    requireWritable();
    if (edit_ == Edit::None) return;
    if (!session || !session->isOpen()) raise(err::ConnectionUnusable);
    // Rows still to be read are fetched before the write, so that they are not read in their
    // changed state.
    session->readPendingRows();
    const QString table = targetTable();
    if (edit_ == Edit::Adding)
        insertRow(table);
    else
        updateRow(table);
    // A write that raises skips these lines, so the edit stays pending with its values.
    edit_ = Edit::None;
    buffer_.clear();
    changed_.clear();
}

// The one table the written columns come from (all columns' table for a row added
// without values).
QString RecordsetData::targetTable() const {
    QString table;
    const bool any = std::find(changed_.begin(), changed_.end(), true) != changed_.end();
    for (int i = 0; i < columnCount(); ++i) {
        const Column& c = columns_[size_t(i)];
        // With changes only the changed columns count; without them, every column that has a
        // table. In a join of A and B, changes to columns of A alone give A, and changes to both
        // raise.
        if (any ? !changed_[size_t(i)] : c.table.isEmpty()) continue;
        if (table.isEmpty())
            table = c.table;
        else if (table.compare(c.table, Qt::CaseInsensitive) != 0)
            raise(err::NotUpdatable);
    }
    if (table.isEmpty()) raise(err::NotUpdatable);
    return table;
}

// What the statement of a write needs, for the table written and the columns changed; a row
// written like the last one (a roll of dates, row after row) takes it as it is.
const RecordsetData::WriteShape& RecordsetData::writeShape(const QString& table) {
    // The SQL holds placeholders and no values, so it fits any row with the same kind of edit,
    // table and set of changed columns.
    if (lastWrite_ && lastWrite_->edit == edit_ && lastWrite_->changed == changed_ &&
        lastWrite_->table == table)
        return *lastWrite_;
    WriteShape shape{edit_, table, changed_, {}, {}, {}, {}};
    QStringList names;
    for (int i = 0; i < columnCount(); ++i) {
        if (!changed_[size_t(i)]) continue;
        // The name in the table is used, because the table does not know an alias given by the
        // query.
        names << quoted(columns_[size_t(i)].origin);
        shape.written.push_back(i);
    }
    const QString returning = returningOwnColumns(table, shape.own);
    if (edit_ == Edit::Adding) {
        shape.sql =
            names.isEmpty()
                ? QStringLiteral("insert into %1 default values").arg(quoted(table))
                : QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(quoted(table), names.join(QLatin1Char(',')),
                           QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        // The row is found by its primary key when the recordset holds all of it, otherwise
        // by every value it had when read; a row changed or deleted meanwhile is not found.
        const QStringList& keys = primaryKeyOf(table);
        for (int i = 0; i < columnCount(); ++i) {
            const Column& c = columns_[size_t(i)];
            if (c.table.compare(table, Qt::CaseInsensitive) == 0 &&
                keys.contains(c.origin.toLower()))
                shape.criteria.push_back(i);
        }
        // With a key of a and b and a query that shows only a, one criterion stands against two
        // key columns. That could match several rows, so all columns of the table are compared
        // instead.
        if (keys.isEmpty() || int(shape.criteria.size()) < keys.size()) {
            shape.criteria.clear();
            for (int i = 0; i < columnCount(); ++i)
                if (columns_[size_t(i)].table.compare(table, Qt::CaseInsensitive) == 0)
                    shape.criteria.push_back(i);
        }
        // "is" also matches null with null, where "=" would not find a row holding a null. If
        // several rows fit, the limit in the statement below keeps the write to one.
        QStringList conditions;
        for (int i : shape.criteria)
            conditions << quoted(columns_[size_t(i)].origin) + QStringLiteral(" is ?");
        // The set clause stands before the where clause, so the changed columns take the first
        // parameters and the criteria the ones after them.
        for (QString& name : names)
            name += QStringLiteral("=?");
        // One statement finds the row, writes it and gives back what it then holds.
        shape.sql =
            QStringLiteral("update %1 set %2 where rowid=(select rowid from %1 where %3 limit 1)")
                .arg(quoted(table), names.join(QLatin1Char(',')),
                     conditions.join(QStringLiteral(" and ")));
    }
    shape.sql += returning;
    // The reference handed back points into lastWrite_ and holds until the next writeShape() that
    // builds a new shape, or close().
    lastWrite_ = std::move(shape);
    return *lastWrite_;
}

void RecordsetData::insertRow(const QString& table) {
    const WriteShape& shape = writeShape(table);
    StatementCache::Run insert = statements_.run(session->db(), shape.sql);
    for (size_t k = 0; k < shape.written.size(); ++k)
        bindCell(insert.get(), int(k + 1), buffer_[size_t(shape.written[k])]);
    // Without a returning clause there is no row to take, and the new row keeps the values of the
    // buffer.
    const bool returned = insert.step();
    // The new row takes the values the database gave it (its key, defaults) and joins the
    // rows as the current one.
    rows_.appendRow(buffer_);
    const int64_t row = rows_.rows() - 1;
    if (returned) takeReturned(insert.get(), shape.own, row);
    // The new row is shown without being tested against the filter, so that it can be the current
    // record. The next applyFilter() decides on it.
    if (filtered_) visible_.push_back(row);
    position_ = count() - 1;
}

void RecordsetData::updateRow(const QString& table) {
    const int64_t row = currentRow();
    const WriteShape& shape = writeShape(table);
    StatementCache::Run change = statements_.run(session->db(), shape.sql);
    for (size_t k = 0; k < shape.written.size(); ++k)
        bindCell(change.get(), int(k + 1), buffer_[size_t(shape.written[k])]);
    // The criteria are bound from rows_, not from the buffer. When a key is edited from 5 to 6,
    // the set clause gets 6 and the search still looks for 5.
    for (size_t k = 0; k < shape.criteria.size(); ++k)
        bindCell(change.get(), int(shape.written.size() + k + 1),
                 rows_.cell(row, shape.criteria[k]));
    // The changed columns belong to the table, so an update has a returning clause, and no row
    // coming back means that none was found.
    if (!change.step())
        throw ProviderError(err::RowChanged,
                            QStringLiteral("Row cannot be located for updating. Some values may "
                                           "have been changed since it was last read."),
                            SQLITE_NOTFOUND);
    takeReturned(change.get(), shape.own, row);
}

// The clause that gives back the columns that come from the table, as the row holds them
// once written; `own` takes their indexes. Nothing when the recordset shows none of them.
QString RecordsetData::returningOwnColumns(const QString& table, std::vector<int>& own) const {
    QStringList names;
    for (int i = 0; i < columnCount(); ++i) {
        if (columns_[size_t(i)].table.compare(table, Qt::CaseInsensitive) != 0) continue;
        own.push_back(i);
        names << quoted(columns_[size_t(i)].origin);
    }
    return names.isEmpty() ? QString()
                           : QStringLiteral(" returning ") + names.join(QLatin1Char(','));
}

// Result column k belongs to own[k], because returningOwnColumns() adds the index and the name
// together. With own holding 0 and 2, result column 1 goes to column 2 of the row.
void RecordsetData::takeReturned(sqlite3_stmt* statement, const std::vector<int>& own,
                                 int64_t row) {
    for (size_t k = 0; k < own.size(); ++k)
        rows_.setFrom(row, own[k], statement, int(k));
}

void RecordsetData::setFilter(const QString& text) {
    requireOpen();
    finishPendingEdit();
    if (text.trimmed().isEmpty()) {
        filter_.reset();
    } else {
        // The new filter is parsed before it replaces the old one, so a text that raises leaves
        // the earlier filter and its rows in force.
        filter_ = std::make_unique<RowFilter>(
            text, [this](const QString& name) { return columnOf(name); });
    }
    filterText_ = filter_ ? text : QString();
    applyFilter();
}

void RecordsetData::applyFilter() {
    filtered_ = filter_ != nullptr;
    visible_.clear();
    if (filtered_) {
        // visible_ has to cover the whole result, since holds() reads nothing further while a
        // filter is on.
        readRest();
        for (int64_t r = 0; r < rows_.rows(); ++r) {
            // Cells are tested as presentValue() gives them for the column's type, not in stored
            // form. If rows 1 and 3 of four match, visible_ holds 1 and 3, and position 0 is row
            // 1.
            if (filter_->matches([&](int c) {
                    return presentValue(rows_.cell(r, c), columns_[size_t(c)].type);
                }))
                visible_.push_back(r);
        }
    }
    position_ = holds(0) ? 0 : -1;
}

}  // namespace ado::detail
