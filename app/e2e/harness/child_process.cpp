/*
 * Starts children with fork and exec and collects their exit statuses without blocking.
 * startProcess prepares the argument and environment arrays before the fork. exitStatus reaps a
 * child and keeps its code in a map; waitForExit polls it until a limit passes, and stopProcess
 * uses both to choose between SIGTERM, SIGKILL and doing nothing.
 */
#include "harness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThread>
#include <map>
#include <vector>

#include "harness/load_clock.h"

extern char** environ;

namespace e2e {
namespace {

// Statuses of reaped children: asking again gives the same answer.
std::map<pid_t, int>& ended() {
    static std::map<pid_t, int> statuses;
    return statuses;
}

std::vector<QByteArray> mergedEnvironment(const QStringList& changes) {
    std::vector<QByteArray> merged;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The key keeps its "=", so a change to HOME= leaves an entry such as HOMEPATH= alone.
        const QByteArray key = entry.left(entry.indexOf('=') + 1);
        bool replaced = false;
        for (const QString& c : changes)
            if (c.toLocal8Bit().startsWith(key)) replaced = true;
        if (!replaced) merged.push_back(entry);
    }
    for (const QString& c : changes)
        merged.push_back(c.toLocal8Bit());
    return merged;
}

}  // namespace

pid_t startProcess(const QString& program, const QStringList& arguments,
                   const QStringList& environment, const QString& logPath) {
    std::vector<QByteArray> args{program.toLocal8Bit()};
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers lead into the buffers of args, which must therefore stay unchanged until the
    // exec; the closing null marks the array's end.
    argv.reserve(args.size() + 1);
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> env = mergedEnvironment(environment);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const QByteArray log = logPath.isEmpty() ? QByteArray("/dev/null") : logPath.toLocal8Bit();
    const pid_t pid = fork();
    if (pid != 0) return pid;  // the suite (or -1 when the fork failed)
    // The child: ends with the suite even when the suite is killed, in a process group of its
    // own, its output to the log. Only calls that are safe after fork from here on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setpgid(0, 0);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // startProcess has already returned a pid to the suite, so a failure in the child shows only
    // as exit status 127.
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

std::optional<int> exitStatus(pid_t pid) {
    // The -1 of a failed fork counts as ended, so waitForExit returns at once.
    if (pid <= 0) return -1;
    if (auto it = ended().find(pid); it != ended().end()) return it->second;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
    // A child killed by SIGKILL (9) gives 137. The code is stored because waitpid cannot report a
    // reaped child twice.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ended()[pid] = code;
    return code;
}

std::optional<int> waitForExit(pid_t pid, int ms) {
    const LoadClock limit(ms);
    for (;;) {
        if (auto status = exitStatus(pid)) return status;
        if (limit.passed()) return std::nullopt;
        QThread::msleep(20);
    }
}

void stopProcess(pid_t pid) {
    // Tests whether there is a status, not its value: a child that exited with 0 has ended too.
    if (pid <= 0 || exitStatus(pid)) return;
    kill(pid, SIGTERM);
    if (waitForExit(pid, 1000)) return;
    kill(pid, SIGKILL);
    // Reaps the killed child, which would otherwise stay a zombie.
    waitForExit(pid, 5000);
}

}  // namespace e2e
