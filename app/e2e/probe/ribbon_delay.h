#pragma once
// A main window whose load takes long, as on a busy machine: with BRANTISOL_E2E_RIBBON_DELAY_MS
// set, the program stalls that many milliseconds the first time a part is added to the main
// window's ribbon before the window shows. Its timers fall due meanwhile and fire at the next
// events the load lets run.

namespace probe {

// Watches for the ribbon's first part when the variable is set.
void delayRibbonBuildWhenAsked();

}  // namespace probe
