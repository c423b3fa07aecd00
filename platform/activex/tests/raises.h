#pragma once
// The runtime error number an action raises, 0 when it raises none: the tests' shared helper.

#include "testsupport/runtime_errors.h"

namespace ax::testing {

using testsupport::errorOf;

}  // namespace ax::testing
