// scripts/run-benchmarks fails the run for what was not measured as asked: a failure asked for
// by hand (BRANTISOL_BENCH_FAIL) that failed nothing is no pass. Run on a copy of the script
// beside a table of one goal and a benchmark program that stands in for the real ones.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Writes its one benchmark as Google Benchmark would, failed when BRANTISOL_BENCH_FAIL names
// its first repetition.
const char* const kStubProgram = R"sh(#!/usr/bin/env bash
for arg; do case $arg in --benchmark_out=*) out=${arg#*=} ;; esac; done
if [ "${BRANTISOL_BENCH_FAIL:-}" = "BM_Stub#1" ]; then
  run='"error_occurred": true, "error_message": "failed by hand (BRANTISOL_BENCH_FAIL)", "real_time": 0'
else
  run='"real_time": 1.0'
fi
cat >"$out" <<EOF
{"context": {"load_avg": [0.1, 0.1, 0.1]}, "benchmarks": [
  {"name": "BM_Stub", "run_name": "BM_Stub", "run_type": "iteration", "repetitions": 1,
   "repetition_index": 0, "time_unit": "ms", $run}]}
EOF
)sh";

// A write that takes fewer bytes than contents holds counts as a failure, just like a file that
// does not open. The execute bit is added to the permissions the file already has, so it stays
// readable and writable.
bool writeFile(const QString& path, const QByteArray& contents, bool executable = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return false;
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

struct ScriptRun {
    // Stays -1 when the script did not finish in time or was killed by a signal, a value no normal
    // exit gives.
    int status = -1;
    QString output;
};

TEST(RunBenchmarks, FailsTheRunWhenAFailureAskedForFailedNothing) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QDir root(tree.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("scripts")) && root.mkpath(QStringLiteral("bench")) &&
                root.mkpath(QStringLiteral("build/bench")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRANTISOL_RUN_BENCHMARKS),
                            root.filePath(QStringLiteral("scripts/run-benchmarks"))));
    ASSERT_TRUE(QFile::link(QStringLiteral(BRANTISOL_BENCH_SUMMARY),
                            root.filePath(QStringLiteral("build/bench/brantisol-bench-summary"))));
    // The stub reports 1.0 ms against this goal of 5 ms, so the goal is met unless the stub is
    // told to fail.
    ASSERT_TRUE(
        writeFile(root.filePath(QStringLiteral("bench/ratios.txt")), "Stub [5 ms]; BM_Stub\n"));
    ASSERT_TRUE(
        writeFile(root.filePath(QStringLiteral("build/bench/bench_stub")), kStubProgram, true));

    const auto run = [&](const QString& failAskedFor) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A value inherited from the caller's shell would fail the case that asks for no failure.
        // For an empty request the variable stays unset rather than set to an empty text.
        environment.remove(QStringLiteral("BRANTISOL_BENCH_FAIL"));
        if (!failAskedFor.isEmpty())
            environment.insert(QStringLiteral("BRANTISOL_BENCH_FAIL"), failAskedFor);
        process.setProcessEnvironment(environment);
        // With both channels merged, a line is found whether the script writes it to standard
        // output or to standard error.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("bash"),
                      {root.filePath(QStringLiteral("scripts/run-benchmarks")),
                       root.filePath(QStringLiteral("build/bench"))});
        ScriptRun result;
        // After 60 seconds, or when bash does not start, the status is still -1; the QProcess
        // destructor then kills what still runs.
        if (!process.waitForFinished(60000)) return result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = QString::fromUtf8(process.readAll());
        return result;
    };

    struct Case {
        const char* failAskedFor;
        bool runFails;
        const char* said;  // a line the run gives
    };
    // The stub fails for "BM_Stub#1" alone. It runs one repetition, so "#2" names one that does
    // not exist, and BM_Nothing names no benchmark: in both cases the goal itself is met at 1.0
    // ms, and the run must fail all the same.
    const Case cases[] = {
        {"", false, "Every goal met (1)."},
        {"BM_Stub#1", true, "failed (BM_Stub): failed by hand (BRANTISOL_BENCH_FAIL)  MISSED"},
        {"BM_Stub#2", true, "BRANTISOL_BENCH_FAIL='BM_Stub#2' failed nothing"},
        {"BM_Nothing#1", true, "BRANTISOL_BENCH_FAIL='BM_Nothing#1' failed nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAskedFor);
        const ScriptRun result = run(QString::fromUtf8(c.failAskedFor));
        // Checked first because -1 is also unlike 0: a script that hung or crashed would otherwise
        // pass as the failure a case expects.
        ASSERT_GE(result.status, 0) << result.output.toStdString();
        EXPECT_EQ(result.status != 0, c.runFails) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(QString::fromUtf8(c.said)))
            << result.output.toStdString();
    }
}

}  // namespace
