#include "about/register_windows.h"

#include "about/frm_about.h"
#include "forms/form_registry.h"

namespace about {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmAbout"), [] { return new frmAbout; });
}

}  // namespace about
