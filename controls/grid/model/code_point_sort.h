#pragma once
// Texts sorted as the C locale orders them: by the code points of their case-folded text.

#include <cstdint>
#include <vector>

#include "grid/model/grid_types.h"

namespace grid {

// Stably sorts order[lo..hi] (row indices) by the text of column col of each row, smallest
// first or, with greatestFirst, greatest first. The folded texts are kept in one block with
// their first units beside each row, so the sort reads contiguous memory and allocates nothing
// per row: a million rows sort in a fraction of the time per-row collator keys take.
void sortByFoldedCodePoints(std::vector<int32_t>& order, int32_t lo, int32_t hi,
                            const std::vector<GridRow>& rows, int32_t col, bool greatestFirst);

}  // namespace grid
