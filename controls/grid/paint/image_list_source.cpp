/*
 * Tries a cast to the known image-list class first and falls back to calls by name on any other
 * object. The copy is filled completely before it is returned, so a run-time error midway gives
 * null, not a partial list.
 */
#include "grid/paint/image_list_source.h"

#include "activex/image_list_object.h"
#include "activex/value.h"
#include "com/dispatch.h"
#include "runtime/error.h"

namespace grid {

std::shared_ptr<const gdi::ImageList> imagesOf(QObject* imageList) {
    if (!imageList) return nullptr;
    if (const auto* own = qobject_cast<const ax::ImageListObject*>(imageList)) return own->images();
    try {
        auto copy = std::make_shared<gdi::ImageList>();
        QObject* images =
            com::GetProperty(imageList, QStringLiteral("ListImages")).value<QObject*>();
        const int count = ax::toLong(com::GetProperty(images, QStringLiteral("Count")));
        // Item numbers start at 1, and fetching them in order keeps picture n the nth one added.
        for (int n = 1; n <= count; ++n) {
            QObject* item =
                com::Invoke(images, QStringLiteral("Item"), {QVariant(n)}).value<QObject*>();
            const gdi::Picture picture =
                ax::toPicture(com::GetProperty(item, QStringLiteral("Picture")));
            QString key;
            // An error on Key costs only the key: the picture is still added, with an empty one.
            try {
                key = ax::toText(com::GetProperty(item, QStringLiteral("Key")));
            } catch (const rt::RuntimeError&) {
            }
            copy->Add(picture, key);
        }
        return copy;
    } catch (const rt::RuntimeError&) {
        return nullptr;
    }
}

}  // namespace grid
