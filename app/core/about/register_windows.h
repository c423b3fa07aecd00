#pragma once
// The About window in the window registry: frmAbout.

namespace about {

void registerWindows();

}  // namespace about
