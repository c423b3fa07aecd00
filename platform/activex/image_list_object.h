#pragma once
// The image-list control object a window creates, fills with pictures and hands to the
// controls that draw from it (a grid's ImageList). Reached late-bound like any object:
//   ImageWidth, ImageHeight (read-only once the list holds images: 35611), MaskColor,
//   UseMaskColor, ListImages (the collection; ListImages(index or key) is its item);
//   ListImages: Count, Item(index or key), Add([Index], [Key], Picture), Remove(index or
//   key), Clear;
//   ListImage: Index, Key, Picture, Tag, Draw(hDC, x, y, [style]) at pixel (x, y).
// Indexes are 1-based and keys compare without regard to case; a bad index raises 35600, an
// unknown key 35601, a key in use 35602. The images are shared with the controls that took
// them, so they stay drawable for as long as a control refers to them. The list draws every
// image at its one size; Picture answers the picture as it was added, so a large picture kept
// in the list loses no detail when shown elsewhere.

#include <QObject>
#include <memory>
#include <vector>

#include "com/dispatch.h"
#include "gdi/image_list.h"

namespace ax {

class ListImagesObject;

class ListImageObject final : public QObject, public com::Dispatch {
    Q_OBJECT

  public:
    ListImageObject(ListImagesObject& owner, gdi::Picture picture);

    int Index() const;
    const gdi::ImageList::ListImage& image() const;
    const gdi::Picture& Picture() const { return picture_; }
    QString Tag;

    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args) override;

  private:
    ListImagesObject& owner_;
    gdi::Picture picture_;
};

class ListImagesObject final : public QObject, public com::Dispatch {
    Q_OBJECT

  public:
    explicit ListImagesObject(std::shared_ptr<gdi::ImageList> list, QObject* parent);

    int Count() const { return list_->Count(); }
    // The image by 1-based index or by key.
    ListImageObject* Item(const QVariant& indexOrKey) const;
    // Appends, or inserts at a 1-based index (Empty appends).
    ListImageObject* Add(const gdi::Picture& picture, const QString& key = {},
                         const QVariant& index = {});
    void Remove(const QVariant& indexOrKey);
    void Clear();

    const gdi::ImageList& list() const { return *list_; }
    int indexOf(const ListImageObject* item) const;

    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args) override;

  private:
    int resolve(const QVariant& indexOrKey) const;

    std::shared_ptr<gdi::ImageList> list_;
    std::vector<ListImageObject*> items_;  // children, one per image in index order
};

class ImageListObject final : public QObject, public com::Dispatch {
    Q_OBJECT

  public:
    explicit ImageListObject(QObject* parent = nullptr);

    ListImagesObject* ListImages() const { return images_; }
    // The images as the controls that draw from them hold them.
    std::shared_ptr<const gdi::ImageList> images() const { return list_; }

    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args) override;

  private:
    std::shared_ptr<gdi::ImageList> list_ = std::make_shared<gdi::ImageList>();
    ListImagesObject* images_;
};

}  // namespace ax
