#pragma once
// The inspection wizard in the window registry.

namespace inspection {

void registerWindows();

}  // namespace inspection
