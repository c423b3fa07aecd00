#include "ado/page_cache.h"

#include <sqlite3.h>
#include <sys/mman.h>

#include <QFile>
#include <cstddef>
#include <memory>

namespace ado {
namespace {

constexpr size_t kPageSize = 4096;  // the page size of the program's files
// Enough for the lists a session opens first (the due lists read ≈ 8 MB); the engine lays
// out every slot when it starts, so the whole of it is touched then.
constexpr size_t kReservedBytes = size_t(16) << 20;
constexpr size_t kLargePage = size_t(2) << 20;

}  // namespace

bool SystemOffersLargePages() {
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!mode.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = mode.readAll();
    return text.contains("[always]") || text.contains("[madvise]");
}

void ReservePageCache() {
    static bool reserved = false;
    // In small pages, reserving would fault every slot in one by one at start, for nothing.
    if (reserved || !SystemOffersLargePages()) return;
    reserved = true;
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK) return;
    const size_t slot = (kPageSize + size_t(header) + 7) & ~size_t(7);
    const size_t slotCount = kReservedBytes / kPageSize;
    const size_t bytes = slot * slotCount;
    const size_t mappedBytes = bytes + kLargePage;  // room to start on a large page's edge
    void* mapped = mmap(nullptr, mappedBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) return;
    void* cache = mapped;
    size_t room = mappedBytes;
    std::align(kLargePage, bytes, cache, room);
    // Refused once the engine has started, by a connection opened before: the heap serves.
    if (madvise(cache, bytes, MADV_HUGEPAGE) != 0 ||
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, cache, int(slot), int(slotCount)) != SQLITE_OK)
        munmap(mapped, mappedBytes);
}

}  // namespace ado
