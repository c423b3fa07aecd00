/*
 * Sets the program's style and unhandled-error report for the lifetime of the application object,
 * and marks user input while it is dispatched. The report passes an error's text from
 * runtimeErrorText to a message box.
 */
#include "forms/application.h"

#include "forms/msgbox.h"
#include "forms/whole_edge_style.h"
#include "runtime/doevents.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "window/disabled_input.h"

namespace forms {
namespace {

void showErrorBox(const rt::RuntimeError& error) {
    MsgBox(runtimeErrorText(error), vbCritical);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new WholeEdgeStyle);
    rt::setUnhandledErrorReport(showErrorBox);
}

Application::~Application() {
    // Runs before the QApplication base is destroyed, so the report cannot try to open a message
    // box without an application.
    rt::setUnhandledErrorReport({});
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (!wnd::isUserInput(*event)) return QApplication::notify(receiver, event);
    // Lives until the dispatch below has returned, so the whole handling of the event lies within
    // the scope.
    const rt::InputEventScope input;
    return QApplication::notify(receiver, event);
}

QString runtimeErrorText(const rt::RuntimeError& error) {
    QString description = error.description();
    if (description.isEmpty()) description = rt::standardDescription(error.number());
    if (description.isEmpty())
        description = QStringLiteral("Application-defined or object-defined error");
    // The number is filled in first, so a "%1" inside the description is left as it is.
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(description);
}

}  // namespace forms
