#pragma once
// A user's hands: pointer moves, button presses and keys sent through the X server's XTest
// extension, so the program receives them exactly as from a real mouse and keyboard.

#include <QPoint>
#include <QString>

typedef struct _XDisplay Display;

namespace e2e {

class XInput {
  public:
    explicit XInput(Display* display) : display_(display) {}

    void move(QPoint to);
    void press(int button = 1);
    void release(int button = 1);
    // Press and release in one batch: the program reads both at once, as from a touchpad tap
    // or on a busy machine.
    void quickClick(QPoint at, int button = 1);
    // A press held for a moment before its release, as a hand clicks.
    void slowClick(QPoint at, int button = 1);
    void doubleClick(QPoint at);
    // Press, move in steps while holding, release.
    void drag(QPoint from, QPoint to);
    // A key by its X name ("Tab", "Delete", "Return", "a"), with Shift or Control held.
    void key(const QString& name, bool shift = false, bool control = false);
    // Types printable ASCII text.
    void type(const QString& text);
    // Waits until the X server has handled everything sent.
    void sync();

  private:
    unsigned keycodeOf(const QString& name, bool& needsShift) const;
    void hold(int ms);
    Display* display_;
};

}  // namespace e2e
