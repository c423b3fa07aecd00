/*
 * Shows a picture in an element, whose size follows the picture unless stretching is on. Changes
 * to the picture or to stretching refit the element and request a repaint.
 */
#include "activex/image.h"

#include <QPainter>

namespace ax {

Image::Image(QWidget* container, const QString& name) : Element(container, name) {
    translateInput(this, false);
}

void Image::setPicture(const gdi::Picture& picture) {
    picture_ = picture;
    fitToPicture();
    update();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    fitToPicture();
    update();
}

void Image::setKeepProportions(bool keep) {
    keepProportions_ = keep;
    update();
}

void Image::fitToPicture() {
    // Without a picture there is no size to take, so the element keeps the one it has.
    if (!stretch_ && !picture_.isNull()) resize(picture_.pixelWidth(), picture_.pixelHeight());
}

Image* Image::clone() const {
    auto* copy = new Image(parentWidget(), objectName());
    copyBaseTo(copy);
    // Set before setPicture, which would otherwise resize a stretched copy to the picture's own
    // size.
    copy->stretch_ = stretch_;
    copy->keepProportions_ = keepProportions_;
    copy->setPicture(picture_);
    return copy;
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_ && keepProportions_) {
        // A 200 by 50 picture in a 100 by 100 element is drawn 100 by 25, starting at row 37.
        QRect target(QPoint(0, 0), picture_.image().size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.drawImage(target, picture_.image());
    } else if (stretch_) {
        painter.drawImage(rect(), picture_.image());
    } else
        painter.drawImage(0, 0, picture_.image());
}

}  // namespace ax
