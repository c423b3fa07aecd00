#pragma once
// The runtime error number an action raises; 0 when it raises none.

#include <functional>

#include "runtime/error.h"

namespace testsupport {

inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testsupport
