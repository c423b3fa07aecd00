#pragma once
// The complaint windows in the window registry.

namespace complaints {

void registerWindows();

}  // namespace complaints
