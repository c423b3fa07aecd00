#pragma once
// The rows of a recordset, kept compact: one 16-byte slot per value, texts (UTF-8) and
// binary values copied into a byte store. Both grow in fixed blocks that never move, so
// reading a large result costs few allocations and no copying as it grows. Values go in
// and out in their stored form (null, qlonglong, double, QString or QByteArray).

#include <sqlite3.h>

#include <QByteArrayView>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ado/block_pool.h"

namespace ado::detail {

class RowStore {
  public:
    void reset(int columns);
    int64_t rows() const { return rows_; }

    // Appends the statement's current row.
    void appendFrom(sqlite3_stmt* statement);
    void appendRow(const std::vector<QVariant>& cells);
    // Replaces one value with the statement's column.
    void setFrom(int64_t row, int column, sqlite3_stmt* statement, int statementColumn);
    void set(int64_t row, int column, const QVariant& cell);

    QVariant cell(int64_t row, int column) const;
    std::vector<QVariant> row(int64_t row) const;
    int storageClass(int64_t row, int column) const { return slot(row, column).kind; }
    bool isNull(int64_t row, int column) const { return storageClass(row, column) == SQLITE_NULL; }
    // The number of an integer value.
    int64_t integer(int64_t row, int column) const { return slot(row, column).integer; }
    // The number of a floating-point value.
    double real(int64_t row, int column) const { return slot(row, column).real; }
    // The UTF-8 bytes of a text value.
    QByteArrayView text(int64_t row, int column) const {
        const Slot& s = slot(row, column);
        return QByteArrayView(s.data, qsizetype(s.size));
    }

  private:
    struct Slot {
        union {
            int64_t integer;
            double real;
            const char* data;  // a text's or binary value's bytes, in a block of bytes_
        };
        uint32_t size = 0;
        uint8_t kind = SQLITE_NULL;
        Slot() : integer(0) {}
    };
    static_assert(sizeof(Slot) == 16);
    static constexpr size_t kSlotsPerBlock = kBlockSize / sizeof(Slot);

    const Slot& slot(int64_t row, int column) const {
        return slotAt(size_t(row * columns_ + column));
    }
    Slot& slot(int64_t row, int column) { return slotAt(size_t(row * columns_ + column)); }
    const Slot& slotAt(size_t i) const {
        return reinterpret_cast<const Slot*>(slots_[i / kSlotsPerBlock].get())[i % kSlotsPerBlock];
    }
    Slot& slotAt(size_t i) {
        return reinterpret_cast<Slot*>(slots_[i / kSlotsPerBlock].get())[i % kSlotsPerBlock];
    }
    // The helpers of reading rows are defined here so that the loop over a result inlines
    // them (a library's own exported functions are called through its symbol table).
    void push(const Slot& s) {
        if (count_ == slots_.size() * kSlotsPerBlock) slots_.push_back(takeBlock());
        new (&slotAt(count_++)) Slot(s);
    }
    Slot fromValue(sqlite3_value* value) {
        Slot s;
        switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER:
                s.kind = SQLITE_INTEGER;
                s.integer = sqlite3_value_int64(value);
                return s;
            case SQLITE_FLOAT:
                s.kind = SQLITE_FLOAT;
                s.real = sqlite3_value_double(value);
                return s;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
                return keepBytes(SQLITE_TEXT, text, size_t(sqlite3_value_bytes(value)));
            }
            case SQLITE_BLOB: {
                const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
                return keepBytes(SQLITE_BLOB, data, size_t(sqlite3_value_bytes(value)));
            }
            default:
                return s;
        }
    }
    Slot fromCell(const QVariant& cell);
    Slot keepBytes(uint8_t kind, const char* data, size_t size) {
        Slot s;
        s.kind = kind;
        s.size = uint32_t(size);
        char* target = nullptr;
        if (size <= freeSize_) {
            target = free_;
            free_ += size;
            freeSize_ -= size;
        } else {
            target = placeFor(size);
        }
        if (size) std::memcpy(target, data, size);
        s.data = target;
        return s;
    }
    // Memory for bytes that do not fit the rest of the current block.
    char* placeFor(size_t size);

    int columns_ = 0;
    int64_t rows_ = 0;
    size_t count_ = 0;  // slots in use
    std::vector<Block> slots_;
    std::vector<Block> bytes_;
    std::vector<std::unique_ptr<char[]>> largeBytes_;  // values too large for a block
    char* free_ = nullptr;                             // the unused end of the last block of bytes
    size_t freeSize_ = 0;
};

}  // namespace ado::detail
