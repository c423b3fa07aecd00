/*
 * Ties each of the four due-list window names to a function that makes a new window, so that a
 * window can be had from the registry by name alone; the names must match those used in look-ups.
 */
#include "maintenance/due/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/due/frm_check_detail.h"
#include "maintenance/due/frm_life_span.h"
#include "maintenance/due/frm_maintainance_due.h"
#include "maintenance/due/frm_reminder_run.h"

namespace due {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmMaintainanceDue"),
                        [] { return new frmMaintainanceDue; });
    forms::registerForm(QStringLiteral("frmCheckDetail"), [] { return new frmCheckDetail; });
    forms::registerForm(QStringLiteral("frmLifeSpan"), [] { return new frmLifeSpan; });
    forms::registerForm(QStringLiteral("frmReminderRun"), [] { return new frmReminderRun; });
}

}  // namespace due
