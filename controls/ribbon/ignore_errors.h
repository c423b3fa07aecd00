#pragma once
// Runs one step of a routine whose failing steps are skipped: a runtime error the step
// raises is dropped and the routine goes on with its next step.

#include "runtime/error.h"

namespace ribbon {

template <class Step>
void ignoringErrors(Step&& step) {
    try {
        step();
    } catch (const rt::RuntimeError&) {
    }
}

}  // namespace ribbon
