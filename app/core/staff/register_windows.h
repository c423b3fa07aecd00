#pragma once
// The staff register in the window registry: frmStaff.

namespace staff {

void registerWindows();

}  // namespace staff
