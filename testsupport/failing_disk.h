#pragma once
// A disk that fails as a real one does, under the database engine: a file layer that passes
// everything to the system's until a fault is set. It is the engine's default file layer for
// the files opened while it lives (one at a time).
//   Full              every write reports a full disk, as the system's file layer does then.
//   KillBeforeCleanup the process is killed (SIGKILL) just before a commit removes its
//                     rollback journal: the file holds the new pages, the journal the old ones.

namespace testsupport {

class FailingDisk {
  public:
    enum class Fault { None, Full, KillBeforeCleanup };

    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    void setFault(Fault fault);
};

}  // namespace testsupport
