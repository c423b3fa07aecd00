#pragma once
// The core's windows in the window registry (the look-up pop-ups; other core folders add
// theirs in their own registerWindows).

namespace core {

void registerWindows();

}  // namespace core
