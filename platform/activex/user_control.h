#pragma once
// The base class of our controls. A control is a widget that
// - keeps its design-time properties in the container's property bag, driven by its
//   property table (InitNew, ReadProperties, WriteProperties) and tells the container which
//   property changed (PropertyChanged);
// - answers late-bound calls by name or dispatch id from the same table, and from its
//   extender properties (Name, Left, Top, Width, Height, Visible, Tag, ...);
// - learns its container's ambient properties and hears when they change;
// - draws on a persistent surface that its window shows;
// - receives the window system's notifications as overridable handlers (UserControl_...),
//   OLE drag and drop among them (a source through OLEDrag, a target with OLEDropMode manual).

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <new>

#include "activex/access_keys.h"
#include "activex/border.h"
#include "activex/container.h"
#include "activex/data_object.h"
#include "activex/extender.h"
#include "activex/font.h"
#include "activex/mouse_pointer.h"
#include "activex/property_bag.h"
#include "activex/property_table.h"
#include "activex/surface.h"
#include "com/dispatch.h"
#include "gdi/picture.h"

namespace ax {

class InputTranslator;

// What the container tells the control about its setting.
struct AmbientProperties {
    bool UserMode = true;  // False in design mode
    QString DisplayName;   // the name the container gives the control
    bool DisplayAsDefault = false;
    FontRef Font;  // the control's own copy
    uint32_t BackColor = 0x8000000F;
    uint32_t ForeColor = 0x80000012;
    QString ScaleUnits;  // "Twip", "Pixel", ... of the container's scale
};

class UserControl : public QWidget,
                    public com::Dispatch,
                    public AccessKeyTarget,
                    public ScaleOwner {
    Q_OBJECT

  public:
    explicit UserControl(QWidget* parent = nullptr);
    ~UserControl() override;

    // ---- Life cycle, as the container drives it.
    // A control placed anew (no stored properties).
    void InitNew();
    // A control loaded from its stored properties; an error of the control's reading ends
    // the load and reaches the caller.
    void ReadProperties(const PropertyBag& bag);
    void ReadProperties(const QString& json);
    // The design-time properties as the control saves them.
    PropertyBag WriteProperties() const;

    // ---- Late-bound access (error 438 for a name that is neither the control's nor the
    // extender's).
    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args = {}) override;
    QVariant getProperty(int32_t dispId) const;
    void setProperty(int32_t dispId, const QVariant& value);
    QVariant invoke(int32_t dispId, const QVariantList& args = {});
    // The control's members; a control without public members has an empty table.
    virtual const PropertyTable& propertyTable() const;

    // ---- Container.
    AmbientProperties Ambient() const;
    Extender extender() { return Extender(this); }
    Extender extender() const { return Extender(const_cast<UserControl*>(this)); }
    // Tells the container that a kept property changed (name as the bag keeps it).
    void PropertyChanged(const QString& propertyName = {});
    // Widgets the host placed on this control (a container control), in their order.
    QList<QWidget*> ContainedControls() const;
    // The window the control sits on.
    QWidget* Parent() const { return window(); }

    // ---- The control's own window and surface.
    QWidget* hWnd() { return this; }
    gdi::DC& hDC() { return surface_.hDC(); }
    QImage& Image() { return surface_.Image(); }
    const QImage& Image() const { return surface_.Image(); }
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    const Scale& scale() const override { return surface_.scale(); }

    bool AutoRedraw() const { return surface_.AutoRedraw(); }
    void setAutoRedraw(bool on) { surface_.setAutoRedraw(on); }
    uint32_t BackColor() const { return surface_.BackColor(); }
    void setBackColor(uint32_t oleColor) { surface_.setBackColor(oleColor); }
    uint32_t ForeColor() const { return surface_.ForeColor(); }
    void setForeColor(uint32_t oleColor) { surface_.setForeColor(oleColor); }
    const FontRef& Font() const { return surface_.Font(); }
    void setFont(const FontRef& font);
    int ScaleMode() const { return surface_.ScaleMode(); }
    void setScaleMode(int mode) { surface_.setScaleMode(mode); }
    double ScaleWidth() const { return surface_.ScaleWidth(); }
    double ScaleHeight() const { return surface_.ScaleHeight(); }
    // The control's size in its container's scale (the extender's Width and Height).
    double Width() const { return extender().Width(); }
    double Height() const { return extender().Height(); }
    void Size(double width, double height);

    void Cls() { surface_.Cls(); }
    void Refresh();
    double TextWidth(const QString& text) const { return surface_.TextWidth(text); }
    double TextHeight(const QString& text) const { return surface_.TextHeight(text); }

    int BorderStyle() const { return border_.style(); }
    void setBorderStyle(int style) { border_.setStyle(this, style); }  // 0 none, 1 fixed single
    int Appearance() const { return border_.appearance(); }
    void setAppearance(int appearance) { border_.setAppearance(this, appearance); }  // 0 flat, 1 3D

    int MousePointer() const { return pointer_.pointer(); }
    // Error 380 for an unknown pointer.
    void setMousePointer(int pointer) { pointer_.setPointer(this, pointer); }
    const gdi::Picture& MouseIcon() const { return pointer_.icon(); }
    // Icons and cursors only: error 481 for a bitmap.
    void setMouseIcon(const gdi::Picture& icon) { pointer_.setIcon(this, icon); }

    QString AccessKeys() const { return ax::accessKeys(this); }
    void setAccessKeys(const QString& keys) { ax::setAccessKeys(this, keys); }
    bool DefaultCancel() const override { return defaultCancel_; }
    void setDefaultCancel(bool on) { defaultCancel_ = on; }
    bool CanGetFocus() const { return focusPolicy() != Qt::NoFocus; }
    void setCanGetFocus(bool on);

    // OLE drag and drop: 0 none (no drops taken, the default), 1 manual (the OLEDragOver and
    // OLEDragDrop handlers decide); error 380 for other values.
    int OLEDropMode() const;
    void setOLEDropMode(int mode);
    // Starts a drag from the control: OLEStartDrag, then the drag with OLESetData and
    // OLEGiveFeedback, then OLECompleteDrag.
    void OLEDrag();

    // AccessKeyTarget: Alt+key, Enter on the default and Escape on the cancel button.
    void AccessKeyPressed(int keyAscii) override { UserControl_AccessKeyPress(keyAscii); }

    // ---- The parts a control's positions name: rows and their order, columns, tabs, groups.
    // Every change to them is counted, so that code holding a position, an index or an open
    // action across a host's handler can tell that it may now name another part
    // (raise_event.h). A control whose parts live in a model of its own counts them there.
    virtual uint64_t partChanges() const { return partChanges_; }
    void notePartChange() { ++partChanges_; }

    // ---- Deleted by its host.
    // A host may delete the control inside its handling of a resize, a show, a hide, a paint or
    // a focus change, which Qt's own code goes on with once the handling returns. Such a deletion
    // waits until Qt lets go: meanwhile the control raises nothing and takes no event but a
    // paint of what it last drew, and to every raise it is gone (raise_event.h). Any other
    // deletion is at once.
    static void operator delete(UserControl* control, std::destroying_delete_t);
    bool deletionPending() const { return deletionPending_; }

  signals:
    void propertyChanged(const QString& propertyName);

  protected:
    // ---- Notifications, overridden by the controls that handle them.
    virtual void UserControl_InitProperties() {}
    // By default the property table loads and saves every kept property.
    virtual void UserControl_ReadProperties(const PropertyBag& bag);
    virtual void UserControl_WriteProperties(PropertyBag& bag) const;
    virtual void UserControl_AmbientChanged(const QString& propertyName) { Q_UNUSED(propertyName) }
    virtual void UserControl_AccessKeyPress(int keyAscii) { Q_UNUSED(keyAscii) }
    virtual void UserControl_Show() {}
    virtual void UserControl_Hide() {}
    virtual void UserControl_Resize() {}
    // Only while AutoRedraw is off: the window needs its picture again.
    virtual void UserControl_Paint() {}
    virtual void UserControl_GotFocus() {}
    virtual void UserControl_LostFocus() {}
    // The focus came into the control or one of its elements / went out of all of them.
    virtual void UserControl_EnterFocus() {}
    virtual void UserControl_ExitFocus() {}
    virtual void UserControl_MouseDown(int button, int shift, float x, float y) {
        Q_UNUSED(button)
        Q_UNUSED(shift)
        Q_UNUSED(x)
        Q_UNUSED(y)
    }
    virtual void UserControl_MouseMove(int button, int shift, float x, float y) {
        Q_UNUSED(button)
        Q_UNUSED(shift)
        Q_UNUSED(x)
        Q_UNUSED(y)
    }
    virtual void UserControl_MouseUp(int button, int shift, float x, float y) {
        Q_UNUSED(button)
        Q_UNUSED(shift)
        Q_UNUSED(x)
        Q_UNUSED(y)
    }
    virtual void UserControl_Click() {}
    virtual void UserControl_DblClick() {}
    virtual void UserControl_KeyDown(int& keyCode, int& shift) {
        Q_UNUSED(keyCode)
        Q_UNUSED(shift)
    }
    virtual void UserControl_KeyUp(int& keyCode, int& shift) {
        Q_UNUSED(keyCode)
        Q_UNUSED(shift)
    }
    virtual void UserControl_KeyPress(int& keyAscii) { Q_UNUSED(keyAscii) }
    // OLE drag and drop (activex/ole_drag.h). Effect comes in as the effects the source
    // allows; the target's handlers leave in it the effect they take.
    virtual void UserControl_OLEStartDrag(DataObject& /*data*/, int32_t& /*allowedEffects*/) {}
    virtual void UserControl_OLESetData(DataObject& /*data*/, int /*dataFormat*/) {}
    virtual void UserControl_OLEGiveFeedback(int32_t& /*effect*/, bool& /*defaultCursors*/) {}
    virtual void UserControl_OLECompleteDrag(int32_t& /*effect*/) {}
    virtual void UserControl_OLEDragOver(DataObject& /*data*/, int32_t& /*effect*/, int /*button*/,
                                         int /*shift*/, float /*x*/, float /*y*/, int /*state*/) {}
    virtual void UserControl_OLEDragDrop(DataObject& /*data*/, int32_t& /*effect*/, int /*button*/,
                                         int /*shift*/, float /*x*/, float /*y*/) {}

    // Mouse and key events become the MouseDown ... KeyUp notifications here, in the window's
    // own handling, so that its hooks see each of them before and after the control does.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    class InputBridge;
    friend class InputBridge;

    // Runs a handling of an event that Qt's code holds the control across.
    template <class Code>
    void heldByQt(Code&& code);
    void onAmbientChanged(QWidget* container, const QString& propertyName);
    void onFocusChanged(QWidget* old, QWidget* now);
    bool computeDisplayAsDefault() const;

    // First: events reach the control while its other members are made.
    int heldByQt_ = 0;  // handlings under way that Qt's code holds the control across
    bool deletionPending_ = false;
    Surface surface_;
    std::unique_ptr<InputBridge> input_;
    Border border_{vbBSNone, vb3D};
    MousePointerSetting pointer_;
    bool defaultCancel_ = false;
    bool displayAsDefault_ = false;
    uint64_t partChanges_ = 0;
};

}  // namespace ax
