/*
 * Registers a factory under the name frmInspect, through which the registry can create the wizard.
 */
#include "maintenance/inspection/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/inspection/frm_inspect.h"

namespace inspection {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmInspect"), [] { return new maintenance::frmInspect; });
}

}  // namespace inspection
