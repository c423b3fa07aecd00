/*
 * Finds the includes and library links that reach from a lower floor of the tree to a higher one.
 * Both checks turn paths into floor numbers with floorOf and report a target whose number is
 * greater than the source's. Includes are first resolved to a path of the tree, while links go
 * through a table of the build files that define each library. Whatever cannot be placed gets -1
 * and so is not reported as a target.
 */
#include "rules/floors.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace rules {
namespace {

// From the bottom; the folders of one floor are beside each other.
const std::vector<QStringList>& floors() {
    // The position in the outer list is the floor's number, so the order matters: controls/ and
    // classlib/ share 1 and may use each other. The closing slash keeps a folder whose name merely
    // begins the same from matching.
    static const std::vector<QStringList> list = {
        {QStringLiteral("platform/")},
        {QStringLiteral("controls/"), QStringLiteral("classlib/")},
        {QStringLiteral("app/core/")},
        {QStringLiteral("app/maintenance/")},
    };
    return list;
}

// The include folders the build gives its targets.
const QStringList& includeFolders() {
    static const QStringList list = {
        QString(),
        QStringLiteral("app/"),
        QStringLiteral("app/core/"),
        QStringLiteral("platform/"),
        QStringLiteral("controls/"),
        QStringLiteral("classlib/"),
    };
    return list;
}

// The floor's number from 0 at the bottom; -1 off the floors.
int floorOf(const QString& path) {
    for (std::size_t i = 0; i < floors().size(); ++i)
        for (const QString& folder : floors()[i])
            if (path.startsWith(folder)) return int(i);
    return -1;
}

bool isProgramFile(const QString& path) {
    // Files in a tests folder at any depth below a floor are exempt, such as
    // platform/window/tests/window_facts_test.cpp.
    return floorOf(path) >= 0 && !path.contains(QLatin1String("/tests/"));
}

// The tree's file an include names, found as the compiler finds it: a quoted name beside the
// including file first, then either kind below the include folders; empty for a header from
// outside the tree (Qt's, the system's).
QString resolved(const QString& source, const QString& header, bool quoted,
                 const QSet<QString>& files) {
    // Drops the file name and appends the header: timers.h included from
    // platform/window/timers.cpp gives platform/window/timers.h. cleanPath folds any "../", since
    // the set is searched by exact text.
    const QString beside =
        QDir::cleanPath(source.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + header);
    if (quoted && files.contains(beside)) return beside;
    // The first folder with a match wins, so the order of the list decides between headers of the
    // same name.
    for (const QString& folder : includeFolders())
        if (files.contains(QDir::cleanPath(folder + header)))
            return QDir::cleanPath(folder + header);
    return {};
}

}  // namespace

QStringList upwardIncludes(const std::vector<TreeFile>& sources, const QSet<QString>& files) {
    // The multiline option lets ^ match at each line's start; without it an include could be found
    // at the very start of the text alone.
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*(?:\"([^\"]+)\"|<([^>]+)>)"),
        QRegularExpression::MultilineOption);
    QStringList found;
    for (const TreeFile& source : sources) {
        if (!isProgramFile(source.path)) continue;
        for (auto it = include.globalMatch(source.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const bool quoted = m.hasCaptured(1);
            const QString header = resolved(source.path, m.captured(quoted ? 1 : 2), quoted, files);
            // A header from outside the tree resolves to nothing and gets -1, which is below any
            // program file's floor. A platform file including from app/core/ compares 2 with 0 and
            // is reported.
            if (floorOf(header) > floorOf(source.path))
                found << finding(source.path, lineAt(source.text, m.capturedStart()),
                                 QStringLiteral("includes %1").arg(header));
        }
    }
    return found;
}

QStringList upwardLinks(const std::vector<TreeFile>& buildFiles) {
    static const QRegularExpression library(QStringLiteral("\\badd_library\\s*\\(\\s*([\\w-]+)"));
    static const QRegularExpression links(
        QStringLiteral("\\btarget_link_libraries\\s*\\(\\s*([\\w-]+)([^)]*)\\)"));
    static const QRegularExpression name(QStringLiteral("[\\w-]+"));
    QHash<QString, QString> definedIn;  // library -> its build file
    // All definitions are gathered before any link is checked, because a build file may link a
    // library that is defined in a later one.
    for (const TreeFile& file : buildFiles)
        for (auto it = library.globalMatch(file.text); it.hasNext();)
            definedIn.insert(it.next().captured(1), file.path);
    QStringList found;
    for (const TreeFile& file : buildFiles) {
        for (auto it = links.globalMatch(file.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString linking = m.captured(1);
            // Only names from add_library are known here, so the links of an executable are passed
            // over, as are those of libraries defined in tests folders.
            if (!definedIn.contains(linking) || !isProgramFile(definedIn[linking])) continue;
            // Words such as PUBLIC and libraries from outside are picked up as names too, but
            // without a definition they have an empty path and drop out at the comparison.
            for (auto n = name.globalMatch(m.captured(2)); n.hasNext();) {
                const QString linked = n.next().captured();
                const QString where = definedIn.value(linked);
                // Floors are those of the files defining the two libraries, while the report names
                // the file that holds the link.
                if (floorOf(where) > floorOf(definedIn[linking]))
                    found << finding(
                        file.path, lineAt(file.text, m.capturedStart()),
                        QStringLiteral("%1 links %2 of %3")
                            .arg(linking, linked, where.section(QLatin1Char('/'), 0, -2)));
            }
        }
    }
    return found;
}

}  // namespace rules
