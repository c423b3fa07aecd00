#pragma once
// Mouse and key events of an element whose window the control hooks. The window layer hands a
// hooked window's input to its hooks and passes by the event filters installed before the
// first hook, the element's own input translation among them; this translation, installed
// after the hook, raises the element's events again.

#include <QObject>

#include "activex/element.h"
#include "activex/input_events.h"

namespace explorerbar {

class ElementInput final : public QObject, public ax::InputSink {
  public:
    // Lives as long as the element.
    explicit ElementInput(ax::Element* element);

    QPointF toScale(QPointF pixels) const override;
    void MouseDown(int b, int s, float x, float y) override {
        emit element_->MouseDown(b, s, x, y);
    }
    void MouseMove(int b, int s, float x, float y) override {
        emit element_->MouseMove(b, s, x, y);
    }
    void MouseUp(int b, int s, float x, float y) override { emit element_->MouseUp(b, s, x, y); }
    void Click() override { emit element_->Click(); }
    void DblClick() override { emit element_->DblClick(); }
    void KeyDown(int& keyCode, int& shift) override { emit element_->KeyDown(keyCode, shift); }
    void KeyUp(int& keyCode, int& shift) override { emit element_->KeyUp(keyCode, shift); }
    void KeyPress(int& keyAscii) override { emit element_->KeyPress(keyAscii); }

  private:
    ax::Element* element_;
};

}  // namespace explorerbar
