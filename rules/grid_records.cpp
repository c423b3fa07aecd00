#include "rules/grid_records.h"

#include <QRegularExpression>
#include <QSet>

namespace rules {

namespace {

// What names a record, or reaches one from the model's read accessors.
const QRegularExpression& recordWords() {
    static const QRegularExpression words(
        QStringLiteral("\\b(?:GridRow|GridCell|GridColumn|CellExtras|rowAt|record|column|"
                       "columns|Cells|cellAt|directCell)\\b"));
    return words;
}

bool mentions(const QString& text, const QSet<QString>& names) {
    static const QRegularExpression word(QStringLiteral("\\b\\w+\\b"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        if (names.contains(it.next().captured())) return true;
    return false;
}

bool reachesRecord(const QString& text, const QSet<QString>& aliases) {
    return recordWords().match(text).hasMatch() || mentions(text, aliases);
}

// A cast's type and what it casts, up to the parenthesis that closes it.
QString castAndOperand(const QString& statement) {
    static const QRegularExpression opening(QStringLiteral(">\\s*\\("));
    const QRegularExpressionMatch open = opening.match(statement);
    if (!open.hasMatch()) return statement;
    int depth = 0;
    for (qsizetype i = open.capturedEnd() - 1; i < statement.size(); ++i) {
        if (statement[i] == QLatin1Char('(')) ++depth;
        if (statement[i] == QLatin1Char(')') && --depth == 0) return statement.left(i + 1);
    }
    return statement;
}

// The names of the file's references and pointers that reach a record: declared of a record's
// type (parameters and loop variables too), or bound to what reaches one (a record, a part of
// one, another such name).
QSet<QString> recordAliases(const QString& code) {
    static const QRegularExpression typed(QStringLiteral(
        "\\b(?:GridRow|GridCell|GridColumn|CellExtras)\\b\\s*(?:const\\s*)?[&*]+\\s*(\\w+)"));
    // A declared name, then its '=', a range loop's ':' or a '{', and what it is bound to.
    static const QRegularExpression bound(QStringLiteral(
        "[\\w>]\\s*(?:const\\s*)?[&*]+\\s*(\\w+)\\s*(?:=(?!=)|:(?!:)|\\{)([^;{}]*)"));
    QSet<QString> aliases;
    for (auto it = typed.globalMatch(code); it.hasNext();)
        aliases.insert(it.next().captured(1));
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = bound.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (aliases.contains(match.captured(1)) || !reachesRecord(match.captured(2), aliases))
                continue;
            aliases.insert(match.captured(1));
            grew = true;
        }
    }
    return aliases;
}

}  // namespace

bool isGridModelCode(const QString& path) {
    return path.startsWith(QLatin1String("controls/grid/model/"));
}

QStringList writableGridRecords(const SourceFile& source) {
    // The cast up to the end of its statement: its type and what it casts.
    static const QRegularExpression cast(QStringLiteral("\\bconst_cast\\s*<[^;]*"));
    const QSet<QString> aliases = recordAliases(source.code);
    QStringList found;
    for (auto it = cast.globalMatch(source.code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A record's name anywhere in the statement (a member of the cast object that reaches
        // one); an alias only in what is cast.
        if (!recordWords().match(match.captured()).hasMatch() &&
            !mentions(castAndOperand(match.captured()), aliases))
            continue;
        found << finding(source.path, lineAt(source.code, match.capturedStart()),
                         QStringLiteral("a grid record made writable outside the model"));
    }
    return found;
}

}  // namespace rules
