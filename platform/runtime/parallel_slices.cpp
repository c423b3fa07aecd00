#include "runtime/parallel_slices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <barrier>
#include <exception>
#include <latch>
#include <memory>
#include <vector>

namespace rt {
namespace {

// Beyond four, waking the threads and merging their results costs about what one more saves.
constexpr size_t kMostSlices = 4;

// The threads, made on first use and ended with the application.
QThreadPool* slicePool() {
    static QPointer<QThreadPool> pool;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (!pool) {
        const size_t processors = size_t(std::max(QThread::idealThreadCount(), 1));
        const size_t threads = std::min(processors, kMostSlices) - 1;
        if (threads == 0) return nullptr;
        pool = new QThreadPool(app);
        pool->setMaxThreadCount(int(threads));
        pool->setExpiryTimeout(-1);
    }
    return pool;
}

}  // namespace

void StartSliceThreads() {
    QThreadPool* pool = slicePool();
    if (!pool) return;
    // Every slice waits for the others, so each runs on a thread of its own; each allocates,
    // which gives its thread a heap.
    const size_t slices = size_t(pool->maxThreadCount()) + 1;
    std::barrier all{std::ptrdiff_t(slices)};
    RunSlices(slices, slices, [&all](size_t, size_t, size_t) {
        const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(64);
        static_cast<volatile char*>(block.get())[0] = 0;
        all.arrive_and_wait();
    });
}

size_t SlicesFor(size_t count, size_t least) {
    QThreadPool* pool = slicePool();
    if (!pool || least == 0) return 1;
    const size_t most = size_t(pool->maxThreadCount()) + 1;
    return std::clamp<size_t>(count / least, 1, most);
}

void RunSlices(size_t slices, size_t count,
               const std::function<void(size_t slice, size_t begin, size_t end)>& work) {
    slices = std::max<size_t>(slices, 1);
    QThreadPool* pool = slices > 1 ? slicePool() : nullptr;
    if (!pool) slices = 1;
    const auto bounds = [&](size_t slice) { return count * slice / slices; };
    std::vector<std::exception_ptr> thrown(slices);
    const auto run = [&](size_t slice) {
        try {
            work(slice, bounds(slice), bounds(slice + 1));
        } catch (...) {
            thrown[slice] = std::current_exception();
        }
    };
    std::latch others(std::ptrdiff_t(slices - 1));
    for (size_t slice = 1; slice < slices; ++slice)
        pool->start([&run, &others, slice] {
            run(slice);
            others.count_down();
        });
    run(0);
    others.wait();
    for (const std::exception_ptr& e : thrown)
        if (e) std::rethrow_exception(e);
}

}  // namespace rt
