/*
 * Turns a control error number into a raised runtime error, pairing it with its standard text
 * before handing both to rt::raise.
 */
#include "activex/errors.h"

#include <QHash>
#include <QString>

#include "runtime/error.h"

namespace ax::err {

void raise(int32_t number) {
    // Built on the first call and kept for later ones. The number 383 finds "Property is
    // read-only"; a number without an entry, such as 380, is still raised, with the
    // default-constructed QString that value() returns.
    static const QHash<int32_t, QString> descriptions = {
        {ElementDoesNotExist, QStringLiteral("Control array element doesn't exist")},
        {ObjectNotAnArray, QStringLiteral("Object not an array")},
        {ObjectAlreadyLoaded, QStringLiteral("Object already loaded")},
        {CannotUnloadFirstElement, QStringLiteral("Can't unload controls created at design time")},
        {PropertyIsReadOnly, QStringLiteral("Property is read-only")},
        {PropertyIsWriteOnly, QStringLiteral("Property is write-only")},
        {FormatDoesNotMatch, QStringLiteral("Specified format doesn't match format of data")},
        {InvalidPicture, QStringLiteral("Invalid picture")},
        {DataObjectFormatsFixed,
         QStringLiteral("DataObject formats list may not be cleared or expanded outside of the "
                        "OLEStartDrag event")},
    };
    rt::raise(number, descriptions.value(number));
}

}  // namespace ax::err
