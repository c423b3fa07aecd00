#pragma once
// The due-list windows in the window registry: frmMaintainanceDue, frmCheckDetail,
// frmLifeSpan.

namespace due {

void registerWindows();

}  // namespace due
