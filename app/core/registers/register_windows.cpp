/*
 * Ties each window name to a factory, so registering hands over a way to make the window and not a
 * window. Callers find the windows by these exact strings.
 */
#include "registers/register_windows.h"

#include "forms/form_registry.h"
#include "registers/reference_window.h"
#include "registers/services_window.h"

namespace registers {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmCategory"), [] { return new frmCategory; });
    forms::registerForm(QStringLiteral("frmDepartment"), [] { return new frmDepartment; });
    forms::registerForm(QStringLiteral("frmLocation"), [] { return new frmLocation; });
    forms::registerForm(QStringLiteral("frmServices"), [] { return new frmServices; });
}

}  // namespace registers
