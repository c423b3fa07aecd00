#pragma once
// A library's COM server: its type library, its classes and its registration entry points
// (register, unregister, get class object). Each library keeps one module, reached through
// a function so that classes can add themselves from any file during static start-up.

#include <QList>
#include <QString>

#include "com/registry.h"

namespace com {

constexpr int32_t S_OK = 0;
constexpr int32_t CLASS_E_CLASSNOTAVAILABLE = int32_t(0x80040111);

class ServerModule {
  public:
    ServerModule(QString name, Guid typeLibrary)
        : name_(std::move(name)), typeLibrary_(typeLibrary) {}

    const QString& name() const { return name_; }
    const Guid& typeLibrary() const { return typeLibrary_; }
    const QList<ClassInfo>& classes() const { return classes_; }

    void addClass(const ClassInfo& info) { classes_.append(info); }

    // Puts every class of the library into the class registry; S_OK.
    int32_t registerServer() const;
    // Takes them out again; S_OK.
    int32_t unregisterServer() const;
    // The factory of one of the library's classes, or CLASS_E_CLASSNOTAVAILABLE.
    int32_t getClassObject(const Guid& clsid, Factory* factory) const;

  private:
    QString name_;
    Guid typeLibrary_;
    QList<ClassInfo> classes_;
};

// Adds a class to a module when the library is loaded:
//   static const com::ClassEntry entry(controlsModule(), {clsid, "Lib.Class", iid, {}, factory});
struct ClassEntry {
    ClassEntry(ServerModule& module, const ClassInfo& info) { module.addClass(info); }
};

// A library's registration entry points over the function that reaches its module: put every
// class of the library into the class registry, take them out again, and hand out one class's
// factory.
template <ServerModule& (*module)()>
struct RegistrationEntryPoints {
    static int32_t DllRegisterServer() { return module().registerServer(); }
    static int32_t DllUnregisterServer() { return module().unregisterServer(); }
    static int32_t DllGetClassObject(const Guid& clsid, Factory* factory) {
        return module().getClassObject(clsid, factory);
    }
};

}  // namespace com
