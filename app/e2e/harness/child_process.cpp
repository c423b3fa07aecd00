#include "harness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <map>
#include <vector>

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
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> env = mergedEnvironment(environment);
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray log = logPath.isEmpty() ? QByteArray("/dev/null") : logPath.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 1, log.constData(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own: a signal to the suite does not reach the program first.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed ? -1 : pid;
}

std::optional<int> exitStatus(pid_t pid) {
    if (pid <= 0) return -1;
    if (auto it = ended().find(pid); it != ended().end()) return it->second;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ended()[pid] = code;
    return code;
}

std::optional<int> waitForExit(pid_t pid, int ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (auto status = exitStatus(pid)) return status;
        if (clock.elapsed() > ms) return std::nullopt;
        QThread::msleep(20);
    }
}

void stopProcess(pid_t pid) {
    if (pid <= 0 || exitStatus(pid)) return;
    kill(pid, SIGTERM);
    if (waitForExit(pid, 1000)) return;
    kill(pid, SIGKILL);
    waitForExit(pid, 5000);
}

}  // namespace e2e
