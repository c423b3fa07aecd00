/*
 * Checks what a deck does with its tab pictures when it copies them from an image list shorter
 * than its row of tabs. The fake list is a tree of QObjects, the list owning its collection and
 * the collection its images, and Q_PROPERTY and Q_INVOKABLE let callers reach them by name.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>

#include "tab_host.h"

using namespace tabs;
using tabs::testing::TabHost;

namespace {

// An image list as a late-bound caller sees one: ListImages(i).Picture, 1-based.
class ListImage final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant Picture READ Picture)

  public:
    explicit ListImage(gdi::Picture picture, QObject* parent)
        : QObject(parent), picture_(std::move(picture)) {}
    QVariant Picture() const { return QVariant::fromValue(picture_); }

  private:
    gdi::Picture picture_;
};

class ListImages final : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;
    Q_INVOKABLE QObject* Item(int index) const {
        // Direct children come in the order they were made, so index 1 is the first image; 0 or an
        // index past the count gives null.
        const auto items = findChildren<ListImage*>(Qt::FindDirectChildrenOnly);
        return index >= 1 && index <= items.size() ? items[index - 1] : nullptr;
    }
};

class ImageListObject final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* ListImages READ images)

  public:
    explicit ImageListObject(int count) : images_(new ::ListImages(this)) {
        for (int i = 0; i < count; ++i) {
            // Image i is 8 + i pixels wide, so a width tells which image a tab got.
            QImage image(8 + i, 8, QImage::Format_RGB32);
            image.fill(Qt::blue);
            new ListImage(gdi::Picture::fromImage(image), images_);
        }
    }
    QObject* images() const { return images_; }

  private:
    ::ListImages* images_;
};

}  // namespace

TEST(TabImageListCopy, TwoImagesForThreeTabsLeaveTheLastTabWithoutAPicture) {
    TabHost host;
    TabDeck* d = host.deck();
    // Without a picture there beforehand, tab 2 would pass even if the copy left it alone.
    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    d->setTabPicture(2, gdi::Picture::fromImage(old));
    ImageListObject list(2);
    d->CopyTabImagesFromImageList(&list);
    EXPECT_EQ(d->TabPicture(0).pixelWidth(), 8);
    EXPECT_EQ(d->TabPicture(1).pixelWidth(), 9);
    EXPECT_TRUE(d->TabPicture(2).isNull());
}

#include "image_list_copy_test.moc"
