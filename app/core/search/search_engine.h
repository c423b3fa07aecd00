#pragma once
// The record-form engine's search operations: they open a search window over a record
// window's list, its field names taken from the window's labels or from the base query.

#include <QPointer>
#include <QString>
#include <QStringList>

#include "search/frm_search.h"
#include "search/search_query.h"

namespace search {

// A record window's Search: the fields are the trimmed Tags of its lblObject labels.
QPointer<frmSearch> SearchButton(forms::Form* window, const QString& table, QWidget* view);
// A list window's Search: the fields are those of its list query, whose opening becomes every
// search's opening and whose filter stays part of every search. Nothing opens for a query
// without fields.
QPointer<frmSearch> SearchButtonX(forms::Form* window, const ListQuery& list, QWidget* view);
// Opens a new search window over the caller's list, modeless and owned by the caller; while
// a modal window shows, modal. An empty select part keeps "select * from ".
QPointer<frmSearch> SearchEngine(forms::Form* window, const QStringList& fieldNames,
                                 const QString& table, QWidget* view, const QString& selectPart,
                                 const core::SqlCondition& listFilter = {});

}  // namespace search
