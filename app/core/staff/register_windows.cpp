/*
 * Registers a factory under the name "frmStaff" that creates the staff window.
 */
#include "staff/register_windows.h"

#include "forms/form_registry.h"
#include "staff/frm_staff.h"

namespace staff {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmStaff"), [] { return new frmStaff; });
}

}  // namespace staff
