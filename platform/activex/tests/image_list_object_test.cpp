// The image-list object filled and read late-bound, as a window does before it hands the
// list to a control.

#include <gtest/gtest.h>

#include <QImage>

#include "activex/errors.h"
#include "activex/image_list_object.h"
#include "activex/value.h"
#include "gdi/color.h"
#include "raises.h"
#include "runtime/error.h"
#include "testsupport/image_probe.h"

namespace ax {
namespace {

using testing::errorOf;

// Wraps a one-colour picture in a variant, the form in which a late-bound call passes it. The side
// matters because the first picture added sets the size for the whole list.
QVariant square(QColor colour, int side = 16) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return QVariant::fromValue(gdi::Picture::fromImage(image));
}

// Answers null when the variant holds no object pointer.
QObject* objectOf(const QVariant& v) {
    return v.value<QObject*>();
}

class ImageListObjectTest : public ::testing::Test {
  protected:
    // The list must stay declared before the images collection, whose initialiser reads a property
    // of it: members are initialised in the order of their declaration.
    ImageListObject list;
    QObject* images = objectOf(com::GetProperty(&list, QStringLiteral("ListImages")));

    // An invalid variant as the index appends the picture, while a number inserts it at that
    // one-based place.
    QObject* add(const QVariant& index, const QString& key, const QVariant& picture) {
        return objectOf(com::Invoke(images, QStringLiteral("Add"), {index, key, picture}));
    }
    // Passes the index straight to the ListImages property, which then answers the item and not
    // the collection. A bad index therefore raises in the Invoke, before the key is read.
    QString keyAt(int index) {
        QObject* item = objectOf(com::Invoke(&list, QStringLiteral("ListImages"), {index}));
        return com::GetProperty(item, QStringLiteral("Key")).toString();
    }
};

// Red and blue are appended, then green goes in at 1, which gives green, red, blue. Looking up
// "BLUE" finds the key "blue" at 3, since keys match in any case.
TEST_F(ImageListObjectTest, ImagesAreAddedInsertedAndRemovedByIndexOrKey) {
    add({}, QStringLiteral("red"), square(Qt::red));
    add({}, QStringLiteral("blue"), square(Qt::blue));
    QObject* green = add(1, QStringLiteral("green"), square(Qt::green));
    EXPECT_EQ(com::GetProperty(images, QStringLiteral("Count")).toInt(), 3);
    EXPECT_EQ(com::GetProperty(green, QStringLiteral("Index")).toInt(), 1);
    const gdi::Picture picture = toPicture(com::GetProperty(green, QStringLiteral("Picture")));
    EXPECT_EQ(picture.image().pixelColor(8, 8), QColor(Qt::green));
    EXPECT_EQ(keyAt(1), "green");
    EXPECT_EQ(keyAt(2), "red");
    QObject* byKey =
        objectOf(com::Invoke(images, QStringLiteral("Item"), {QStringLiteral("BLUE")}));
    EXPECT_EQ(com::GetProperty(byKey, QStringLiteral("Index")).toInt(), 3);

    // Removing red closes the gap. The item object obtained earlier stays usable and answers its
    // new place, 2, so an item's index is not fixed when it is handed out.
    com::Invoke(images, QStringLiteral("Remove"), {QStringLiteral("red")});
    EXPECT_EQ(com::GetProperty(byKey, QStringLiteral("Index")).toInt(), 2);
    EXPECT_EQ(keyAt(2), "blue");
    // The first picture fixed the size of every image.
    EXPECT_EQ(com::GetProperty(&list, QStringLiteral("ImageWidth")).toInt(), 16);
}

// Every action runs against a list that holds just the red image, so a refused call must leave it
// unchanged for the next row.
TEST_F(ImageListObjectTest, RefusalsAreTheListsOwnErrors) {
    add({}, QStringLiteral("red"), square(Qt::red));
    struct Refusal {
        std::function<void()> action;
        int error;
    };
    // "Red" collides with "red" because case is ignored, and both 0 and 2 lie outside a one-based
    // list of one. ImageWidth is refused because an image is already present. Writing a read-only
    // property and reading an unknown one raise different errors.
    const Refusal refusals[] = {
        {[&] { add({}, QStringLiteral("Red"), square(Qt::blue)); }, gdi::imlerr::KeyNotUnique},
        {[&] { add(5, {}, square(Qt::blue)); }, gdi::imlerr::IndexOutOfBounds},
        {[&] { add({}, {}, QVariant()); }, rt::err::InvalidPropertyValue},
        {[&] { keyAt(2); }, gdi::imlerr::IndexOutOfBounds},
        {[&] { keyAt(0); }, gdi::imlerr::IndexOutOfBounds},
        {[&] { com::Invoke(images, QStringLiteral("Item"), {QStringLiteral("none")}); },
         gdi::imlerr::ElementNotFound},
        {[&] { com::SetProperty(&list, QStringLiteral("ImageWidth"), 32); },
         gdi::imlerr::ImageSizeFixed},
        {[&] { com::SetProperty(&list, QStringLiteral("ListImages"), 0); },
         err::PropertyIsReadOnly},
        {[&] { com::GetProperty(&list, QStringLiteral("Images")); },
         rt::err::ObjectDoesNotSupportProperty},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(errorOf(r.action), r.error);
    // The three refused adds left nothing behind.
    EXPECT_EQ(com::GetProperty(images, QStringLiteral("Count")).toInt(), 1);
}

// Each numeric type must be taken as a position and not as a key. The type name in the message
// tells which of the three failed.
TEST_F(ImageListObjectTest, ItemTakesANumberOfAnyNumericType) {
    add({}, {}, square(Qt::red));
    add({}, {}, square(Qt::blue));
    for (const QVariant& number : {QVariant::fromValue(int16_t(2)), QVariant(2), QVariant(2.0)}) {
        QObject* item = objectOf(com::Invoke(images, QStringLiteral("Item"), {number}));
        EXPECT_EQ(com::GetProperty(item, QStringLiteral("Index")).toInt(), 2) << number.typeName();
    }
}

// The 8-pixel square comes first and fixes the list's size, so the 64 by 40 picture is held in two
// forms: as added for the Picture property, and at 8 by 8 in the image list that controls draw
// from.
TEST_F(ImageListObjectTest, APictureIsAnsweredAsAddedAndDrawnAtTheListsSize) {
    add({}, {}, square(Qt::red, 8));
    QImage large(64, 40, QImage::Format_RGB32);
    large.fill(Qt::blue);
    // One odd pixel in the far corner shows that the answer is the picture as added: one scaled
    // down and up again would have the right size but not this exact pixel.
    large.setPixelColor(63, 39, Qt::green);
    QObject* item = add({}, {}, QVariant::fromValue(gdi::Picture::fromImage(large)));
    const QImage answered = toPicture(com::GetProperty(item, QStringLiteral("Picture"))).image();
    EXPECT_EQ(answered.size(), large.size());
    EXPECT_EQ(answered.pixelColor(63, 39), QColor(Qt::green));
    EXPECT_EQ(list.images()->item(2).picture.image().size(), QSize(8, 8));
}

// An 8-pixel image drawn at 10, 20 covers columns 10 to 17 and rows 20 to 27. Pixel 17, 27 is thus
// its last corner, and column 18 must still be white.
TEST_F(ImageListObjectTest, AnImageDrawsIntoADeviceContextAtPixels) {
    add({}, {}, square(Qt::red, 8));
    QImage surface(40, 40, QImage::Format_RGB32);
    surface.fill(Qt::white);
    gdi::DC dc(surface);
    QObject* item = objectOf(com::Invoke(&list, QStringLiteral("ListImages"), {1}));
    // The device context travels as an untyped pointer inside the variant, so it has to outlive
    // the call. A variant without a pointer is refused as an invalid call.
    com::Invoke(item, QStringLiteral("Draw"),
                {QVariant::fromValue(static_cast<void*>(&dc)), 10, 20});
    EXPECT_EQ(testsupport::pixelAt(surface, 10, 20), gdi::RGB(255, 0, 0));
    EXPECT_EQ(testsupport::pixelAt(surface, 17, 27), gdi::RGB(255, 0, 0));
    EXPECT_EQ(testsupport::pixelAt(surface, 18, 20), gdi::RGB(255, 255, 255));
    EXPECT_EQ(errorOf([&] {
                  com::Invoke(item, QStringLiteral("Draw"), {QVariant(), 0, 0});
              }),
              rt::err::InvalidProcedureCall);
}

// The shared pointer taken from the list object keeps the images alive after that object is
// destroyed at the end of the block, so a control need not hold the object itself.
TEST_F(ImageListObjectTest, ControlsKeepTheImagesTheyTook) {
    add({}, {}, square(Qt::red));
    std::shared_ptr<const gdi::ImageList> taken;
    {
        ImageListObject gone;
        com::Invoke(gone.ListImages(), QStringLiteral("Add"),
                    {QVariant(), QVariant(), square(Qt::blue)});
        taken = gone.images();
    }
    EXPECT_EQ(taken->Count(), 1);
}

}  // namespace
}  // namespace ax
