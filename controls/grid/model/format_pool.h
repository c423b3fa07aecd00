#pragma once
// The shared, reference-counted pool of cell formats. A cell names one entry by a 16-bit
// index; cells with the same colours, font name, hand pointer and image share an entry.

#include <cstdint>
#include <vector>

#include "grid/model/grid_types.h"

namespace grid {

class FormatPool {
  public:
    FormatPool() { reset(); }

    // Back to a single free entry.
    void reset();

    // The entry a cell now naming `current` (-1 for none) moves to when its attributes become
    // `look`: the first entry from 0 that looks the same or is free, else a new one (the pool
    // grows by ten). Reference counts follow the move. Raises error 6 when a new entry would
    // need an index above 32767; nothing changes then.
    int16_t acquire(int16_t current, const CellFormat& look);
    // The entry that many new cells (at least one) take for the look, as that many calls of
    // acquire(-1, look) would give.
    int16_t acquireFor(int32_t cells, const CellFormat& look);
    // A cell that named `index` goes away.
    void release(int16_t index);

    // The entry; error 9 outside the pool (also for -1).
    const CellFormat& at(int32_t index) const;
    int32_t size() const { return int32_t(entries_.size()); }

  private:
    std::vector<CellFormat> entries_;
};

}  // namespace grid
