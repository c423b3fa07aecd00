#pragma once
// The properties that a container adds to every control placed on it, whatever the control
// is: name and index in a control array, tag, position and size in the container's scale,
// visibility, tab stop, enabled state, tool tip, alignment, z-order, the container and the
// window. An Extender is a view over the widget; it holds nothing itself.

#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

namespace ax {

enum AlignConstants : int {
    vbAlignNone = 0,
    vbAlignTop = 1,
    vbAlignBottom = 2,
    vbAlignLeft = 3,
    vbAlignRight = 4
};

class Extender {
  public:
    explicit Extender(QWidget* widget) : widget_(widget) {}
    QWidget* widget() const { return widget_; }

    QString Name() const;
    void setName(const QString& name);
    // Error 343 when the control is not an element of a control array.
    int16_t Index() const;
    bool isArrayElement() const;
    void setIndex(int16_t index);  // control arrays only
    void clearIndex();
    QString Tag() const;
    void setTag(const QString& tag);

    // In the container's scale, relative to its client area.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    // Omitted values (NaN) keep their current value.
    void Move(double left, double top = qQNaN(), double width = qQNaN(), double height = qQNaN());

    bool Visible() const;
    void setVisible(bool visible);
    bool TabStop() const;
    void setTabStop(bool tabStop);
    bool Enabled() const;
    void setEnabled(bool enabled);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    // Docking to an edge of the container: the control then spans that edge and follows
    // the container's size. Error 380 outside 0..4.
    int Align() const;
    void setAlign(int align);

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);

    QWidget* Container() const;
    // Moves the control onto another container, keeping its position in scale units.
    void setContainer(QWidget* container);
    QWidget* Parent() const;  // the window
    int ParentScaleMode() const;

    // Late-bound access to the properties above by name (case ignored); nullopt / false
    // when the name is not an extender property.
    std::optional<QVariant> get(const QString& name) const;
    bool set(const QString& name, const QVariant& value);
    bool has(const QString& name) const;

  private:
    QWidget* widget_;
};

// Lays out the aligned controls of a container again (after its size changed).
void layoutAlignedControls(QWidget* container);

}  // namespace ax
