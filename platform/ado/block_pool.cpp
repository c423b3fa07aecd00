/*
 * Recycles row blocks through one process-wide free list under a mutex. BlockReturn, the deleter
 * of Block, puts a block back on the list or frees it when the list is full; takeBlock hands out
 * the most recently returned block first and allocates only when none is kept.
 */
#include "ado/block_pool.h"

#include <mutex>
#include <vector>

namespace ado::detail {
namespace {

constexpr size_t kKeptBlocks = 512;  // 32 MB

struct Pool {
    std::mutex mutex;
    std::vector<char*> free;
    ~Pool() {
        for (char* block : free)
            delete[] block;
    }
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

void BlockReturn::operator()(char* block) const {
    Pool& p = pool();
    {
        const std::lock_guard lock(p.mutex);
        if (p.free.size() < kKeptBlocks) {
            p.free.push_back(block);
            return;
        }
    }
    // Freed after the lock is released, so other threads don't wait for the deallocation.
    delete[] block;
}

Block takeBlock() {
    Pool& p = pool();
    {
        const std::lock_guard lock(p.mutex);
        if (!p.free.empty()) {
            char* block = p.free.back();
            p.free.pop_back();
            return Block(block);
        }
    }
    return Block(new char[kBlockSize]);
}

}  // namespace ado::detail
