/*
 * Decides when a window has finished drawing by polling its last paint time until it stays still,
 * and runs this process's events in short turns.
 */
#include "screen/last_paint.h"

#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

#include "probe/paint_clock.h"

namespace screen {
namespace {

// Longer than any pause between the paints of one action, shorter than a caret's blink.
constexpr qint64 kSettleNs = 450'000'000;
constexpr qint64 kTimeOutNs = 60'000'000'000;
constexpr int kMomentMs = 15;

}  // namespace

qint64 waitForLastPaint(const std::function<qint64()>& lastPaint,
                        const std::function<void()>& pause, qint64 since, const QString& what) {
    const qint64 begun = probe::monotonicNs();
    qint64 last = 0;
    for (;;) {
        pause();
        // Read before the paint time, so a paint landing between the two gives a negative
        // difference and cannot count as settled.
        const qint64 now = probe::monotonicNs();
        const qint64 painted = lastPaint();
        if (painted > since) last = std::max(last, painted);
        if (last > 0 && now - last >= kSettleNs) return last;
        // Also ends the wait for a window that never stops painting.
        if (now - begun > kTimeOutNs)
            throw std::runtime_error(("no paint of " + what + " settled").toStdString());
    }
}

void runEventsForAMoment() {
    QEventLoop loop;
    QTimer::singleShot(kMomentMs, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace screen
