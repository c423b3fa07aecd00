// brantisol-bench-summary: the ratios and figures of a benchmark run, from the JSON results the
// benchmark programs wrote and the table of pairs and goals (its form: ratio_table.h).
//
//   brantisol-bench-summary RATIOS RESULT.json...
//
// Each ratio is the measured wall time over the reference's, both of this run: of their medians
// when repeated, with the spread of the ratios of each repetition's pair beside it. Every line
// with a goal is marked met or MISSED, and the missed goals are named at the end. A side whose
// benchmark failed shows the failure's message in place of a figure. A results file its program
// left cut off gives the runs it holds whole; a repeated benchmark cut off before the median of
// its repetitions is missing. The load of the machine as each program started
// is shown first: the machine may be shared.
//
// Exit status: 0 when every goal was met, 1 when one was missed, 2 when the table or a result
// could not be read whole (a goal that cannot be judged is not met either).

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "ratio_table.h"
#include "run_results.h"
#include "verdicts.h"

using namespace benchsummary;

namespace {

bool readFile(const QString& path, QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    contents = file.readAll();
    return true;
}

void printLoads(const Results& results) {
    std::printf("== Load average (1, 5, 15 min) as each program started\n");
    for (const ProgramRun& run : results.programs)
        std::printf("  %-24s %s\n", qPrintable(run.program),
                    run.load.isEmpty() ? "not reported" : qPrintable(run.load));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: brantisol-bench-summary RATIOS RESULT.json...\n");
        return 2;
    }
    bool unread = false;
    Results results;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QByteArray json;
        const Read read = readFile(path, json)
                              ? readResults(QFileInfo(path).baseName(), json, results)
                              : Read::Nothing;
        if (read == Read::Nothing)
            std::fprintf(stderr, "brantisol-bench-summary: no results in %s\n", argv[i]);
        else if (read == Read::CutOff)
            std::fprintf(stderr,
                         "brantisol-bench-summary: %s is cut off (its program ended while "
                         "writing it); the runs it holds whole are kept\n",
                         argv[i]);
        unread = unread || read != Read::Whole;
    }
    QByteArray text;
    if (!readFile(QString::fromLocal8Bit(argv[1]), text)) {
        std::fprintf(stderr, "brantisol-bench-summary: cannot read %s\n", argv[1]);
        return 2;
    }
    const Table table = parseTable(QString::fromUtf8(text));
    for (const QString& error : table.errors)
        std::fprintf(stderr, "brantisol-bench-summary: %s: %s\n", argv[1], qPrintable(error));

    printLoads(results);
    std::printf(
        "\n== Ratios of this run (measured / reference wall time; spread over "
        "repetitions) and figures against their goals\n");
    QStringList missed;
    int goals = 0;
    for (const Line& line : table.lines) {
        const Verdict verdict = judge(line, results);
        if (line.goal) ++goals;
        if (verdict.missed) missed << line.label;
        std::printf("  %-66s %s\n", qPrintable(line.label), qPrintable(verdict.shown));
    }
    const bool readWhole = table.errors.isEmpty() && !unread;
    std::printf("\n%s\n", qPrintable(closingLine(goals, missed, readWhole)));
    if (!readWhole) return 2;
    return missed.isEmpty() ? 0 : 1;
}
