#include "activex/errors.h"

#include <QHash>
#include <QString>

#include "runtime/error.h"

namespace ax::err {

void raise(int32_t number) {
    static const QHash<int32_t, QString> descriptions = {
        {ElementDoesNotExist, QStringLiteral("Control array element doesn't exist")},
        {ObjectNotAnArray, QStringLiteral("Object not an array")},
        {ObjectAlreadyLoaded, QStringLiteral("Object already loaded")},
        {CannotUnloadFirstElement, QStringLiteral("Can't unload controls created at design time")},
        {PropertyIsReadOnly, QStringLiteral("Property is read-only")},
        {PropertyIsWriteOnly, QStringLiteral("Property is write-only")},
        {InvalidPicture, QStringLiteral("Invalid picture")},
    };
    rt::raise(number, descriptions.value(number));
}

}  // namespace ax::err
