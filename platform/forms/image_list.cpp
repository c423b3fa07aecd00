/*
 * Keeps pictures in the order they were added and finds them by a number from 1 or by key. Calls
 * by name come in through getProperty and invoke, which accept only Count and Item.
 */
#include "forms/image_list.h"

#include "runtime/error.h"

namespace forms {
namespace {

constexpr int32_t kIndexOutOfBounds = 35600;
constexpr int32_t kElementNotFound = 35601;

}  // namespace

ListImage* ListImages::Add(const gdi::Picture& picture, const QString& key) {
    // Count() is read before the push, so the first picture gets number 1. The collection, as
    // QObject parent, owns the image; the vector only points to it.
    images_.push_back(new ListImage(Count() + 1, key, picture, this));
    return images_.back();
}

ListImage* ListImages::item(int number) const {
    if (number < 1 || number > Count())
        rt::raise(kIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return images_[size_t(number - 1)];
}

ListImage* ListImages::Item(const QVariant& index) const {
    // A string is a key even when it reads "2". Another type becomes a number, and what cannot be
    // converted becomes 0 and raises 35600.
    if (index.typeId() != QMetaType::QString) return item(index.toInt());
    // The first match wins, and letter case counts.
    for (ListImage* image : images_)
        if (!image->Key().isEmpty() && image->Key() == index.toString()) return image;
    rt::raise(kElementNotFound, QStringLiteral("Element not found"));
}

QVariant ListImages::getProperty(const QString& name) const {
    if (name.compare(QLatin1String("Count"), Qt::CaseInsensitive) != 0)
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    return Count();
}

void ListImages::setProperty(const QString&, const QVariant&) {
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

QVariant ListImages::invoke(const QString& name, const QVariantList& args) {
    if (name.compare(QLatin1String("Item"), Qt::CaseInsensitive) != 0 || args.size() != 1)
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    return QVariant::fromValue(static_cast<QObject*>(Item(args[0])));
}

ImageList::ImageList(QObject* parent) : QObject(parent), images_(new forms::ListImages(this)) {}

}  // namespace forms
