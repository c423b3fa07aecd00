/*
 * Hands the whole registration over to the look-up windows' own function.
 */
#include "core/register_windows.h"

#include "core/lookup/lookup.h"

namespace core {

void registerWindows() {
    registerLookupWindows();
}

}  // namespace core
