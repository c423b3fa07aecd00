// Image-list pictures, late-bound.

#include "ribbon/image_list_lookup.h"

#include "activex/value.h"
#include "com/dispatch.h"
#include "runtime/error.h"

namespace ribbon {

namespace {

// A value that holds no object converts to a null pointer, which becomes error 91 here, so a
// broken link stops the chain before the next call is made on it.
QObject* objectOf(const QVariant& value) {
    QObject* object = value.value<QObject*>();
    if (!object) rt::raise(rt::err::ObjectVariableNotSet);
    return object;
}

}  // namespace

gdi::Picture pictureOfImageList(QObject* imageList, int16_t number) {
    if (!imageList) rt::raise(rt::err::ObjectVariableNotSet);
    // Errors raised by the list itself pass through unchanged; callers decide whether a missing
    // picture matters, as AddButton does by catching them.
    QObject* listImages = objectOf(com::GetProperty(imageList, QStringLiteral("ListImages")));
    QObject* item =
        objectOf(com::Invoke(listImages, QStringLiteral("Item"), {QVariant::fromValue(number)}));
    return ax::toPicture(com::GetProperty(item, QStringLiteral("Picture")));
}

}  // namespace ribbon
