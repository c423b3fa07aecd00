#pragma once
// A container's ambient properties: what a control placed on it learns of its setting
// (whether the program runs or a designer shows it, the container's colours and font).
// A container that sets none offers the defaults of a running form. Changes reach every
// control inside the container (UserControl_AmbientChanged).

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "activex/font.h"

class QWidget;

namespace ax {

class ContainerAmbient final : public QObject {
    Q_OBJECT

  public:
    // The container's own ambient properties, made on first use.
    static ContainerAmbient& of(QWidget* container);
    // Those that apply inside the widget: its own, else its nearest ancestor's, else the
    // defaults.
    static const ContainerAmbient& nearest(const QWidget* widget);
    // The widget that owns them (null for the defaults).
    QWidget* container() const { return container_; }

    // False while a designer shows the container (design mode).
    bool UserMode() const { return userMode_; }
    uint32_t BackColor() const { return backColor_; }  // OLE colour
    uint32_t ForeColor() const { return foreColor_; }
    // A copy of the container's font, for the control to keep.
    FontRef Font() const { return font_->clone(); }

    void setUserMode(bool userMode);
    void setBackColor(uint32_t oleColor);
    void setForeColor(uint32_t oleColor);
    void setFont(const FontRef& font);

    // Tells the controls inside that an ambient property changed; for the per-control ones
    // ("DisplayAsDefault", "DisplayName") the window raises it on the one control.
    void notify(const QString& propertyName);

    // The signal every control listens to: container and property name.
    static ContainerAmbient& hub();

  signals:
    void changed(QWidget* container, const QString& propertyName);

  private:
    explicit ContainerAmbient(QWidget* container);

    QPointer<QWidget> container_;
    bool userMode_ = true;
    uint32_t backColor_ = 0x8000000F;  // button face
    uint32_t foreColor_ = 0x80000012;  // button text
    FontRef font_;
};

}  // namespace ax
