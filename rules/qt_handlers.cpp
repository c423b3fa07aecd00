#include "rules/qt_handlers.h"

#include <QRegularExpression>

namespace rules {
namespace {

bool wrapped(const QString& handler) {
    static const QRegularExpression wrapper(QStringLiteral("^(?:rt::)?handlerForQt\\s*\\("));
    return wrapper.match(handler).hasMatch();
}

bool emittedByQt(const QString& signal, const QSet<QString>& ownSignals) {
    static const QRegularExpression member(QStringLiteral("^&\\s*(?:\\w+::)*(\\w+)::(\\w+)$"));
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
        const QString& handler = call.arguments[call.arguments.size() >= 4 ? 3 : 2];
        if (emittedByQt(call.arguments[1], ownSignals) && !wrapped(handler))
            report(call, QStringLiteral("the handler of ") + call.arguments[1]);
    }
    for (const Call& call : callsOf(source.code, QStringLiteral("QTimer::singleShot")))
        if (!call.arguments.isEmpty() && !wrapped(call.arguments.last()))
            report(call, QStringLiteral("the handler of a single shot"));
    for (const Call& call : callsOf(source.code, QStringLiteral("QMetaObject::invokeMethod")))
        if (call.arguments.size() >= 2 && !wrapped(call.arguments[1]))
            report(call, QStringLiteral("the code of a later call"));
    return found;
}

}  // namespace rules
