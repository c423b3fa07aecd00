#pragma once
// Access keys (Alt and a character, or the character itself when the focus is on a
// control that takes no text), and the default and cancel buttons of a window (Enter and
// Escape anywhere in it). A control that wants them implements AccessKeyTarget; any other
// widget that is a button is clicked.

#include <QString>

class QWidget;

namespace ax {

class AccessKeyTarget {
  public:
    virtual ~AccessKeyTarget() = default;
    // The key that reached the control: its character code (lower case for a letter typed
    // without Shift), 13 for Enter on a default button, 27 for Escape on a cancel button.
    virtual void AccessKeyPressed(int keyAscii) = 0;
    // Whether the control acts as a button: it can be the default or cancel button, and
    // while it has the focus Enter goes to it instead of the window's default button.
    virtual bool DefaultCancel() const { return false; }
};

// The characters that reach the widget as access keys ("" for none); case is ignored.
void setAccessKeys(QWidget* widget, const QString& keys);
QString accessKeys(const QWidget* widget);

// One default and one cancel button per window: making a widget the default clears the
// mark on the window's previous default. Error 380 when the widget cannot be a button.
void setDefaultButton(QWidget* widget, bool isDefault);
bool isDefaultButton(const QWidget* widget);
void setCancelButton(QWidget* widget, bool isCancel);
bool isCancelButton(const QWidget* widget);

// The button that shows as the window's default now: the focused control when it acts as
// a button, else the window's default button (null when none).
QWidget* displayedDefault(const QWidget* window);

}  // namespace ax
