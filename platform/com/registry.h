#pragma once
// The class registry: which factory creates the class of a class identifier or ProgID.
// Libraries put their classes here through their registration entry points (server.h);
// the program creates objects by identifier with CreateObject.

#include <QHash>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "com/guid.h"

namespace com {

// Creates one object; a control is a widget made a child of `parent`, a plain class
// ignores it. The caller owns what it gets.
using Factory = std::function<QObject*(QWidget* parent)>;

struct ClassInfo {
    Guid clsid;
    QString progId;  // "Library.Class"
    Guid iid;        // the default dispatch interface
    Guid eventsIid;  // the event interface; null when the class raises no events
    Factory factory;
};

class ClassRegistry {
  public:
    static ClassRegistry& instance();

    void add(const ClassInfo& info);
    void remove(const Guid& clsid);
    std::optional<ClassInfo> find(const Guid& clsid) const;
    std::optional<ClassInfo> findProgId(const QString& progId) const;  // any case

  private:
    QHash<Guid, ClassInfo> classes_;
};

// Creates an object by class identifier ("{...}") or ProgID; error 429 when no library
// registered the class.
QObject* CreateObject(const QString& clsidOrProgId, QWidget* parent = nullptr);

// The same, cast to the expected class; error 13 when the object is of another class.
template <typename T>
T* CreateObjectAs(const QString& clsidOrProgId, QWidget* parent = nullptr);

}  // namespace com

#include "runtime/error.h"

template <typename T>
T* com::CreateObjectAs(const QString& clsidOrProgId, QWidget* parent) {
    QObject* object = CreateObject(clsidOrProgId, parent);
    if (auto* typed = qobject_cast<T*>(object)) return typed;
    delete object;
    rt::raise(rt::err::TypeMismatch);
}
