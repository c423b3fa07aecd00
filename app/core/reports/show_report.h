#pragma once
// Printing a register: its report narrowed to the last search or to the caller's record,
// shown in a modal, maximised preview owned by the calling window.

#include <QString>

#include "core/mod_db.h"

class QWidget;

namespace reports {

struct RegisterReport;

// Narrows the recordset and shows the report. Empty criteria mean the last search
// (modFunctioins::LastSearchSql). In filter mode the criteria become the recordset's filter
// (a search query's condition through CriteriaToFilter, a plain condition as it is);
// otherwise the recordset is opened again, read-only, on the search query itself. Any
// failure shows "An unhandled exception ocurred!" with the error and leaves the caller as it
// was. The recordset is released.
void ShowReport(QWidget* owner, const RegisterReport& report, modDB::RecordsetPtr& recordset,
                QString criteria, bool filterMode);

// A register window's Print: opens the layout's top command through the query runner and
// shows the report. A layout name that is no register report does nothing.
void PrintRegister(QWidget* owner, const QString& layoutName, const QString& criteria = {},
                   bool filterMode = false);

}  // namespace reports
