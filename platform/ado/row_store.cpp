#include "ado/row_store.h"

#include <cstring>
#include <new>

namespace ado::detail {

void RowStore::reset(int columns) {
    columns_ = columns;
    rows_ = 0;
    count_ = 0;
    slots_.clear();
    bytes_.clear();
    largeBytes_.clear();
    free_ = nullptr;
    freeSize_ = 0;
}

void RowStore::push(const Slot& s) {
    if (count_ == slots_.size() * kSlotsPerBlock) slots_.push_back(takeBlock());
    new (&slotAt(count_++)) Slot(s);
}

RowStore::Slot RowStore::keepBytes(uint8_t kind, const char* data, size_t size) {
    Slot s;
    s.kind = kind;
    s.size = uint32_t(size);
    char* target = nullptr;
    if (size > kBlockSize / 4) {
        // A large value gets memory of its own.
        largeBytes_.push_back(std::make_unique_for_overwrite<char[]>(size));
        target = largeBytes_.back().get();
    } else {
        if (size > freeSize_) {
            bytes_.push_back(takeBlock());
            free_ = bytes_.back().get();
            freeSize_ = kBlockSize;
        }
        target = free_;
        free_ += size;
        freeSize_ -= size;
    }
    if (size) std::memcpy(target, data, size);
    s.data = target;
    return s;
}

RowStore::Slot RowStore::fromStatement(sqlite3_stmt* statement, int column) {
    Slot s;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            s.kind = SQLITE_INTEGER;
            s.integer = sqlite3_column_int64(statement, column);
            return s;
        case SQLITE_FLOAT:
            s.kind = SQLITE_FLOAT;
            s.real = sqlite3_column_double(statement, column);
            return s;
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return keepBytes(SQLITE_TEXT, text, size_t(sqlite3_column_bytes(statement, column)));
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return keepBytes(SQLITE_BLOB, data, size_t(sqlite3_column_bytes(statement, column)));
        }
        default:
            return s;
    }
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
        default:
            return s;
    }
}

void RowStore::appendFrom(sqlite3_stmt* statement) {
    for (int i = 0; i < columns_; ++i)
        push(fromStatement(statement, i));
    ++rows_;
}

void RowStore::appendRow(const std::vector<QVariant>& cells) {
    for (int i = 0; i < columns_; ++i)
        push(fromCell(cells[size_t(i)]));
    ++rows_;
}

void RowStore::setFrom(int64_t row, int column, sqlite3_stmt* statement, int statementColumn) {
    slot(row, column) = fromStatement(statement, statementColumn);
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
