#pragma once
// What a search leaves behind for printing: the condition of the last search or refresh shown
// in a list, the list's own filter included. Each list keeps its own, for as long as it lives,
// so a search in one window never narrows another window's list or report.

#include "core/data/sql_condition.h"

class QObject;

namespace search {

void RememberSearch(QObject* list, const core::SqlCondition& condition);
// None when no search has been shown in the list.
core::SqlCondition LastSearch(const QObject* list);

}  // namespace search
