#pragma once
// The class library's COM server: its classes (each class file adds its own with
// com::ClassEntry) and its registration entry points.

#include "com/server.h"

namespace kestrova {

com::ServerModule& serverModule();

// The registration entry points: put every class of the library into the class registry,
// take them out again, and hand out one class's factory.
int32_t DllRegisterServer();
int32_t DllUnregisterServer();
int32_t DllGetClassObject(const com::Guid& clsid, com::Factory* factory);

}  // namespace kestrova
