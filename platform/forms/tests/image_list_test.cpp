/*
 * Fills an image list with plain coloured squares and looks them up again by position or key, once
 * late bound through com::GetProperty and com::Invoke and once by calling Item directly for
 * entries that do not exist.
 */
#include <gtest/gtest.h>

#include "com/dispatch.h"
#include "forms/image_list.h"
#include "runtime/error.h"

namespace forms {
namespace {

gdi::Picture square(QRgb colour) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return gdi::Picture::fromImage(image);
}

TEST(ImageList, PicturesAreReachedLateBoundByNumberOrKey) {
    ImageList list;
    list.ListImages().Add(square(qRgb(255, 0, 0)), QStringLiteral("logo"));
    list.ListImages().Add(square(qRgb(0, 0, 255)));
    QObject* images = com::GetProperty(&list, QStringLiteral("ListImages")).value<QObject*>();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(com::GetProperty(images, QStringLiteral("Count")).toInt(), 2);
    struct Case {
        QVariant index;
        QRgb colour;
    };
    // Positions count from 1 and may come as a 16-bit or a plain int: 2 gives the blue square,
    // while 1 and "logo" both give the red one, added first under that key.
    for (const Case& c :
         {Case{QVariant::fromValue(int16_t(2)), qRgb(0, 0, 255)}, Case{1, qRgb(255, 0, 0)},
          Case{QStringLiteral("logo"), qRgb(255, 0, 0)}}) {
        QObject* item = com::Invoke(images, QStringLiteral("Item"), {c.index}).value<QObject*>();
        ASSERT_NE(item, nullptr) << c.index.toString().toStdString();
        const auto picture =
            com::GetProperty(item, QStringLiteral("Picture")).value<gdi::Picture>();
        EXPECT_EQ(picture.image().pixel(1, 1), c.colour) << c.index.toString().toStdString();
    }
}

TEST(ImageList, NumbersAndKeysItDoesNotHoldRaiseTheListErrors) {
    ImageList list;
    list.ListImages().Add(square(qRgb(1, 2, 3)));
    struct Case {
        QVariant index;
        int32_t error;
    };
    // With one picture held, 0 and 2 lie just either side of the only valid number; an unknown key
    // has an error number of its own.
    for (const Case& c : {Case{0, 35600}, Case{2, 35600}, Case{QStringLiteral("none"), 35601}}) {
        try {
            list.ListImages().Item(c.index);
            // Reached only when Item returns without raising, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << c.index.toString().toStdString();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

}  // namespace
}  // namespace forms
