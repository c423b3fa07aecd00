#pragma once
// Time limits on the program and the X server that stretch with the machine's load. A limit is
// what an answer takes at most on a machine with a processor free for it; while more processes
// want to run than there are processors, each gets only its share and an answer comes that
// much later. So a limit counts as longer by the load average over the processors (at least
// 1): a starved machine makes a case slower, never red.

#include <QElapsedTimer>

namespace e2e {

// Processes wanting to run per processor over the last minute; at least 1.
double machineLoad();
// A limit of `ms` on a machine with a processor free, at the load of now.
int stretched(qint64 ms);

class LoadClock {
  public:
    // A limit of `ms` on a machine with a processor free, from now.
    explicit LoadClock(qint64 ms);

    bool passed() const;
    // What is left of the limit at the load of now; 0 once it passed.
    int left() const;

  private:
    QElapsedTimer clock_;
    qint64 ms_;
};

}  // namespace e2e
