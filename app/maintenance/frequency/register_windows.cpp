/*
 * Registers a factory under the name frmFrequencyType, through which the form registry makes a new
 * window.
 */
#include "maintenance/frequency/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/frequency/frm_frequency_type.h"

namespace frequency {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmFrequencyType"),
                        [] { return new maintenance::frmFrequencyType; });
}

}  // namespace frequency
