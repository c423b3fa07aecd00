#pragma once
// The sources of the tree as text, for the checks of rules that no compiler holds: their code
// without comments and literals, and the calls written in it with their arguments.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace rules {

struct SourceFile {
    QString path;  // from the tree's root, such as "platform/forms/status_bar.cpp"
    QString code;  // comments removed, every string and character literal emptied
};

// Every C++ source and header below the tree's folders of code, tests included.
std::vector<SourceFile> treeSources();

struct TreeFile {
    QString path;  // from the tree's root
    QString text;  // as written
};

// Every file below the tree's folders of code whose name matches one of the filters
// ("CMakeLists.txt", "*.h").
std::vector<TreeFile> treeFiles(const QStringList& nameFilters);

// A call as written: the line it starts on and its arguments, each trimmed.
struct Call {
    int line = 0;
    QStringList arguments;
    qsizetype start = 0;  // where its name begins, with its qualifiers
    qsizetype end = 0;    // just past its closing parenthesis
};

// Every call of `name` as written before the parenthesis ("connect", "QTimer::singleShot"),
// not as the end of a longer name: "connect" finds `QObject::connect(` and `connect(`, never
// `disconnect(`.
std::vector<Call> callsOf(const QString& code, const QString& name);

// The line, from 1, on which a position of a text lies.
int lineAt(const QString& text, qsizetype position);
// A finding as the checks report it: "path:line: what".
QString finding(const QString& path, int line, const QString& what);

// The signals the headers among `sources` declare: each name with the numbers of arguments
// it is declared with.
QHash<QString, QSet<int>> ownSignals(const std::vector<SourceFile>& sources);

// The names of the signals the headers among `sources` declare.
QSet<QString> ownSignalNames(const std::vector<SourceFile>& sources);

}  // namespace rules
