/*
 * Gives the form registry a factory for each shell window; it must run before ShowStartupForms,
 * which fetches splash and log-in by these names.
 */
#include "core/shell/register_windows.h"

#include "core/shell/frm_login.h"
#include "core/shell/frm_main.h"
#include "core/shell/frm_splash.h"
#include "forms/form_registry.h"

namespace shell {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmSplash"), [] { return new frmSplash; });
    forms::registerForm(QStringLiteral("frmLogin"), [] { return new frmLogin; });
    forms::registerForm(QStringLiteral("frmMain"), [] { return new frmMain; });
}

}  // namespace shell
