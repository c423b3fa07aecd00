/*
 * Sets up a temporary folder and runs one program in it for as long as the object lives. With a
 * seed, the folder first gets a copy of the executable and a new database; a host program skips
 * both. Both ways end in start(), which builds the environment and launches the process. The
 * destructor stops it and searches its log.
 */
#include "harness/program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

#include "harness/child_process.h"
#include "harness/load_clock.h"
#include "harness/test_database.h"

namespace e2e {

QString Program::rootPassword() {
    return QStringLiteral("e2e-root-Password-7");
}

Program::Program(const QString& display, const std::function<void(TestDatabase&)>& seed) {
    if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
    const QDir dir(folder_.path());
    dir.mkpath(QStringLiteral("database"));
    const QString executable = dir.filePath(QStringLiteral("brantisol"));
    if (!QFile::copy(QStringLiteral(BRANTISOL_E2E_PROGRAM), executable))
        throw std::runtime_error("cannot copy the program");

    QProcess create;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BRANTISOL_ROOT_PASSWORD"), rootPassword());
    create.setProcessEnvironment(env);
    create.start(QStringLiteral(BRANTISOL_E2E_CREATE_DATABASE), {databasePath()});
    // The wait also fails when the tool could not be started, so that case throws here too.
    if (!create.waitForFinished(stretched(60000)) || create.exitCode() != 0)
        throw std::runtime_error("the creation tool failed: " +
                                 create.readAllStandardError().toStdString());
    {
        // The block destroys the TestDatabase before start(), so the suite's object is gone when
        // the program opens the file.
        TestDatabase database(databasePath());
        if (seed) seed(database);
    }
    start(display, executable);
}

Program::Program(const QString& display, const QString& hostProgram) {
    if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
    start(display, hostProgram);
}

void Program::start(const QString& display, const QString& executable) {
    const QDir dir(folder_.path());
    for (const char* sub : {"home", "runtime"})
        dir.mkpath(QLatin1String(sub));
    // The runtime folder is for its owner alone, as XDG_RUNTIME_DIR requires.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString home = dir.filePath(QStringLiteral("home"));
    // These entries apply to the child only: the probe library is preloaded into the program and
    // not into the suite. The home and XDG paths all lie in the temporary folder, so settings
    // neither come from the user's own nor outlast the run.
    pid_ = startProcess(
        executable, {},
        {QStringLiteral("DISPLAY=") + display, QStringLiteral("QT_QPA_PLATFORM=xcb"),
         QStringLiteral("LD_PRELOAD=") + QStringLiteral(BRANTISOL_E2E_PROBE_LIBRARY),
         QStringLiteral("BRANTISOL_E2E_PROBE=") + probeSocket(), QStringLiteral("HOME=") + home,
         QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
         QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local"),
         QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/.cache"),
         QStringLiteral("XDG_RUNTIME_DIR=") + dir.filePath(QStringLiteral("runtime")),
         QStringLiteral("QT_ACCESSIBILITY=0")},
        dir.filePath(QStringLiteral("program.log")));
    // Catches a failed fork only. An executable that cannot be run still gives a pid, and its end
    // shows as status 127 through exitStatus().
    if (pid_ <= 0) throw std::runtime_error("cannot start the program");
}

Program::~Program() {
    // The program must end before the log is read, since a leak report is written at exit. The
    // folder with the log is removed only after this body, when folder_ is destroyed.
    stopProcess(pid_);
    // A sanitized program stops at its first report, or reports its leaks as it exits.
    static const QRegularExpression report(QStringLiteral("SUMMARY: \\w+Sanitizer"));
    const QString text = log();
    if (text.contains(report))
        ADD_FAILURE() << "the program's sanitizer report:\n" << text.right(4000).toStdString();
}

QString Program::databasePath() const {
    return QDir(folder_.path()).filePath(QStringLiteral("database/RuviviveVedoridirozu.mdb"));
}

QString Program::probeSocket() const {
    return QDir(folder_.path()).filePath(QStringLiteral("probe.sock"));
}

QString Program::log() const {
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("program.log")));
    // A log that cannot be opened reads as empty text, so the destructor then finds no report.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

std::optional<int> Program::exitStatus() const {
    return e2e::exitStatus(pid_);
}

std::optional<int> Program::waitForExit(int ms) const {
    return e2e::waitForExit(pid_, ms);
}

}  // namespace e2e
