#include "ado/page_cache.h"

#include <sqlite3.h>
#include <sys/mman.h>

#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>

namespace ado {
namespace {

constexpr size_t kPageSize = 4096;  // the page size of the program's files
// Address room only: memory is taken as pages are first written, in large pages, and the
// engine's cache limit, not this, bounds what is held. Past it the heap serves.
constexpr size_t kArenaBytes = size_t(1) << 30;
constexpr size_t kLargePage = size_t(2) << 20;

// Every page the engine caches, in one stretch of large pages. A pool handed to the engine as
// its page cache would cap the cache at the pool's size (the engine recycles pages once the
// pool runs low, whatever the connection's cache size), and laying it out touches all of it.
class PageArena {
  public:
    bool open(size_t slot) {
        void* mapped = mmap(nullptr, kArenaBytes + kLargePage, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED) return false;
        void* start = mapped;
        size_t room = kArenaBytes + kLargePage;
        std::align(kLargePage, kArenaBytes, start, room);
        if (madvise(start, kArenaBytes, MADV_HUGEPAGE) != 0) {
            munmap(mapped, kArenaBytes + kLargePage);
            return false;
        }
        slot_ = slot;
        start_ = next_ = static_cast<char*>(start);
        end_ = start_ + kArenaBytes;
        return true;
    }
    // A page's allocation, with the engine's header beside it.
    bool fits(int64_t bytes) const {
        return slot_ != 0 && bytes >= int64_t(kPageSize) && bytes <= int64_t(slot_);
    }
    bool holds(const void* p) const { return p >= start_ && p < end_; }
    size_t slot() const { return slot_; }

    void* take() {
        const std::lock_guard lock(mutex_);
        if (free_) {
            Free* slot = free_;
            free_ = slot->next;
            return slot;
        }
        if (size_t(end_ - next_) < slot_) return nullptr;
        void* slot = next_;
        next_ += slot_;
        return slot;
    }
    void give(void* p) {
        const std::lock_guard lock(mutex_);
        free_ = new (p) Free{free_};
    }

  private:
    struct Free {
        Free* next;
    };
    size_t slot_ = 0;
    char* start_ = nullptr;
    char* end_ = nullptr;
    char* next_ = nullptr;
    Free* free_ = nullptr;
    std::mutex mutex_;
};

PageArena arena;
sqlite3_mem_methods heap;  // the engine's own allocator, for all but pages

void* allocate(int bytes) {
    if (arena.fits(bytes))
        if (void* p = arena.take()) return p;
    return heap.xMalloc(bytes);
}

void release(void* p) {
    if (arena.holds(p))
        arena.give(p);
    else
        heap.xFree(p);
}

int sizeOf(void* p) {
    return arena.holds(p) ? int(arena.slot()) : heap.xSize(p);
}

void* resize(void* p, int bytes) {
    if (!arena.holds(p)) return heap.xRealloc(p, bytes);
    if (arena.fits(bytes)) return p;
    void* moved = allocate(bytes);
    if (!moved) return nullptr;
    std::memcpy(moved, p, std::min(arena.slot(), size_t(bytes)));
    arena.give(p);
    return moved;
}

int roundUp(int bytes) {
    return arena.fits(bytes) ? int(arena.slot()) : heap.xRoundup(bytes);
}

int start(void* data) {
    return heap.xInit(data);
}

void stop(void* data) {
    heap.xShutdown(data);
}

}  // namespace

bool SystemOffersLargePages() {
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!mode.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = mode.readAll();
    return text.contains("[always]") || text.contains("[madvise]");
}

void ReservePageCache() {
    static bool reserved = false;
    // In small pages the heap serves pages as well.
    if (reserved || !SystemOffersLargePages()) return;
    reserved = true;
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &heap) != SQLITE_OK)
        return;
    if (!arena.open((kPageSize + size_t(header) + 7) & ~size_t(7))) return;
    static const sqlite3_mem_methods methods = {allocate, release, resize, sizeOf,
                                                roundUp,  start,   stop,   nullptr};
    // Refused once the engine has started, by a connection opened before: the heap serves.
    sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
}

}  // namespace ado
