/*
 * Registers a factory for the regression window under its form name, by which forms::Forms::get
 * then finds it.
 */
#include "maintenance/indicators/register_windows.h"

#include "forms/form_registry.h"
#include "maintenance/indicators/frm_regression_model.h"

namespace indicators {

void registerWindows() {
    forms::registerForm(QStringLiteral("frmRegressionModel"),
                        [] { return new maintenance::frmRegressionModel; });
}

}  // namespace indicators
