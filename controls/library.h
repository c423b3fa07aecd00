#pragma once
// The control library's COM server: its type library, the classes its controls add to it
// (each control file adds its own with com::ClassEntry), and its registration entry points.

#include <QString>

#include "com/server.h"

namespace controls {

// The library's title, shown by its message boxes that name no title of their own.
QString libraryTitle();

// The library's server module; controls add their classes to it during start-up:
//   static const com::ClassEntry entry(controls::serverModule(), {clsid, progId, ...});
com::ServerModule& serverModule();

// The registration entry points.
using EntryPoints = com::RegistrationEntryPoints<serverModule>;
inline constexpr auto DllRegisterServer = &EntryPoints::DllRegisterServer;
inline constexpr auto DllUnregisterServer = &EntryPoints::DllUnregisterServer;
inline constexpr auto DllGetClassObject = &EntryPoints::DllGetClassObject;

}  // namespace controls
