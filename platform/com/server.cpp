/*
 * Copies a module's class list into the shared ClassRegistry, takes it out again, or finds a
 * factory in the module's own list, which works whether or not the module is registered.
 */
#include "com/server.h"

namespace com {

int32_t ServerModule::registerServer() const {
    for (const auto& info : classes_)
        ClassRegistry::instance().add(info);
    return S_OK;
}

int32_t ServerModule::unregisterServer() const {
    for (const auto& info : classes_)
        ClassRegistry::instance().remove(info.clsid);
    return S_OK;
}

int32_t ServerModule::getClassObject(const Guid& clsid, Factory* factory) const {
    for (const auto& info : classes_) {
        if (info.clsid == clsid) {
            *factory = info.factory;
            return S_OK;
        }
    }
    // Here *factory has been left as the caller passed it.
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace com
