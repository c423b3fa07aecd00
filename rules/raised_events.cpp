#include "rules/raised_events.h"

#include <QRegularExpression>

namespace rules {

QStringList unansweredRaises(const SourceFile& source) {
    static const QRegularExpression emitted(QStringLiteral("\\b(?:emit|Q_EMIT)\\b"));
    static const QRegularExpression dropped(
        QStringLiteral("(?:static_cast\\s*<\\s*void\\s*>|\\(\\s*void\\s*\\))\\s*\\(?\\s*"
                       "(?:ax::)?raiseEvent\\b"));
    QStringList found;
    const auto report = [&](const QRegularExpression& pattern, const QString& what) {
        for (auto it = pattern.globalMatch(source.code); it.hasNext();)
            found << finding(source.path, lineAt(source.code, it.next().capturedStart()), what);
    };
    report(emitted, QStringLiteral("an event emitted past ax::raiseEvent"));
    report(dropped, QStringLiteral("the answer of ax::raiseEvent dropped"));
    return found;
}

}  // namespace rules
