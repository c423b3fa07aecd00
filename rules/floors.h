#pragma once
// The floors of the program, from the bottom: the platform layer; the control and class
// libraries; the program's core; the maintenance windows. Code reaches only down: no file of
// the program includes, and no library links, anything on a floor above its own. Tests may
// put windows of two floors together, and the program itself sits above every floor.

#include <QSet>
#include <QStringList>
#include <vector>

#include "rules/source_text.h"

namespace rules {

// "path:line: includes <header's path>" for every header a program file includes (by quotes or
// angle brackets) that lies on a floor above the file's. `files`: every path of the tree, to find
// the header as the compiler does: a quoted one beside the file first, then either below the
// include folders of the build.
QStringList upwardIncludes(const std::vector<TreeFile>& sources, const QSet<QString>& files);

// "path:line: <library> links <library> of <folder>" for every library a build file links to
// one defined on a floor above it.
QStringList upwardLinks(const std::vector<TreeFile>& buildFiles);

}  // namespace rules
