/*
 * Puts a SQLite file layer over the system's own and makes it the default. The constructor copies
 * the system's layer and replaces its open and delete functions; open then gives each file a
 * method table whose calls go on to the system's file behind it, and write and remove look at the
 * fault first. SQLite calls plain functions, so the fault and both tables are shared by the whole
 * process, which is why one FailingDisk may live at a time.
 */
#include "testsupport/failing_disk.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>

namespace testsupport {
namespace {

using Fault = FailingDisk::Fault;

Fault fault = Fault::None;
sqlite3_vfs* system = nullptr;
sqlite3_vfs layer;
sqlite3_io_methods methods;

// A file of this layer: the system's file follows it in the same block.
struct File {
    // Must stay the first member: SQLite holds a pointer to it, which is cast back to File.
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real();
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Returns before the system's file is touched, so its content stays as it was.
    if (fault == Fault::Full) return SQLITE_FULL;
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}

int close(sqlite3_file* file) {
    return real(file)->pMethods->xClose(real(file));
}

// The other methods of the file pass to the system's file unchanged.
template <auto Member, class... Args>
int forward(sqlite3_file* file, Args... args) {
    return (real(file)->pMethods->*Member)(real(file), args...);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<File*>(file);
    const int rc = system->xOpen(system, name, own->real(), flags, outFlags);
    if (rc != SQLITE_OK || !own->real()->pMethods) {
        // With pMethods null, SQLite does not call xClose for this file.
        file->pMethods = nullptr;
        return rc;
    }
    const sqlite3_io_methods* theirs = own->real()->pMethods;
    // One table serves every open file and is refilled at each open; the calls find the system's
    // methods through the file they are given.
    methods = *theirs;
    methods.xClose = close;
    methods.xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
    methods.xWrite = write;
    methods.xTruncate = forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
    methods.xSync = forward<&sqlite3_io_methods::xSync, int>;
    methods.xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
    methods.xLock = forward<&sqlite3_io_methods::xLock, int>;
    methods.xUnlock = forward<&sqlite3_io_methods::xUnlock, int>;
    methods.xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>;
    methods.xFileControl = forward<&sqlite3_io_methods::xFileControl, int, void*>;
    methods.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    };
    // Shared memory and memory mapping are for write-ahead logs; the program does not use them.
    methods.iVersion = 1;
    file->pMethods = &methods;
    return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int syncDirectory) {
    const size_t length = std::strlen(name);
    // For "a.db-journal", 12 characters long, the comparison starts at index 4. SIGKILL cannot be
    // caught, so the deletion below is not reached.
    if (fault == Fault::KillBeforeCleanup && length > 8 &&
        std::strcmp(name + length - 8, "-journal") == 0)
        std::raise(SIGKILL);
    return system->xDelete(system, name, syncDirectory);
}

}  // namespace

FailingDisk::FailingDisk() {
    system = sqlite3_vfs_find(nullptr);
    layer = *system;
    layer.iVersion = 1;
    // SQLite allocates this many bytes for a file: File itself, then the system's file that real()
    // finds behind it.
    layer.szOsFile = int(sizeof(File)) + system->szOsFile;
    layer.zName = "failing-disk";
    layer.pNext = nullptr;
    layer.xOpen = open;
    layer.xDelete = remove;
    // The 1 makes this layer the default; the destructor gives that place back to the system's.
    sqlite3_vfs_register(&layer, 1);
}

FailingDisk::~FailingDisk() {
    // The fault is a global that outlives the object, so it is cleared for the next one.
    fault = Fault::None;
    sqlite3_vfs_unregister(&layer);
    sqlite3_vfs_register(system, 1);
}

void FailingDisk::setFault(Fault f) {
    fault = f;
}

}  // namespace testsupport
