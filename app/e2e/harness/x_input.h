#pragma once
// A user's hands: pointer moves, button presses and keys sent through the X server's XTest
// extension, so the program receives them exactly as from a real mouse and keyboard. Once a
// witness is given, every press, release and key that goes to the program is read by the
// program before the next input goes, however busy the machine is.

#include <QPoint>
#include <QString>
#include <functional>

typedef struct _XDisplay Display;  // NOLINT(bugprone-reserved-identifier): Xlib names it so

namespace e2e {

// What the program tells of the input it reads.
class InputWitness {
  public:
    struct Reading {
        qint64 read = 0;            // presses and releases of buttons and keys read so far
        bool pressReaches = false;  // a press at the pointer goes to one of its windows
        bool held = false;          // the window of its last press still shows (and holds)
        bool keysReach = false;     // it has the keyboard
    };
    virtual ~InputWitness() = default;
    virtual Reading reading(QPoint pointer) = 0;
    // Returns once the program has read `count` inputs; fails after a time.
    virtual void waitUntilRead(qint64 count) = 0;
};

class XInput {
  public:
    explicit XInput(Display* display) : display_(display) {}
    void setWitness(InputWitness* witness) { witness_ = witness; }

    void move(QPoint to);
    void press(int button = 1);
    void release(int button = 1);
    // Press and release in one batch: the program reads both at once, as from a touchpad tap
    // or on a busy machine.
    void quickClick(QPoint at, int button = 1);
    // A press held for a moment before its release, as a hand clicks.
    void slowClick(QPoint at, int button = 1);
    void doubleClick(QPoint at);
    // Turns the wheel where the pointer is, one click of it at a time: towards the user (down
    // the page) for a positive count, away for a negative one.
    void wheel(int clicks);
    // Press, move in steps while holding, release.
    void drag(QPoint from, QPoint to);
    // A key by its X name ("Tab", "Delete", "Return", "a"), with Shift or Control held.
    void key(const QString& name, bool shift = false, bool control = false);
    // A key whose press closes the window that has the keyboard: only the press is waited for,
    // as the release goes wherever the window manager then puts the keyboard.
    void keyThatCloses(const QString& name);
    // Types printable ASCII text.
    void type(const QString& text);
    // Waits until the X server has handled everything sent.
    void sync();

  private:
    enum class Sent { Press, Release, Keys };
    // Sends `count` presses or releases through `send` and waits until the program read them
    // when they go to it. A release follows a press the program read: to its window while that
    // shows, else to what lies under the pointer.
    void deliver(Sent what, int count, const std::function<void()>& send);
    unsigned keycodeOf(const QString& name, bool& needsShift) const;
    void hold(unsigned long ms);  // as QThread::msleep takes it
    Display* display_;
    InputWitness* witness_ = nullptr;
    QPoint pointer_;
    bool pressReached_ = false;
};

}  // namespace e2e
