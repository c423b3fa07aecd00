/*
 * Gives a control's constituent widgets their input events and their base for cloning.
 * translateInput creates a Bridge, whose translator turns Qt events into mouse and key calls; the
 * Bridge re-emits these as the element's signals, with positions converted by toScale. Until
 * translateInput is called, events take QWidget's normal path.
 */
#include "activex/element.h"

#include "activex/container.h"
#include "activex/input_events.h"

namespace ax {

class Element::Bridge final : public InputSink {
  public:
    Bridge(Element* element, QWidget* target, bool passThrough)
        : element_(element), translator_(new InputTranslator(target, this, passThrough)) {}
    ~Bridge() override { delete translator_; }

    InputTranslator& translator() { return *translator_; }

    QPointF toScale(QPointF pixels) const override { return element_->toScale(pixels); }
    void MouseDown(int b, int s, float x, float y) override {
        emit element_->MouseDown(b, s, x, y);
    }
    void MouseMove(int b, int s, float x, float y) override {
        emit element_->MouseMove(b, s, x, y);
    }
    void MouseUp(int b, int s, float x, float y) override { emit element_->MouseUp(b, s, x, y); }
    void Click() override { emit element_->Click(); }
    void DblClick() override { emit element_->DblClick(); }
    // The key values go by reference, so a directly connected handler can change what the
    // translator gets back.
    void KeyDown(int& keyCode, int& shift) override { emit element_->KeyDown(keyCode, shift); }
    void KeyUp(int& keyCode, int& shift) override { emit element_->KeyUp(keyCode, shift); }
    void KeyPress(int& keyAscii) override { emit element_->KeyPress(keyAscii); }

  private:
    Element* element_;
    InputTranslator* translator_;
};

Element::Element(QWidget* container, const QString& name) : QWidget(container) {
    setObjectName(name);
}

// Defined here because destroying bridge_ needs the complete Bridge type, which the header only
// declares.
Element::~Element() = default;

QPointF Element::toScale(QPointF pixels) const {
    const QWidget* container = parentWidget();
    const QSize client = clientRect(container).size();
    const Scale& scale = containerScale(container);
    return {scale.xFromPixels(pixels.x(), client), scale.yFromPixels(pixels.y(), client)};
}

void Element::translateInput(QWidget* target, bool passThrough) {
    bridge_ = std::make_unique<Bridge>(this, target, passThrough);
    // The element's own events arrive through event(); a filter on itself would handle them twice.
    if (target != this) target->installEventFilter(&bridge_->translator());
}

bool Element::event(QEvent* event) {
    // The element's children come and go while it is built and taken down; only input needs
    // the bridge.
    if (InputTranslator::isInput(event) && bridge_ && bridge_->translator().handle(this, event))
        return true;
    return QWidget::event(event);
}

// For clone() implementations, which add the properties of their own type.
void Element::copyBaseTo(Element* clone) const {
    clone->setGeometry(geometry());
    clone->setToolTip(toolTip());
    // Enabled() is the element's own setting, so a clone made in a disabled container is not
    // itself disabled for good.
    clone->setEnabled(Enabled());
    clone->pointer_ = pointer_;
    pointer_.apply(clone);
    clone->setTag(Tag());
    clone->setFont(font());
    // An explicit hide keeps the clone hidden even when its container is shown later.
    clone->hide();
}

}  // namespace ax
