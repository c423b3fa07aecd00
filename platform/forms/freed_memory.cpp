#include "forms/freed_memory.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QTimer>

#include "runtime/unhandled_error.h"

namespace forms {
namespace {

// Longer than the pause between closing one window and opening the next.
constexpr int kQuietMs = 1500;
// The highest threshold the C library would come to on its own for a block of its own mapping,
// and a heap top kept free up to the size of a large site's due list.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
constexpr int kKeptTop = 256 * 1024 * 1024;

QTimer* returnTimer() {
    static QTimer* timer = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kQuietMs);
        QObject::connect(timer, &QTimer::timeout, app, rt::handlerForQt([] { malloc_trim(0); }));
        QObject::connect(app, &QObject::destroyed, rt::handlerForQt([] { timer = nullptr; }));
    }
    return timer;
}

}  // namespace

void keepFreedMemoryUntilQuiet() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
}

void returnFreedMemoryWhenQuiet() {
    if (QTimer* timer = returnTimer()) timer->start();
}

void postponeReturningMemory() {
    QTimer* timer = returnTimer();
    if (timer && timer->isActive()) timer->start();
}

}  // namespace forms
