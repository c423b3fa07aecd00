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
        for (auto it = pattern.globalMatch(source.code); it.hasNext();) {
            const qsizetype at = it.next().capturedStart();
            const int line = int(source.code.left(at).count(QLatin1Char('\n'))) + 1;
            found << QStringLiteral("%1:%2: %3").arg(source.path).arg(line).arg(what);
        }
    };
    report(emitted, QStringLiteral("an event emitted past ax::raiseEvent"));
    report(dropped, QStringLiteral("the answer of ax::raiseEvent dropped"));
    return found;
}

}  // namespace rules
