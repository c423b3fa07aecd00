#pragma once
// How the program starts and ends: the database below the program folder, the splash and
// log-in windows, and the exit question with the shutdown that follows a Yes.

#include <QString>
#include <functional>

namespace shell {

// Names the program and its organisation, under which its settings are kept: on Linux
// ~/.config/Brantisol/Brantisol.conf (the SMS hosts), beside the registry's stand-ins.
void IdentifyApplication();

// The database file below a program folder.
QString DatabasePathBelow(const QString& programFolder);

// The entry procedure: StartProgram below the executable's folder. False when the program
// must stop at once (the user has been told why); otherwise it runs as long as a window is
// open.
bool Main();
// Points the data layer at the database below the folder; a file made by a later version of
// the program, a damaged one, or one that is not the program's database, is refused with one
// message and false. Otherwise opens the
// shared connection (a failure is shown and start-up goes on) and shows the start-up windows.
bool StartProgram(const QString& programFolder);
// The splash modally, then, once it has closed, the log-in window modeless.
void ShowStartupForms();

// The exit question of the main window's close request. Cancel is the close-cancel flag:
// 1 keeps the window open (No), 0 lets it close after every other window has been
// unloaded and the database closed (Yes).
void ExitApplication(int& Cancel);

// Ends the program once the windows are gone (the event loop ends with status 0). Tests
// install their own; an empty one restores the program's.
void EndProgram();
void setProgramEnd(std::function<void()> end);

}  // namespace shell
