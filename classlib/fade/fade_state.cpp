/*
 * Gives each thread its own fade state, made on first call.
 */
#include "classlib/fade/fade_state.h"

namespace kestrova {

FadeState& threadFadeState() {
    thread_local FadeState state;
    return state;
}

}  // namespace kestrova
