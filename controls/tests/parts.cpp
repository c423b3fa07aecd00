/*
 * Compares two snapshots of a control's parts by identity and puts into words the differences that
 * exceed an allowance. changesBetween indexes the earlier snapshot by id, walks the later one for
 * additions and content changes, then walks the earlier one again for removals and order.
 * changesBeyond takes the allowance off that result and returns the excess, an empty list when
 * there is none.
 */
#include "parts.h"

#include <QHash>

namespace event_table {

PartChanges changesBetween(const Parts& from, const Parts& to) {
    QHash<QString, QString> before;
    for (const Part& part : from)
        if (!part.id.isEmpty()) before.insert(part.id, part.content);
    PartChanges changes;
    QSet<QString> kept;
    QStringList keptInOrder;
    for (const Part& part : to) {
        // A part with no id matches nothing, so it counts as added even if the earlier snapshot
        // held it too.
        const auto it = part.id.isEmpty() ? before.cend() : before.constFind(part.id);
        if (it == before.cend()) {
            ++changes.added;
            continue;
        }
        kept.insert(part.id);
        keptInOrder << part.id;
        if (it.value() != part.content) changes.changed.insert(part.id);
    }
    QStringList wasInOrder;
    for (const Part& part : from) {
        if (part.id.isEmpty()) continue;
        if (kept.contains(part.id))
            wasInOrder << part.id;
        else
            changes.removed.insert(part.id);
    }
    // Both lists hold only the parts found in both snapshots, so a removal alone is no reorder: a,
    // b, c to a, c compares equal, while a, b, c to c, a compares a, c with c, a.
    changes.reordered = wasInOrder != keptInOrder;
    return changes;
}

namespace {

QString listed(QSet<QString> ids) {
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    return sorted.join(QStringLiteral(", "));
}

QString contentOf(const Parts& parts, const QString& id) {
    for (const Part& part : parts)
        if (part.id == id) return part.content;
    return {};
}

}  // namespace

QStringList changesBeyond(const Parts& from, const Parts& to, const PartChanges& allowed,
                          bool exact) {
    const PartChanges found = changesBetween(from, to);
    const PartChanges none;
    const PartChanges& may = exact ? none : allowed;
    QStringList beyond;
    const QSet<QString> removed = found.removed - may.removed;
    if (!removed.isEmpty()) beyond << QStringLiteral("removed %1").arg(listed(removed));
    QStringList changed(found.changed.begin(), found.changed.end());
    changed.sort();
    for (const QString& id : changed)
        if (!may.changed.contains(id))
            beyond << QStringLiteral("changed %1 from \"%2\" to \"%3\"")
                          .arg(id, contentOf(from, id), contentOf(to, id));
    // Additions are compared by number alone, and fewer than allowed passes.
    if (found.added > may.added)
        beyond << QStringLiteral("added %1 (on its own %2)").arg(found.added).arg(may.added);
    if (found.reordered && !may.reordered) beyond << QStringLiteral("reordered them");
    return beyond;
}

}  // namespace event_table
