#pragma once
// The program's application object: Qt's, with two rules for the events it dispatches.
// A user-input event is handled to its end before pending user input runs (rt::InputEventScope,
// so DoEvents from its handlers keeps input in order): our controls hold that rule themselves
// where they take input; here it extends to input for Qt's own widgets (popup lists, menus).
// A numbered runtime error that escapes a handler shows the error box, "Run-time error 'n':"
// and the error's description, through the program's message box, and the program goes on:
// caught where Qt calls our code (rt::callFromQt, rt::handlerForQt), never in Qt's frames,
// which are not built for exceptions passing through them. Its style draws frames whole at
// every display scale (WholeEdgeStyle).

#include <QApplication>

namespace rt {
class RuntimeError;
}

namespace forms {

class Application : public QApplication {
    Q_OBJECT

  public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

// The text of the error box for an error that no handler caught.
QString runtimeErrorText(const rt::RuntimeError& error);

}  // namespace forms
