#include "forms/freed_memory.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>

#include "runtime/heap_reserve.h"
#include "runtime/heap_return.h"
#include "runtime/unhandled_error.h"

namespace forms {
namespace {

// Longer than the pause between closing one window and opening the next.
constexpr int kQuietMs = 1500;
// The highest threshold the C library would come to on its own for a block of its own mapping,
// and a heap top kept free up to the size of a large site's due list.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
constexpr int kKeptTop = 256 * 1024 * 1024;
// A step of the return: a key or a click coming meanwhile waits no longer than this.
constexpr auto kStep = std::chrono::milliseconds(1);
// Pages touched one by one once the memory is back: the heap places them where it places the
// next window's small allocations, in the smallest free blocks first.
constexpr size_t kKeptPiece = 4096;

// What the window thread's heap holds in use. The C library walks its lists of free blocks for
// it: at ten times the site, up to a millisecond as a window closes and a few as the quiet
// moment ends, once each.
size_t heapInUse() {
    return mallinfo2().uordblks;
}

std::function<bool()>& stepForTest() {
    static std::function<bool()> step;
    return step;
}

// The wait for a quiet moment, then the return a step at a time whenever the window thread
// has no events waiting.
class QuietReturn final : public QObject {
  public:
    explicit QuietReturn(QObject* parent) : QObject(parent) {
        quiet_.setSingleShot(true);
        quiet_.setInterval(kQuietMs);
        quiet_.setTimerType(Qt::PreciseTimer);  // a coarse one may end 5 % early
        connect(&quiet_, &QTimer::timeout, this, rt::handlerForQt([this] { begin(); }));
        steps_.setInterval(0);
        connect(&steps_, &QTimer::timeout, this, rt::handlerForQt([this] { step(); }));
    }

    bool pending() const { return quiet_.isActive() || steps_.isActive(); }
    size_t letGo() const { return letGo_; }
    void windowClosing() { inUseAtClosing_ = std::max(inUseAtClosing_, heapInUse()); }
    void ask() {
        end();
        quiet_.start();
    }
    // Input or a window while a return waits or runs: the program is not quiet. A return
    // under way ends at once, the pieces it held back in the heap for what comes now.
    void postpone() {
        if (!pending()) return;
        end();
        quiet_.start();
    }

  private:
    void begin() {
        // What the windows closed since the last return let go: a return that a key ended
        // and that began again keeps what the first measured.
        if (inUseAtClosing_ > 0) {
            const size_t inUse = heapInUse();
            letGo_ = inUseAtClosing_ > inUse ? inUseAtClosing_ - inUse : 0;
            nextWindow_ = std::max(rt::kNextWindowBytes, letGo_);
            inUseAtClosing_ = 0;
        }
        heap_ = std::make_unique<rt::HeapReturn>();
        steps_.start();
    }
    void step() {
        if (stepForTest()) {
            if (!stepForTest()()) end();
            return;
        }
        if (heap_) {
            if (heap_->StepFor(kStep)) return;
            heap_.reset();
            kept_ = std::make_unique<rt::HeapReserve>(kKeptPiece);
        }
        // What the next window takes is touched again and handed back to the heap: as much as
        // the last closed windows took, the same window opened again among them.
        if (!kept_->TouchFor(nextWindow_, kStep)) end();
    }
    void end() {
        steps_.stop();
        heap_.reset();
        kept_.reset();
    }

    QTimer quiet_;
    QTimer steps_;
    std::unique_ptr<rt::HeapReturn> heap_;
    std::unique_ptr<rt::HeapReserve> kept_;
    size_t inUseAtClosing_ = 0;  // the most, as windows closed since the last return began
    size_t nextWindow_ = rt::kNextWindowBytes;
    size_t letGo_ = 0;  // of the heap in use, by the windows closed before the last return
};

// The user's input: the program is not quiet.
class InputWatch final : public QObject {
  public:
    explicit InputWatch(QuietReturn* quiet) : QObject(quiet), quiet_(quiet) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::Wheel:
                quiet_->postpone();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QuietReturn* quiet_;
};

QuietReturn* quietReturn() {
    static QuietReturn* quiet = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (!quiet) {
        quiet = new QuietReturn(app);
        QObject::connect(app, &QObject::destroyed, rt::handlerForQt([] { quiet = nullptr; }));
        app->installEventFilter(new InputWatch(quiet));
    }
    return quiet;
}

}  // namespace

void keepFreedMemoryUntilQuiet() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
}

void windowClosing() {
    if (QuietReturn* quiet = quietReturn()) quiet->windowClosing();
}

void returnFreedMemoryWhenQuiet() {
    if (QuietReturn* quiet = quietReturn()) quiet->ask();
}

bool returningMemory() {
    QuietReturn* quiet = quietReturn();
    return quiet && quiet->pending();
}

size_t memoryClosedWindowsLetGo() {
    QuietReturn* quiet = quietReturn();
    return quiet ? quiet->letGo() : 0;
}

void postponeReturningMemory() {
    if (QuietReturn* quiet = quietReturn()) quiet->postpone();
}

void setMemoryReturnStepForTest(std::function<bool()> step) {
    stepForTest() = std::move(step);
}

}  // namespace forms
