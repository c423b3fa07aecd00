#include "rules/raised_events.h"

#include <QRegularExpression>
#include <algorithm>

namespace rules {
namespace {

// Whether a call is a statement of its own: it ends at a ';' and nothing but the object it is
// called on (`grid_.`, `events().`, `this->`) stands between it and the end of the statement,
// the block or the condition before it. A declaration has a type before it; a call whose answer
// is used is no raise of a signal, which answers nothing.
bool isStatement(const QString& code, const Call& call) {
    static const QRegularExpression object(
        QStringLiteral("(?:\\b\\w+(?:\\(\\s*\\))?\\s*(?:\\.|->)\\s*)*$"));
    static const QRegularExpression before(QStringLiteral("(?:^|[;{}):]|\\belse|\\bdo)\\s*$"));
    qsizetype after = call.end;
    while (after < code.size() && code[after].isSpace())
        ++after;
    if (after >= code.size() || code[after] != QLatin1Char(';')) return false;
    const qsizetype from = std::max<qsizetype>(0, call.start - 200);
    QString preceding = code.mid(from, call.start - from);
    preceding.truncate(object.match(preceding).capturedStart());
    return before.match(preceding).hasMatch();
}

}  // namespace

QStringList unansweredRaises(const SourceFile& source,
                             const QHash<QString, QSet<int>>& controlSignals) {
    static const QRegularExpression emitted(QStringLiteral("\\b(?:emit|Q_EMIT)\\b"));
    static const QRegularExpression dropped(
        QStringLiteral("(?:static_cast\\s*<\\s*void\\s*>|\\(\\s*void\\s*\\)|std::ignore\\s*=)"
                       "\\s*\\(?\\s*(?:ax::)?raiseEvent\\b"));
    QStringList found;
    const auto report = [&](const QRegularExpression& pattern, const QString& what) {
        for (auto it = pattern.globalMatch(source.code); it.hasNext();)
            found << finding(source.path, lineAt(source.code, it.next().capturedStart()), what);
    };
    report(emitted, QStringLiteral("an event emitted past ax::raiseEvent"));
    report(dropped, QStringLiteral("the answer of ax::raiseEvent dropped"));
    // A signal is a function: called as one, it raises its event as an emit would.
    std::vector<int> called;
    for (auto it = controlSignals.cbegin(); it != controlSignals.cend(); ++it)
        for (const Call& call : callsOf(source.code, it.key()))
            if (it.value().contains(int(call.arguments.size())) && isStatement(source.code, call))
                called.push_back(call.line);
    std::sort(called.begin(), called.end());
    for (int line : called)
        found << finding(source.path, line, QStringLiteral("an event called past ax::raiseEvent"));
    return found;
}

}  // namespace rules
