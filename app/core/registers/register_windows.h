#pragma once
// The reference-record windows in the window registry: frmCategory, frmDepartment,
// frmLocation and frmServices.

namespace registers {

void registerWindows();

}  // namespace registers
