#pragma once
// Fixed-size memory blocks for recordset rows, kept for reuse when a recordset lets them
// go (up to a limit), so filling one view after another does not fault fresh pages in.

#include <cstddef>
#include <memory>

namespace ado::detail {

constexpr size_t kBlockSize = 64 * 1024;

struct BlockReturn {
    void operator()(char* block) const;
};
using Block = std::unique_ptr<char[], BlockReturn>;

// A block of kBlockSize bytes, contents undefined.
Block takeBlock();

}  // namespace ado::detail
