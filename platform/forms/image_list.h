#pragma once
// The image list a window keeps its pictures in, reached late-bound as its users reach
// it: ListImages, then Item(number from 1 or key), then Picture. A number or key it does
// not hold raises error 35600 ("Index out of bounds"); a key it lacks 35601.

#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

#include "com/dispatch.h"
#include "gdi/picture.h"

namespace forms {

class ListImage final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(QVariant Picture READ PictureValue)

  public:
    ListImage(int index, QString key, gdi::Picture picture, QObject* parent)
        : QObject(parent), index_(index), key_(std::move(key)), picture_(std::move(picture)) {}

    int Index() const { return index_; }
    QString Key() const { return key_; }
    const gdi::Picture& Picture() const { return picture_; }
    QVariant PictureValue() const { return QVariant::fromValue(picture_); }

  private:
    int index_;
    QString key_;
    gdi::Picture picture_;
};

// Its own dispatch, because Item takes a number of any type or a key.
class ListImages final : public QObject, public com::Dispatch {
    Q_OBJECT

  public:
    explicit ListImages(QObject* parent) : QObject(parent) {}

    int Count() const { return int(images_.size()); }
    // Appends a picture; its number is the new count.
    ListImage* Add(const gdi::Picture& picture, const QString& key = {});
    // By number (1 to Count) or by key.
    ListImage* Item(const QVariant& index) const;
    ListImage* item(int number) const;

    // Count, and Item with one argument; other names raise 438.
    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args = {}) override;

  private:
    std::vector<ListImage*> images_;
};

class ImageList final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* ListImages READ listImagesObject)

  public:
    explicit ImageList(QObject* parent = nullptr);

    forms::ListImages& ListImages() { return *images_; }
    const forms::ListImages& ListImages() const { return *images_; }
    QObject* listImagesObject() const { return images_; }

  private:
    forms::ListImages* images_;
};

}  // namespace forms
