/*
 * Reads the tree's files from disk and finds calls and signal declarations in C++ text by patterns
 * and bracket counting, with no parser. treeSources passes what treeFiles reads through codeOf;
 * callsOf and ownSignals expect such stripped text, because a bracket or comma inside a literal
 * would upset their counting. ownSignals cuts the signal sections out of headers and lets callsOf
 * count the parameters, since a declaration has the shape of a call.
 */
#include "rules/source_text.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace rules {
namespace {

// Comments go; a literal keeps only its quotes, so that no text in it reads as code.
QString codeOf(const QString& text) {
    QString code;
    code.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (text.mid(i, 2) == QLatin1String("//")) {
            while (i < n && text[i] != QLatin1Char('\n'))
                ++i;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            for (qsizetype k = i; k < (end < 0 ? n : end + 2); ++k)
                if (text[k] == QLatin1Char('\n')) code += QLatin1Char('\n');  // lines stay
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype k = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. That step can carry k past n, which the comparisons with n allow for.
            while (k < n && text[k] != c && text[k] != QLatin1Char('\n'))
                k += text[k] == QLatin1Char('\\') ? 2 : 1;
            code += c;
            code += c;
            i = k + 1;
        } else {
            code += c;
            ++i;
        }
    }
    return code;
}

// Whether the '<' at `i` opens a template's arguments: it follows a name directly, as the
// tree's format writes it, where a comparison has blanks around it.
bool opensTemplate(const QString& code, qsizetype i) {
    if (i == 0 || i + 1 >= code.size()) return false;
    const QChar before = code[i - 1], after = code[i + 1];
    // `vector<int` passes; `a < b`, `a<<b`, `a<=b` and `a<(b)` do not. `i<n` passes too, and
    // callsOf drops that bracket at the next closing one.
    return (before.isLetterOrNumber() || before == QLatin1Char('_')) && !after.isSpace() &&
           after != QLatin1Char('<') && after != QLatin1Char('=') && after != QLatin1Char('(');
}

}  // namespace

std::vector<SourceFile> treeSources() {
    std::vector<SourceFile> sources;
    for (const TreeFile& file : treeFiles({QStringLiteral("*.cpp"), QStringLiteral("*.h")}))
        sources.push_back({file.path, codeOf(file.text)});
    return sources;
}

std::vector<TreeFile> treeFiles(const QStringList& nameFilters) {
    const QString root = QStringLiteral(BRANTISOL_SOURCE_DIR);
    std::vector<TreeFile> files;
    for (const char* folder : {"app", "bench", "classlib", "controls", "platform", "testsupport"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), nameFilters, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened is left out without a report.
            if (!file.open(QIODevice::ReadOnly)) continue;
            // The extra 1 drops the slash: under a root `/src`, `/src/app/a.h` becomes `app/a.h`,
            // the form that callers' prefix tests need.
            files.push_back(
                {file.fileName().mid(root.size() + 1), QString::fromUtf8(file.readAll())});
        }
    }
    return files;
}

int lineAt(const QString& text, qsizetype position) {
    return int(text.left(position).count(QLatin1Char('\n'))) + 1;
}

QString finding(const QString& path, int line, const QString& what) {
    return QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what);
}

std::vector<Call> callsOf(const QString& code, const QString& name) {
    std::vector<Call> calls;
    // The lookbehind rejects a match that starts inside a longer name, and the qualifiers belong
    // to the match, so Call::start lies before them.
    const QRegularExpression start(QStringLiteral("(?<![\\w:])(?:\\w+::)*") +
                                   QRegularExpression::escape(name) + QStringLiteral("\\s*\\("));
    // The search resumes just after the opening parenthesis, not after the call, so `f(f(1))`
    // yields both calls.
    for (auto it = start.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Call call;
        call.line = lineAt(code, m.capturedStart());
        call.start = m.capturedStart();
        // The brackets open at each point; a template's angle brackets count, so that the
        // comma of `qOverload<int, bool>(…)` stays inside its argument.
        QString open = QStringLiteral("(");
        QString argument;
        qsizetype i = m.capturedEnd();
        for (; i < code.size() && !open.isEmpty(); ++i) {
            const QChar c = code[i];
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                open += c;
            } else if (c == QLatin1Char('<') && opensTemplate(code, i)) {
                open += c;
            } else if (c == QLatin1Char('>') && open.endsWith(QLatin1Char('<')) &&
                       code[i - 1] != QLatin1Char('-')) {
                open.chop(1);
            } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
                // In `f(i<n)` the stack is `(<` at the parenthesis: the `<` goes first, then the
                // `(`, and the call still ends where it should.
                while (open.endsWith(QLatin1Char('<')))  // a less-than taken for a template
                    open.chop(1);
                open.chop(1);
            }
            // Only a comma directly inside the call's own parenthesis separates: `connect(t,
            // qOverload<int, bool>(&X::y), this)` gives three arguments.
            if (open.size() == 1 && c == QLatin1Char(',')) {
                call.arguments << argument.trimmed();
                argument.clear();
            } else if (!open.isEmpty()) {
                argument += c;
            }
        }
        // No blank last argument is added, so `f()` has zero arguments rather than one.
        if (!argument.trimmed().isEmpty()) call.arguments << argument.trimmed();
        call.end = i;
        calls.push_back(call);
    }
    return calls;
}

// Signals are keyed by bare name, so classes that share a name share its set: `Moved(int)` in one
// and `Moved(int, int)` in another give {1, 2}.
QHash<QString, QSet<int>> ownSignals(const std::vector<SourceFile>& sources) {
    static const QRegularExpression section(QStringLiteral("\\b(?:signals|Q_SIGNALS)\\s*:"));
    static const QRegularExpression sectionEnd(
        QStringLiteral("\\b(?:public|protected|private)\\b[^:;]*:|\\};"));
    static const QRegularExpression declared(QStringLiteral("\\b(\\w+)\\s*\\("));
    QHash<QString, QSet<int>> signalArguments;
    for (const SourceFile& source : sources) {
        if (!source.path.endsWith(QLatin1String(".h"))) continue;
        for (auto it = section.globalMatch(source.code); it.hasNext();) {
            const qsizetype from = it.next().capturedEnd();
            const qsizetype to = source.code.indexOf(sectionEnd, from);
            const QString block = source.code.mid(from, to < 0 ? -1 : to - from);
            // A set, because callsOf finds all overloads of a name at once.
            QSet<QString> names;
            for (auto d = declared.globalMatch(block); d.hasNext();)
                names.insert(d.next().captured(1));
            for (const QString& name : names)
                for (const Call& declaration : callsOf(block, name))
                    signalArguments[name].insert(int(declaration.arguments.size()));
        }
    }
    return signalArguments;
}

QSet<QString> ownSignalNames(const std::vector<SourceFile>& sources) {
    // Kept in a variable because both iterators must come from the same living hash.
    const QHash<QString, QSet<int>> declared = ownSignals(sources);
    return {declared.keyBegin(), declared.keyEnd()};
}

}  // namespace rules
