#include "explorerbar/element_input.h"

#include "activex/picture_box.h"

namespace explorerbar {

ElementInput::ElementInput(ax::Element* element) : QObject(element), element_(element) {
    new ax::InputTranslator(element, this, false);
}

// Picture boxes measure in their own scale; the bar's boxes are in pixels.
QPointF ElementInput::toScale(QPointF pixels) const {
    if (const auto* box = qobject_cast<const ax::PictureBox*>(element_))
        return box->surface().fromPixels(pixels - box->contentsRect().topLeft());
    return pixels;
}

}  // namespace explorerbar
