#include "maintenance/due/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/due/frm_check_detail.h"
#include "maintenance/due/frm_life_span.h"
#include "maintenance/due/frm_maintainance_due.h"

namespace due {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmMaintainanceDue"),
                        [] { return new frmMaintainanceDue; });
    forms::registerForm(QStringLiteral("frmCheckDetail"), [] { return new frmCheckDetail; });
    forms::registerForm(QStringLiteral("frmLifeSpan"), [] { return new frmLifeSpan; });
}

}  // namespace due
