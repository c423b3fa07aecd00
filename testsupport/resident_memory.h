#pragma once
// How much of the test program's memory the system holds in RAM.

#include <cstddef>

namespace testsupport {

size_t residentBytes();

}  // namespace testsupport
