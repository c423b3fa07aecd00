/*
 * Turns the load average into a factor for time limits. The factor is read anew at each question,
 * so a running limit grows or shrinks with the load.
 */
#include "harness/load_clock.h"

#include <unistd.h>

#include <QFile>
#include <algorithm>

namespace e2e {

double machineLoad() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return 1.0;
    bool ok = false;
    const double load = file.readLine().split(' ').value(0).toDouble(&ok);
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    if (!ok || processors < 1) return 1.0;
    // A load of 12 on 4 processors gives 3; a load of 2 gives 0.5, raised to 1.
    return std::max(1.0, load / double(processors));
}

int stretched(qint64 ms) {
    return int(double(ms) * machineLoad());
}

LoadClock::LoadClock(qint64 ms) : ms_(ms) {
    clock_.start();
}

bool LoadClock::passed() const {
    return left() == 0;
}

int LoadClock::left() const {
    return int(std::max<qint64>(0, stretched(ms_) - clock_.elapsed()));
}

}  // namespace e2e
