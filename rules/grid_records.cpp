#include "rules/grid_records.h"

#include <QRegularExpression>

namespace rules {

bool isGridModelCode(const QString& path) {
    return path.startsWith(QLatin1String("controls/grid/model/"));
}

QStringList writableGridRecords(const SourceFile& source) {
    // The cast up to the end of its statement: its type and what it casts.
    static const QRegularExpression cast(QStringLiteral("\\bconst_cast\\s*<[^;]*"));
    static const QRegularExpression record(
        QStringLiteral("\\b(?:GridRow|GridCell|GridColumn|CellExtras|rowAt|record|column|"
                       "columns|Cells|cellAt|directCell)\\b"));
    QStringList found;
    for (auto it = cast.globalMatch(source.code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!record.match(match.captured()).hasMatch()) continue;
        found << finding(source.path, lineAt(source.code, match.capturedStart()),
                         QStringLiteral("a grid record made writable outside the model"));
    }
    return found;
}

}  // namespace rules
