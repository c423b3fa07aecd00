#include "classlib/library.h"

namespace kestrova {

com::ServerModule& serverModule() {
    static com::ServerModule module(
        QStringLiteral("Kestrova"),
        com::Guid::parse(QStringLiteral("{3445EDD9-D743-423D-859C-4E77B0FFBBB5}")));
    return module;
}

int32_t DllRegisterServer() {
    return serverModule().registerServer();
}

int32_t DllUnregisterServer() {
    return serverModule().unregisterServer();
}

int32_t DllGetClassObject(const com::Guid& clsid, com::Factory* factory) {
    return serverModule().getClassObject(clsid, factory);
}

}  // namespace kestrova
