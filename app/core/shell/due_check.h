#pragma once
// The due check the main window runs once after it loads: every frequency rule whose next
// due date lies before today gets a new one from the next-due engine, counted from now;
// then the due-maintenance list opens when a next due date lies within seven days, and the
// life-span list when an activity has used more than its allowed share.

#include <QString>
#include <functional>

namespace shell {

// Opens the named window modally; it returns when the window has closed.
using ShowModal = std::function<void(const QString& window)>;

// Database failures show the data layer's dialogues; any failure ends the check there,
// without a message of its own. Pending events run after each rule.
void CheckMaintainanceDue(const ShowModal& showModal);

}  // namespace shell
