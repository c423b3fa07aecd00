#pragma once
// A window of the program: a top-level widget with a caption, a back colour and a position
// in twips, loaded once (Form_Load), shown modeless or modal with an owner, hidden, and
// unloaded (QueryUnload, Form_Unload, then destroyed; the next use makes a fresh one). A
// modeless window shown with Qt::WA_ShowWithoutActivating leaves the keys where they are.
// Its controls are child widgets (or timer objects) found by name and array index, and its
// public members are reachable by name through dispatch: Q_PROPERTY variables, Q_INVOKABLE
// methods, and every control by its name.

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <type_traits>
#include <vector>

#include "activex/extender.h"
#include "activex/user_control.h"
#include "com/dispatch.h"

class QEventLoop;

namespace forms {

// Why a window is being unloaded, as QueryUnload is told.
enum QueryUnloadConstants : int {
    vbFormControlMenu = 0,  // the user closed it from its title bar
    vbFormCode = 1,         // Unload was called
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5
};

enum FormShowConstants : int { vbModeless = 0, vbModal = 1 };

enum FormWindowStateConstants : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form : public QWidget, public com::Dispatch {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(int WindowState READ WindowState WRITE setWindowState)
    Q_PROPERTY(double ScaleWidth READ ScaleWidth)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight)
    Q_PROPERTY(bool Visible READ Visible)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE setKeyPreview)

  public:
    // `name` is the window's name ("frmFacility"), also its registry name.
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);

    // Outer position and size in twips (screen coordinates).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    // A minimised or maximised window refuses to move (error 384).
    Q_INVOKABLE void Move(double left, double top = qQNaN(), double width = qQNaN(),
                          double height = qQNaN());
    // vbNormal, vbMinimized or vbMaximized; another value raises error 380.
    int WindowState() const;
    void setWindowState(int state);
    // The client area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setClientSize(double widthTwips, double heightTwips);

    bool Visible() const { return isVisible(); }
    // The window's key handlers see keys before its controls do.
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);

    // Runs Form_Load once; Show and the window registry call it.
    void Load();
    bool isLoaded() const { return loaded_; }
    // Modeless, or modal (a local event loop until the window hides or unloads; timers,
    // repaints and other windows' events go on). A modeless Show while a modal window is
    // showing raises error 401; a second modal Show of a shown window raises 400.
    Q_INVOKABLE void Show(int modal = vbModeless, QWidget* owner = nullptr);
    Q_INVOKABLE void Hide();
    // QueryUnload (may cancel), Form_Unload (may cancel), then the window hides, leaves the
    // registry and is destroyed once control returns to the event loop. False when cancelled.
    Q_INVOKABLE bool Unload();
    Q_INVOKABLE void SetFocus();
    bool isShownModal() const { return modalLoop_ != nullptr; }
    // Whether some window is showing modally now.
    static bool modalWindowShowing();

    // Every control of the window, its controls' parts included, depth first. A window it owns
    // is a Qt child of it, kept above it that way: the walk stops at its boundary, so no lookup,
    // array or walk over this window's controls reaches another window's.
    QObjectList controls() const;
    // A control by name (case ignored) and array index (-1: a control that is not an array
    // element, or the lowest element of an array); nullptr when there is none.
    QObject* control(const QString& name, int index = -1) const;
    template <class T>
    T* control(const QString& name, int index = -1) const {
        return qobject_cast<T*>(control(name, index));
    }
    // The elements of a control array in index order (empty when none).
    std::vector<QWidget*> controlArray(const QString& name) const;
    template <class T>
    std::vector<T*> controlArray(const QString& name) const {
        std::vector<T*> typed;
        for (QWidget* w : controlArray(name))
            if (auto* t = qobject_cast<T*>(w)) typed.push_back(t);
        return typed;
    }

    // Makes a control on `container` (this window or a frame of it) with its name, array
    // index (-1: none) and position in twips. A control of the control library is placed
    // anew (InitNew) once it has its name, which its defaults may take (a caption), as on a
    // running window.
    template <class T>
    T* add(QWidget* container, const QString& name, QRectF twips, int index = -1) {
        T* control = make<T>(container, name);
        identify(control, name, index);
        if constexpr (std::is_base_of_v<ax::UserControl, T>) control->InitNew();
        position(control, twips);
        return control;
    }
    // The same for a control of the control library that the window keeps design-time values
    // for: placed, then loaded from them (ReadProperties) and shown.
    template <class T>
    T* addStored(QWidget* container, const QString& name, QRectF twips,
                 const ax::PropertyBag& stored, int index = -1) {
        static_assert(std::is_base_of_v<ax::UserControl, T>);
        T* control = make<T>(container, name);
        identify(control, name, index);
        position(control, twips);
        control->ReadProperties(stored);
        control->show();
        return control;
    }
    template <class T>
    T* add(const QString& name, QRectF twips, int index = -1) {
        return add<T>(this, name, twips, index);
    }
    // Names, indexes, positions and shows a widget made elsewhere.
    static void place(QWidget* control, const QString& name, QRectF twips, int index = -1);

    // Late-bound access: the window's properties and methods, then its controls by name.
    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args = {}) override;

  protected:
    // The window's handlers; the defaults do nothing.
    virtual void Form_Load() {}
    virtual void QueryUnload(int& Cancel, int UnloadMode) {
        Q_UNUSED(Cancel);
        Q_UNUSED(UnloadMode);
    }
    virtual void Form_Unload(int& Cancel) { Q_UNUSED(Cancel); }
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    // With KeyPreview on: every key pressed in the window, before the control has it.
    // Setting KeyAscii or KeyCode to 0 consumes the key.
    virtual void Form_KeyDown(int& KeyCode, int& Shift) {
        Q_UNUSED(KeyCode);
        Q_UNUSED(Shift);
    }
    virtual void Form_KeyPress(int& KeyAscii) { Q_UNUSED(KeyAscii); }

    // Tab and Shift+Tab pass over the controls another control in front covers whole.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    template <class T>
    static T* make(QWidget* container, const QString& name) {
        if constexpr (std::is_constructible_v<T, QWidget*, const QString&>)
            return new T(container, name);
        else
            return new T(container);
    }
    static void identify(QWidget* control, const QString& name, int index);
    static void position(QWidget* control, QRectF twips);
    bool unload(int mode);
    // Shows the window in front, on the screen when it opens and above its owner.
    void showAbove();
    void endModalLoop();

    uint32_t backColor_ = 0x8000000F;  // button face
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    QEventLoop* modalLoop_ = nullptr;
    struct {
        const QEvent* event = nullptr;
        QPointer<QWidget> receiver;
    } previewed_;
};

}  // namespace forms
