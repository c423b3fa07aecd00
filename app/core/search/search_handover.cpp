/*
 * Keeps the latest condition of each list in one function-local map keyed by the list's address,
 * and drops the entry when that list is destroyed.
 */
#include "search/search_handover.h"
#include "runtime/unhandled_error.h"

#include <QHash>
#include <QObject>

namespace search {
namespace {

QHash<const QObject*, core::SqlCondition>& searches() {
    static QHash<const QObject*, core::SqlCondition> byList;
    return byList;
}

}  // namespace

void RememberSearch(QObject* list, const core::SqlCondition& condition) {
    if (!list) return;
    // Connected at the first insert only, so repeated searches do not pile up handlers on one
    // list.
    if (!searches().contains(list))
        QObject::connect(list, &QObject::destroyed,
                         rt::handlerForQt([list] { searches().remove(list); }));
    searches().insert(list, condition);
}

core::SqlCondition LastSearch(const QObject* list) {
    return searches().value(list);
}

}  // namespace search
