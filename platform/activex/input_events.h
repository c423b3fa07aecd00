#pragma once
// Turns a widget's Qt mouse and key events into the events a control raises, in the
// window system's order and with its arguments: MouseDown, MouseMove and MouseUp with the
// button, the shift mask and coordinates in the element's scale; Click after a left release
// over the element, unless the left press it ends was cancelled meanwhile (a modal window
// opened or the element was disabled: QEvent::UngrabMouse, window/capture.h);
// for a double click MouseDown, MouseUp, Click, DblClick, MouseUp;
// KeyDown and KeyUp with the virtual-key code and shift mask, KeyPress with the character
// code. A handler that sets KeyCode or KeyAscii to 0 consumes the key, and one that changes
// KeyAscii changes the character that the element receives. A disabled element (or one
// inside a disabled container) raises none of them: its input goes on to Qt's own handling.

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;
class QKeyEvent;
class QMouseEvent;

namespace ax {

class InputSink {
  public:
    virtual ~InputSink() = default;
    // Client pixels to the element's scale.
    virtual QPointF toScale(QPointF pixels) const = 0;
    virtual void MouseDown(int button, int shift, float x, float y) = 0;
    virtual void MouseMove(int button, int shift, float x, float y) = 0;
    virtual void MouseUp(int button, int shift, float x, float y) = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
    virtual void KeyDown(int& keyCode, int& shift) = 0;
    virtual void KeyUp(int& keyCode, int& shift) = 0;
    virtual void KeyPress(int& keyAscii) = 0;
};

// The target's own event() hands the translator its events: there, a hooked window's hooks
// see each message before and after the translation (window/subclass.h), which they could not
// for an event filter installed ahead of them. For a widget inside an element (a text box's
// editor) the translator is installed as that widget's event filter instead.
class InputTranslator final : public QObject {
  public:
    // passThrough: the widget's own handling still runs for what is not consumed (a text
    // box edits its text); otherwise the translator takes every mouse and key event.
    InputTranslator(QWidget* target, InputSink* sink, bool passThrough);

    // Mouse and key events, and the end of a press: the ones handle() may take.
    static bool isInput(const QEvent* event);

    // Translates a mouse or key event that receiver gets, when receiver is the target; true
    // when the event is consumed (or its handler destroyed the target).
    bool handle(QObject* receiver, QEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override { return handle(watched, event); }

  private:
    bool mouse(QMouseEvent* event);
    bool keyDown(QKeyEvent* event);
    bool keyUp(QKeyEvent* event);
    void raiseMouse(void (InputSink::*raise)(int, int, float, float), int button,
                    QMouseEvent* event);

    QPointer<QWidget> target_;
    InputSink* sink_;
    bool passThrough_;
    bool afterDoubleClick_ = false;  // the release that ends a double click raises no Click
    bool pressCancelled_ = false;    // the left press under way was cancelled: no Click
    bool resending_ = false;
};

}  // namespace ax
