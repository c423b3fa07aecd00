#pragma once
// The image element: shows a picture, at its own size or stretched to the element's box
// (filling it, or as large as fits with its proportions kept, centred).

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
    // With Stretch: the picture keeps its proportions instead of filling the whole box.
    bool KeepsProportions() const { return keepProportions_; }
    void setKeepProportions(bool keep);

    Image* clone() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void fitToPicture();

    gdi::Picture picture_;
    bool stretch_ = false;
    bool keepProportions_ = false;
};

}  // namespace ax
