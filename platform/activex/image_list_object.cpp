/*
 * Exposes an image list to late-bound callers as three objects: the list, its collection and the
 * single images. Calls arrive by name in invoke, which runs methods and passes other names to
 * getProperty. The collection keeps one item object per image, in the same order as the shared gdi
 * list, so Add, Remove and Clear must change both together. An item stores no index; it asks the
 * collection for its place.
 */
#include "activex/image_list_object.h"

#include <algorithm>

#include "activex/errors.h"
#include "activex/value.h"
#include "runtime/error.h"

namespace ax {

namespace {

bool is(const QString& name, const char* member) {
    return name.compare(QLatin1String(member), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void unknown() {
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

// Stored as a plain QObject pointer whatever the concrete class, so callers unwrap one type.
QVariant object(QObject* o) {
    return QVariant::fromValue(o);
}

// An argument counts as left out when it is an invalid or a null variant; argument() below gives
// an invalid one past the end of the list.
bool omitted(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QVariant argument(const QVariantList& args, int i) {
    return i < args.size() ? args[i] : QVariant();
}

}  // namespace

// ---- ListImage

ListImageObject::ListImageObject(ListImagesObject& owner, gdi::Picture picture)
    : QObject(&owner), owner_(owner), picture_(std::move(picture)) {}

int ListImageObject::Index() const {
    // Searched for on each call, so inserting or removing other images needs no renumbering here.
    return owner_.indexOf(this);
}

const gdi::ImageList::ListImage& ListImageObject::image() const {
    return owner_.list().item(Index());
}

QVariant ListImageObject::getProperty(const QString& name) const {
    if (is(name, "Index")) return Index();
    if (is(name, "Key")) return image().Key;
    if (is(name, "Picture")) return QVariant::fromValue(picture_);
    if (is(name, "Tag")) return Tag;
    unknown();
}

void ListImageObject::setProperty(const QString& name, const QVariant& value) {
    if (is(name, "Tag")) {
        Tag = toText(value);
        return;
    }
    // Known but fixed names raise 383, which tells them apart from names the object doesn't have.
    if (is(name, "Index") || is(name, "Key") || is(name, "Picture"))
        err::raise(err::PropertyIsReadOnly);
    unknown();
}

QVariant ListImageObject::invoke(const QString& name, const QVariantList& args) {
    if (!is(name, "Draw")) return getProperty(name);
    // The device context travels as a void pointer in the variant; a missing argument yields null
    // and is refused.
    auto* dc = static_cast<gdi::DC*>(argument(args, 0).value<void*>());
    if (!dc) rt::raise(rt::err::InvalidProcedureCall);
    const QVariant style = argument(args, 3);
    owner_.list().Draw(*dc, Index(), toLong(argument(args, 1)), toLong(argument(args, 2)),
                       omitted(style) ? gdi::imlNormal : toLong(style));
    return {};
}

// ---- ListImages

ListImagesObject::ListImagesObject(std::shared_ptr<gdi::ImageList> list, QObject* parent)
    : QObject(parent), list_(std::move(list)) {}

int ListImagesObject::indexOf(const ListImageObject* item) const {
    const auto at = std::find(items_.begin(), items_.end(), item);
    // Gives the 1-based position, or 0 for an item that isn't in the collection.
    return at == items_.end() ? 0 : int(at - items_.begin()) + 1;
}

// The variant's type decides: the string "2" is looked up as a key, the number 2 as an index. Both
// give the 1-based index that the list reports.
int ListImagesObject::resolve(const QVariant& indexOrKey) const {
    if (indexOrKey.typeId() == QMetaType::QString) return list_->item(indexOrKey.toString()).Index;
    return list_->item(toLong(indexOrKey)).Index;
}

ListImageObject* ListImagesObject::Item(const QVariant& indexOrKey) const {
    return items_[size_t(resolve(indexOrKey) - 1)];
}

// Checks the position before touching the list, and adds to the list before creating the item, so
// an error raised by either check leaves the item objects unchanged.
ListImageObject* ListImagesObject::Add(const gdi::Picture& picture, const QString& key,
                                       const QVariant& index) {
    const int at = omitted(index) ? Count() + 1 : toLong(index);
    if (at < 1 || at > Count() + 1)
        rt::raise(gdi::imlerr::IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    const int added = list_->Add(picture, key);  // checks the picture and the key
    if (at != added) {
        // The list only appends: it is filled again in the new order.
        std::vector<gdi::ImageList::ListImage> images;
        for (int i = 1; i <= Count(); ++i)
            images.push_back(list_->item(i));
        // Moves the image just appended to its place and shifts the later ones back by one. Adding
        // D at 2 to A, B, C gives A, B, C, D first and A, D, B, C after the rotation; the list is
        // then refilled from these copies with their keys.
        std::rotate(images.begin() + (at - 1), images.end() - 1, images.end());
        list_->Clear();
        for (const gdi::ImageList::ListImage& image : images)
            list_->Add(image.picture, image.Key);
    }
    auto* item = new ListImageObject(*this, picture);
    // The existing item objects are shifted, not recreated, so their tags and the pointers to them
    // survive an insertion.
    items_.insert(items_.begin() + (at - 1), item);
    return item;
}

void ListImagesObject::Remove(const QVariant& indexOrKey) {
    // Resolved first, because a key can no longer be found once the image has left the list. The
    // item is deleted below, so pointers to it must not be used afterwards.
    const int index = resolve(indexOrKey);
    list_->Remove(index);
    delete items_[size_t(index - 1)];
    items_.erase(items_.begin() + (index - 1));
}

void ListImagesObject::Clear() {
    // Empties the shared list in place rather than replacing it, so holders of images() still
    // refer to the same list.
    list_->Clear();
    for (ListImageObject* item : items_)
        delete item;
    items_.clear();
}

QVariant ListImagesObject::getProperty(const QString& name) const {
    if (is(name, "Count")) return Count();
    unknown();
}

void ListImagesObject::setProperty(const QString& name, const QVariant&) {
    if (is(name, "Count")) err::raise(err::PropertyIsReadOnly);
    unknown();
}

QVariant ListImagesObject::invoke(const QString& name, const QVariantList& args) {
    if (is(name, "Item")) return object(Item(argument(args, 0)));
    if (is(name, "Add")) {
        const QVariant key = argument(args, 1);
        // Late-bound arguments come as index, key, picture, while Add takes picture, key, index.
        return object(Add(toPicture(argument(args, 2)), omitted(key) ? QString() : toText(key),
                          argument(args, 0)));
    }
    if (is(name, "Remove")) {
        Remove(argument(args, 0));
        return {};
    }
    if (is(name, "Clear")) {
        Clear();
        return {};
    }
    return getProperty(name);
}

// ---- ImageList

ImageListObject::ImageListObject(QObject* parent)
    : QObject(parent), images_(new ListImagesObject(list_, this)) {}

QVariant ImageListObject::getProperty(const QString& name) const {
    if (is(name, "ImageWidth")) return list_->ImageWidth();
    if (is(name, "ImageHeight")) return list_->ImageHeight();
    if (is(name, "MaskColor")) return int32_t(list_->MaskColor());
    if (is(name, "UseMaskColor")) return list_->UseMaskColor();
    if (is(name, "ListImages")) return object(images_);
    unknown();
}

void ImageListObject::setProperty(const QString& name, const QVariant& value) {
    if (is(name, "ImageWidth")) {
        // The size is set as a pair, so the dimension that isn't changing is passed back as it is.
        list_->setImageSize(toLong(value), list_->ImageHeight());
    } else if (is(name, "ImageHeight")) {
        list_->setImageSize(list_->ImageWidth(), toLong(value));
    } else if (is(name, "MaskColor")) {
        list_->setMaskColor(gdi::COLORREF(toLong(value)));
    } else if (is(name, "UseMaskColor")) {
        list_->setUseMaskColor(toBoolean(value));
    } else if (is(name, "ListImages")) {
        err::raise(err::PropertyIsReadOnly);
    } else {
        unknown();
    }
}

QVariant ImageListObject::invoke(const QString& name, const QVariantList& args) {
    // ListImages(index or key) reaches the item through the collection's default member.
    if (is(name, "ListImages") && !args.isEmpty()) return object(images_->Item(args[0]));
    // ListImages without arguments ends up here and gives the collection itself.
    return getProperty(name);
}

}  // namespace ax
