#pragma once
// The facility register and its log-entry window in the window registry.

namespace facility {

void registerWindows();

}  // namespace facility
