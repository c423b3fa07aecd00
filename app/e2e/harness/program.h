#pragma once
// The real program on a display of the suite: a program folder of its own holding a copy of
// the executable and a fresh database made by the creation tool (the program finds its
// database beside itself), settings in a home folder of its own, and the probe loaded into it.

#include <sys/types.h>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace e2e {

class TestDatabase;

class Program {
  public:
    // `seed` fills the fresh database before the program starts.
    Program(const QString& display, const std::function<void(TestDatabase&)>& seed);
    // A test-only host program of the controls instead, with no database.
    Program(const QString& display, const QString& hostProgram);
    // Stops the program; a sanitizer's report in its log fails the running case (or the run),
    // whatever the program's status told the case.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static QString rootPassword();
    QString databasePath() const;
    QString probeSocket() const;
    // What the program wrote to its standard output and error.
    QString log() const;

    // Nothing while it runs; its exit status once it has ended.
    std::optional<int> exitStatus() const;
    std::optional<int> waitForExit(int ms) const;

  private:
    // Makes the program's folder and starts `executable` in it with the probe.
    void start(const QString& display, const QString& executable);

    QTemporaryDir folder_;
    pid_t pid_ = -1;
};

}  // namespace e2e
