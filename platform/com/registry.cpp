/*
 * Keeps one process-wide table of classes keyed by class identifier and creates objects from it.
 * CreateObject looks up a braced identifier by hash and treats other text as a ProgID, then calls
 * the factory it finds.
 */
#include "com/registry.h"

#include "runtime/error.h"

namespace com {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const ClassInfo& info) {
    // insert replaces an entry with the same identifier, so registering a library twice still
    // leaves one entry per class.
    classes_.insert(info.clsid, info);
}

void ClassRegistry::remove(const Guid& clsid) {
    classes_.remove(clsid);
}

std::optional<ClassInfo> ClassRegistry::find(const Guid& clsid) const {
    const auto it = classes_.constFind(clsid);
    if (it == classes_.cend()) return std::nullopt;
    return *it;
}

std::optional<ClassInfo> ClassRegistry::findProgId(const QString& progId) const {
    // A linear scan, because the hash is keyed by identifier and not by ProgID.
    for (const auto& info : classes_)
        if (info.progId.compare(progId, Qt::CaseInsensitive) == 0) return info;
    return std::nullopt;
}

QObject* CreateObject(const QString& clsidOrProgId, QWidget* parent) {
    const auto& registry = ClassRegistry::instance();
    const auto info = Guid::isGuid(clsidOrProgId) ? registry.find(Guid::parse(clsidOrProgId))
                                                  : registry.findProgId(clsidOrProgId);
    // An entry with an empty factory fails just like an unknown class.
    if (!info || !info->factory) rt::raise(rt::err::CantCreateObject);
    return info->factory(parent);
}

}  // namespace com
