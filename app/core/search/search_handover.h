#pragma once
// What a window hands to a search and what a search leaves behind for printing.

#include <QString>

namespace modFunctioins {

// An extra condition beginning " and ", set by a window before it opens a search (the
// facility register, the staff picker); appended to every query a search window builds.
extern QString SearchExtraFilter;
// The last query run by a search or a refresh; printing narrows its report by it until the
// main window opens another window.
extern QString LastSearchSql;

}  // namespace modFunctioins
