#pragma once
// The regression indicators window in the window registry.

namespace indicators {

void registerWindows();

}  // namespace indicators
