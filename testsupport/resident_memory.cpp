/*
 * Reads the second field of /proc/self/statm, counted in pages; an unreadable file gives 0.
 */
#include "testsupport/resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace testsupport {

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

}  // namespace testsupport
