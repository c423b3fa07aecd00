#pragma once
// The image element: shows a picture, at its own size or stretched to the element's box.

#include "activex/element.h"

namespace ax {

class Image final : public Element {
    Q_OBJECT

  public:
    Image(QWidget* container, const QString& name);

    const gdi::Picture& Picture() const { return picture_; }
    // Without Stretch the element takes the picture's size.
    void setPicture(const gdi::Picture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    Image* clone() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void fitToPicture();

    gdi::Picture picture_;
    bool stretch_ = false;
};

}  // namespace ax
