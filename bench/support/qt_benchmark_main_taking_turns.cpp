// Entry point of the benchmarks that host widgets and compare pairs whose sides must take
// turns: a headless Qt application, then Google Benchmark with repetitions interleaved.

#include <QApplication>

#include "support/taking_turns.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runTakingTurns(argc, argv);
}
