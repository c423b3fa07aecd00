#pragma once
// The class library's COM server: its classes (each class file adds its own with
// com::ClassEntry) and its registration entry points.

#include "com/server.h"

namespace kestrova {

com::ServerModule& serverModule();

// The registration entry points.
using EntryPoints = com::RegistrationEntryPoints<serverModule>;
inline constexpr auto DllRegisterServer = &EntryPoints::DllRegisterServer;
inline constexpr auto DllUnregisterServer = &EntryPoints::DllUnregisterServer;
inline constexpr auto DllGetClassObject = &EntryPoints::DllGetClassObject;

}  // namespace kestrova
