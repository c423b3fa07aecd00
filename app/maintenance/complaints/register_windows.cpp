/*
 * Pairs the name of each complaint window with a factory, so that callers can get the window by
 * name; the names must match those passed to forms::Forms::get, such as the one the list uses.
 */
#include "maintenance/complaints/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/complaints/frm_adm_complaint.h"
#include "maintenance/complaints/frm_complaints.h"
#include "maintenance/complaints/frm_view_complaints.h"

namespace complaints {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmComplaints"),
                        [] { return new maintenance::frmComplaints; });
    forms::registerForm(QStringLiteral("frmViewComplaints"),
                        [] { return new maintenance::frmViewComplaints; });
    forms::registerForm(QStringLiteral("frmAdmComplaint"),
                        [] { return new maintenance::frmAdmComplaint; });
}

}  // namespace complaints
