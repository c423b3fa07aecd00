/*
 * Keeps values row after row in one run of slots, so a value is found by arithmetic: with 3
 * columns, row 2, column 1 is slot 7. Text and binary bytes go to a separate store that the slots
 * point into, and cell() builds a QVariant from both. reset() must come first, as it sets the
 * column count for appending and lookup.
 */
#include "ado/row_store.h"

namespace ado::detail {

void RowStore::reset(int columns) {
    columns_ = columns;
    rows_ = 0;
    count_ = 0;
    slots_.clear();
    bytes_.clear();
    largeBytes_.clear();
    // With no room left, the next non-empty value goes to placeFor() and not into a released
    // block.
    free_ = nullptr;
    freeSize_ = 0;
}

char* RowStore::placeFor(size_t size) {
    // A value that starts a new block is at most a quarter block, so less than that is wasted in
    // the old one. A larger value leaves free_ alone, and small ones go on filling the current
    // block.
    if (size > kBlockSize / 4) {
        // A large value gets memory of its own.
        largeBytes_.push_back(std::make_unique_for_overwrite<char[]>(size));
        return largeBytes_.back().get();
    }
    bytes_.push_back(takeBlock());
    char* target = bytes_.back().get();
    free_ = target + size;
    freeSize_ = kBlockSize - size;
    return target;
}

RowStore::Slot RowStore::fromCell(const QVariant& cell) {
    Slot s;
    switch (cell.typeId()) {
        case QMetaType::LongLong:
            s.kind = SQLITE_INTEGER;
            s.integer = cell.toLongLong();
            return s;
        case QMetaType::Double:
            s.kind = SQLITE_FLOAT;
            s.real = cell.toDouble();
            return s;
        case QMetaType::QString: {
            const QByteArray text = cell.toString().toUtf8();
            return keepBytes(SQLITE_TEXT, text.constData(), size_t(text.size()));
        }
        case QMetaType::QByteArray: {
            const QByteArray data = cell.toByteArray();
            return keepBytes(SQLITE_BLOB, data.constData(), size_t(data.size()));
        }
        // Any other type, even a plain int, is stored as Null.
        default:
            return s;
    }
}

void RowStore::appendFrom(sqlite3_stmt* statement) {
    for (int i = 0; i < columns_; ++i)
        push(fromValue(sqlite3_column_value(statement, i)));
    ++rows_;
}

// Needs at least columns_ cells.
void RowStore::appendRow(const std::vector<QVariant>& cells) {
    for (int i = 0; i < columns_; ++i)
        push(fromCell(cells[size_t(i)]));
    ++rows_;
}

// As with set(), replaced bytes stay in the store until reset().
void RowStore::setFrom(int64_t row, int column, sqlite3_stmt* statement, int statementColumn) {
    slot(row, column) = fromValue(sqlite3_column_value(statement, statementColumn));
}

void RowStore::set(int64_t row, int column, const QVariant& cell) {
    slot(row, column) = fromCell(cell);
}

QVariant RowStore::cell(int64_t row, int column) const {
    const Slot& s = slot(row, column);
    switch (s.kind) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(s.integer));
        case SQLITE_FLOAT:
            return QVariant(s.real);
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(s.data, qsizetype(s.size)));
        case SQLITE_BLOB:
            // A copy, so it outlives reset().
            return QVariant(QByteArray(s.data, qsizetype(s.size)));
        default:
            return QVariant();
    }
}

std::vector<QVariant> RowStore::row(int64_t row) const {
    std::vector<QVariant> cells;
    cells.reserve(size_t(columns_));
    for (int i = 0; i < columns_; ++i)
        cells.push_back(cell(row, i));
    return cells;
}

}  // namespace ado::detail
