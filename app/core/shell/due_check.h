#pragma once
// The due check the main window runs once after it loads: every frequency rule whose next
// due date lies before today gets a new one from the next-due engine, counted from now, all
// in one transaction; the user is told once of the rules that could not be rolled forward
// and why. Then the due-maintenance list opens when it has rows to show (a next due date
// from now to seven days on), and the life-span list when an activity has used more than its
// allowed share.

#include <QString>
#include <functional>

namespace shell {

// Opens the named window modally; it returns when the window has closed.
using ShowModal = std::function<void(const QString& window)>;

// A rule the engine cannot roll keeps its date and goes into the one report; it stops no
// other rule. A write the database refuses takes the whole roll back, so the roll is saved
// whole or not at all, even when the program stops in the middle. A failing query has been
// reported by the data layer and ends the check. Windows repaint during the roll, but user
// input waits until it is saved.
void CheckMaintainanceDue(const ShowModal& showModal);

}  // namespace shell
