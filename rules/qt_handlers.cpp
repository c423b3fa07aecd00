#include "rules/qt_handlers.h"

#include <QRegularExpression>

namespace rules {
namespace {

bool wrapped(const QString& handler) {
    static const QRegularExpression wrapper(QStringLiteral("^(?:rt::)?handlerForQt\\s*\\("));
    return wrapper.match(handler).hasMatch();
}

// The handler of a call: its last argument, or the one before a connection type.
QString handlerOf(const QStringList& arguments) {
    static const QRegularExpression connectionType(QStringLiteral("^Qt::\\w+Connection$"));
    if (arguments.size() >= 2 && connectionType.match(arguments.last()).hasMatch())
        return arguments[arguments.size() - 2];
    return arguments.isEmpty() ? QString() : arguments.last();
}

// A signal named by its text: `SIGNAL(clicked())`, a literal, a `SLOT(...)` beside it.
bool namedByText(const QStringList& arguments) {
    static const QRegularExpression text(QStringLiteral("^(?:SIGNAL|SLOT|METHOD)\\s*\\(|^\"\""));
    for (const QString& argument : arguments)
        if (text.match(argument).hasMatch()) return true;
    return false;
}

// The signal of a connection is Qt's unless the tree declares it. It is named by its member,
// also inside an overload's choice (`qOverload<int>(&QSpinBox::valueChanged)`,
// `QOverload<int>::of(…)`, a static_cast); one handed over in a variable is taken as our own.
bool emittedByQt(const QString& signal, const QSet<QString>& ownSignals) {
    static const QRegularExpression member(QStringLiteral("&\\s*(?:\\w+::)*(\\w+)::(\\w+)\\b"));
    static const QRegularExpression qtClass(QStringLiteral("^Q[A-Z]"));
    const QRegularExpressionMatch m = member.match(signal);
    if (!m.hasMatch()) return false;
    return qtClass.match(m.captured(1)).hasMatch() || !ownSignals.contains(m.captured(2));
}

}  // namespace

QStringList unwrappedHandlers(const SourceFile& source, const QSet<QString>& ownSignals) {
    QStringList found;
    const auto report = [&](const Call& call, const QString& what) {
        found << finding(source.path, call.line, what);
    };
    for (const Call& call : callsOf(source.code, QStringLiteral("connect"))) {
        if (call.arguments.size() < 3) continue;  // not QObject's
        if (namedByText(call.arguments)) {
            report(call, QStringLiteral("a connection by the text of its signal"));
            continue;
        }
        if (emittedByQt(call.arguments[1], ownSignals) && !wrapped(handlerOf(call.arguments)))
            report(call, QStringLiteral("the handler of ") + call.arguments[1]);
    }
    for (const Call& call : callsOf(source.code, QStringLiteral("QTimer::singleShot")))
        if (!call.arguments.isEmpty() && !wrapped(handlerOf(call.arguments)))
            report(call, QStringLiteral("the handler of a single shot"));
    for (const Call& call : callsOf(source.code, QStringLiteral("callOnTimeout")))
        if (!call.arguments.isEmpty() && !wrapped(handlerOf(call.arguments)))
            report(call, QStringLiteral("the handler of a timer's timeout"));
    for (const Call& call : callsOf(source.code, QStringLiteral("QMetaObject::invokeMethod")))
        if (call.arguments.size() >= 2 && !wrapped(call.arguments[1]))
            report(call, QStringLiteral("the code of a later call"));
    return found;
}

}  // namespace rules
