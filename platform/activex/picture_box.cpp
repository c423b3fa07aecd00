/*
 * Drawing goes to the surface's image, and a paint event copies that image into the contents
 * rectangle and then draws the border. Widget resizes and contents-rectangle changes both resize
 * the surface to fit. Event handlers for Paint and Resize run inside rt::callFromQt, because Qt is
 * the caller there.
 */
#include "activex/picture_box.h"
#include "runtime/unhandled_error.h"

#include <QEvent>
#include <QPainter>

namespace ax {

PictureBox::PictureBox(QWidget* container, const QString& name)
    : Element(container, name), surface_(this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    border_.apply(this);
    translateInput(this, false);
}

void PictureBox::setBackColor(uint32_t oleColor) {
    surface_.setBackColor(oleColor);
    Cls();
}

void PictureBox::Cls() {
    surface_.Cls();
    if (!picture_.isNull()) {
        surface_.PaintPicture(picture_.image(), surface_.ScaleLeft(), surface_.ScaleTop());
        surface_.setCurrentX(surface_.ScaleLeft());
        surface_.setCurrentY(surface_.ScaleTop());
    }
}

void PictureBox::setPicture(const gdi::Picture& picture) {
    picture_ = picture;
    Cls();
}

PictureBox* PictureBox::clone() const {
    auto* copy = new PictureBox(parentWidget(), objectName());
    copy->border_ = border_;
    copy->border_.apply(copy);
    copyBaseTo(copy);
    copy->setAutoRedraw(AutoRedraw());
    // These setters go straight to the surface; setPicture at the end runs Cls once, after the
    // colour and scale it depends on are in place.
    copy->surface_.setScaleMode(ScaleMode());
    copy->surface_.setForeColor(ForeColor());
    copy->surface_.setFont(Font()->clone());
    copy->surface_.setFillColor(surface_.FillColor());
    copy->surface_.setFillStyle(surface_.FillStyle());
    copy->surface_.setDrawMode(surface_.DrawMode());
    copy->surface_.setDrawWidth(surface_.DrawWidth());
    copy->surface_.setBackColor(BackColor());
    copy->setPicture(picture_);
    return copy;
}

QPointF PictureBox::toScale(QPointF pixels) const {
    // With contents starting at (2, 2), widget point (12, 7) is surface pixel (10, 5).
    return surface_.fromPixels(pixels - contentsRect().topLeft());
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Emitted before the image is copied below, so what the handler draws appears in this same
    // paint.
    if (!surface_.AutoRedraw()) rt::callFromQt([this] { emit Paint(); });
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), surface_.Image());
    border_.draw(painter, rect());
}

void PictureBox::changeEvent(QEvent* event) {
    // The contents rectangle can change without a resize event, when the margins change.
    if (event->type() == QEvent::ContentsRectChange) surface_.resize(contentsRect().size());
    Element::changeEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    surface_.resize(contentsRect().size());
    rt::callFromQt([this] { emit Resize(); });
}

}  // namespace ax
