#pragma once
// Printing a register: its report narrowed to what the user searched for or to the caller's
// record, shown in a modal, maximised preview owned by the calling window.

#include <QString>

#include "core/data/sql_condition.h"
#include "core/mod_db.h"

class QWidget;

namespace reports {

struct RegisterReport;

// Narrows the recordset of the report's top command by the condition (opened again,
// read-only; none keeps every row) and shows the report. Any failure shows "An unhandled
// exception ocurred!" with the error and leaves the caller as it was. The recordset is
// released.
void ShowReport(QWidget* owner, const RegisterReport& report, modDB::RecordsetPtr& recordset,
                const core::SqlCondition& narrowing);

// A register window's Print: opens the layout's top command through the query runner and
// shows the report narrowed by the condition: the last search shown in the window's list
// (search::LastSearch) or the caller's record. A layout name that is no register report does
// nothing.
void PrintRegister(QWidget* owner, const QString& layoutName,
                   const core::SqlCondition& narrowing = {});

}  // namespace reports
