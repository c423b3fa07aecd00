#pragma once
// The parts of a control that a host can change (the grid's rows, the explorer bar's groups,
// the tabs), each by an identity that follows it wherever it moves (a row's RowData, a group's
// title, a tab's caption) with what it holds, in the order the control shows them.
//
// What a trigger may do to the parts is what it does with no handler at all: the same trigger
// run on an untouched control gives the changes it makes on its own. Inside a handler the host
// changes the parts; from what it left, the control may make only those changes again, each
// to the same part by identity, never to a part that took the position of another.

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace event_table {

struct Part {
    QString id;  // empty for a part with no identity yet (a row just added)
    QString content;
};
using Parts = std::vector<Part>;

struct PartChanges {
    QSet<QString> removed;
    QSet<QString> changed;
    int added = 0;
    bool reordered = false;  // the parts in both are in another order
};

PartChanges changesBetween(const Parts& from, const Parts& to);

// The changes from `from` to `to` beyond those allowed, each told in words (a changed part
// with what it held before and after); none when the control kept to them. With `exact`, the
// control was to change nothing at all.
QStringList changesBeyond(const Parts& from, const Parts& to, const PartChanges& allowed,
                          bool exact);

}  // namespace event_table
