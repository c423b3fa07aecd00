/*
 * Registers a factory under each window's name, so that code can open the facility register and
 * the log window by that name.
 */
#include "maintenance/facility/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/facility/frm_equipment.h"
#include "maintenance/facility/frm_mlog.h"

namespace facility {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmEquipment"),
                        [] { return new maintenance::frmEquipment; });
    forms::registerForm(QStringLiteral("frmMlog"), [] { return new maintenance::frmMlog; });
}

}  // namespace facility
