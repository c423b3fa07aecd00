#pragma once
// The images a grid draws from the object its ImageList property holds: those of an
// image-list object (shared, so pictures added later show too), or, from any other object
// that answers ListImages, Count, Item(number) and Picture (and Key) late-bound, a copy
// taken when the object is handed over. Nothing, or an object that does not answer, gives
// no images; nothing is reported.

#include <QObject>
#include <memory>

#include "gdi/image_list.h"

namespace grid {

std::shared_ptr<const gdi::ImageList> imagesOf(QObject* imageList);

}  // namespace grid
