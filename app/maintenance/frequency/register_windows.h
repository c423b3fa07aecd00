#pragma once
// The frequency-type window in the window registry.

namespace frequency {

void registerWindows();

}  // namespace frequency
