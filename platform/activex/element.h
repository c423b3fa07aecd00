#pragma once
// A constituent element of a control: a widget that the control itself places on its
// surface (an image, a label, a picture box, a text box, a shape), positioned in the
// control's scale, raising the mouse and key events of the window system in its order, and
// able to be cloned as a new element of a control array.

#include <QWidget>
#include <cmath>
#include <memory>

#include "activex/extender.h"
#include "activex/mouse_pointer.h"
#include "gdi/picture.h"

namespace ax {

class InputTranslator;

class Element : public QWidget {
    Q_OBJECT

  public:
    // The element sits on the container (the control, or a picture box of it).
    Element(QWidget* container, const QString& name);
    ~Element() override;

    Extender extender() { return Extender(this); }
    Extender extender() const { return Extender(const_cast<Element*>(this)); }
    QString Name() const { return objectName(); }
    int16_t Index() const { return extender().Index(); }  // error 343 outside an array

    // Position and size in the container's scale.
    double Left() const { return extender().Left(); }
    double Top() const { return extender().Top(); }
    double Width() const { return extender().Width(); }
    double Height() const { return extender().Height(); }
    void setLeft(double left) { extender().setLeft(left); }
    void setTop(double top) { extender().setTop(top); }
    void setWidth(double width) { extender().setWidth(width); }
    void setHeight(double height) { extender().setHeight(height); }
    void Move(double left, double top = qQNaN(), double width = qQNaN(), double height = qQNaN()) {
        extender().Move(left, top, width, height);
    }
    bool Visible() const { return !isHidden(); }
    // Its own Enabled as set: a disabled container takes its input away without changing it.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void ZOrder(int position = 0) { extender().ZOrder(position); }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }
    QString Tag() const { return extender().Tag(); }
    void setTag(const QString& tag) { extender().setTag(tag); }

    int MousePointer() const { return pointer_.pointer(); }
    void setMousePointer(int pointer) { pointer_.setPointer(this, pointer); }
    const gdi::Picture& MouseIcon() const { return pointer_.icon(); }
    void setMouseIcon(const gdi::Picture& icon) { pointer_.setIcon(this, icon); }

    // A new element like this one on the same container: same properties, hidden.
    virtual Element* clone() const = 0;

  signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);

  protected:
    // Mouse positions: the container's scale from the element's top-left corner, unless
    // the element has a scale of its own.
    virtual QPointF toScale(QPointF pixels) const;
    // Starts translating input; `target` is the widget that receives it (the element, or
    // the editor inside it), `passThrough` whether that widget still handles it.
    void translateInput(QWidget* target, bool passThrough);
    // The element's own mouse and key events are translated here, in its window's own
    // handling, so that hooks on the element see them before and after.
    bool event(QEvent* event) override;
    // The element properties every clone takes (position, size, tool tip, pointer, tag,
    // enabled state, name).
    void copyBaseTo(Element* clone) const;

  private:
    class Bridge;
    std::unique_ptr<Bridge> bridge_;
    MousePointerSetting pointer_;
};

}  // namespace ax
