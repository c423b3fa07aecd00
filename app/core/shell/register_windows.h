#pragma once
// The start-up windows and the main window, by name in the window registry.

namespace shell {

// frmSplash, frmLogin and frmMain.
void registerWindows();

}  // namespace shell
