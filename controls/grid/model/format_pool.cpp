/*
 * Stores the looks that cells share and counts the cells naming each. An entry whose count falls
 * to zero stays where it is, so the indexes held by other cells remain valid, and acquire may hand
 * its slot out again.
 */
#include "grid/model/format_pool.h"

#include "runtime/error.h"

namespace grid {

void FormatPool::reset() {
    entries_.assign(1, CellFormat{});
}

int16_t FormatPool::acquire(int16_t current, const CellFormat& look) {
    // A cell given the look it already has keeps its entry, even past a free slot.
    if (current >= 0 && current < size() && entries_[size_t(current)].sameLook(look))
        return current;
    int32_t chosen = -1;
    bool fresh = false;
    for (int32_t i = 0; i < size(); ++i) {
        const CellFormat& entry = entries_[size_t(i)];
        if (entry.sameLook(look)) {
            chosen = i;
            break;
        }
        if (entry.RefCount == 0) {
            chosen = i;
            fresh = true;
            break;
        }
    }
    if (chosen < 0) {
        const int32_t slot = size();
        // The last of the ten new entries gets index slot + 9, which must fit 16 bits: at size
        // 32751 the pool still grows, at 32761 it raises before resizing.
        if (slot + 9 > 32767) rt::raise(rt::err::Overflow);
        entries_.resize(size_t(slot) + 10);
        chosen = slot;
        fresh = true;
    }
    CellFormat& entry = entries_[size_t(chosen)];
    if (fresh) {
        // The look may carry a count of its own, which must not replace the entry's.
        const int32_t refs = entry.RefCount;
        entry = look;
        entry.RefCount = refs;
    }
    if (chosen != current) {
        ++entry.RefCount;
        release(current);
    }
    return int16_t(chosen);
}

int16_t FormatPool::acquireFor(int32_t cells, const CellFormat& look) {
    // The first call finds the entry; every other one finds that entry first.
    const int16_t index = acquire(-1, look);
    // acquire has counted one cell already, so five cells add four more.
    entries_[size_t(index)].RefCount += cells - 1;
    return index;
}

void FormatPool::release(int16_t index) {
    if (index >= 0 && index < size() && entries_[size_t(index)].RefCount > 0)
        --entries_[size_t(index)].RefCount;
}

const CellFormat& FormatPool::at(int32_t index) const {
    if (index < 0 || index >= size()) rt::raise(rt::err::SubscriptOutOfRange);
    return entries_[size_t(index)];
}

}  // namespace grid
