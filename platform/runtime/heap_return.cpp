#include "runtime/heap_return.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace rt {
namespace {

// Pieces taken from the heap, largest first: a large free block gives many, then what lies
// between used memory gives the smaller. All stay below the C library's threshold for a block
// of its own mapping, so they come from the heap.
constexpr size_t kPieceSizes[] = {1024 * 1024, 64 * 1024, 16 * 1024, 8 * 1024};

size_t pageSize() {
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}

// The whole pages inside the piece: the heap's own bookkeeping around it stays untouched.
void givePagesBack(void* piece, size_t size) {
    const uintptr_t page = pageSize();
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(piece) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(piece) + size) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace

// The window thread adds to `held` and `batch` only while no batch is under way; the thread
// giving pages back reads `batch` only while one is.
struct HeapReturn::Pieces {
    ~Pieces() {
        for (const auto& [piece, size] : held)
            std::free(piece);
    }
    std::vector<std::pair<void*, size_t>> held;
    std::vector<std::pair<void*, size_t>> batch;
    std::atomic<bool> underWay = false;
    size_t sizeNow = 0;  // which size of piece is taken now, from the largest down
};

HeapReturn::HeapReturn() : pieces_(std::make_shared<Pieces>()) {}

HeapReturn::~HeapReturn() = default;

size_t HeapReturn::Taken() const {
    size_t taken = 0;
    if (!pieces_->underWay.load(std::memory_order_acquire))
        for (const auto& held : pieces_->held)
            taken += held.second;
    return taken;
}

bool HeapReturn::StepFor(std::chrono::nanoseconds slice) {
    Pieces& p = *pieces_;
    if (p.underWay.load(std::memory_order_acquire)) return true;
    p.batch.clear();
    const auto until = std::chrono::steady_clock::now() + slice;
    while (p.sizeNow < std::size(kPieceSizes) && std::chrono::steady_clock::now() < until) {
        const size_t size = kPieceSizes[p.sizeNow];
        // A piece the heap had to grow for, or one from elsewhere, was not free: none of this
        // size is left.
        void* const end = sbrk(0);
        void* const piece = std::malloc(size);
        if (!piece || sbrk(0) != end || static_cast<char*>(piece) + size > end) {
            std::free(piece);
            ++p.sizeNow;
            continue;
        }
        p.held.emplace_back(piece, size);
        p.batch.emplace_back(piece, size);
    }
    if (p.batch.empty()) return p.sizeNow < std::size(kPieceSizes);
    p.underWay.store(true, std::memory_order_release);
    QThreadPool::globalInstance()->start([pieces = pieces_] {
        for (const auto& [piece, size] : pieces->batch)
            givePagesBack(piece, size);
        pieces->underWay.store(false, std::memory_order_release);
    });
    return true;
}

}  // namespace rt
