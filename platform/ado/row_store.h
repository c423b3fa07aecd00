#pragma once
// The rows of a recordset, kept compact: one 16-byte slot per value, texts (UTF-8) and
// binary values copied into a byte store. Both grow in fixed blocks that never move, so
// reading a large result costs few allocations and no copying as it grows. Values go in
// and out in their stored form (null, qlonglong, double, QString or QByteArray).

#include <sqlite3.h>

#include <QByteArrayView>
#include <QVariant>
#include <cstdint>
#include <memory>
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
    void push(const Slot& s);
    Slot fromStatement(sqlite3_stmt* statement, int column);
    Slot fromCell(const QVariant& cell);
    Slot keepBytes(uint8_t kind, const char* data, size_t size);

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
