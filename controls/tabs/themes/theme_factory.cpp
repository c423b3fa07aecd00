/*
 * Turns a theme number into a new object that the caller owns; a known number gives a theme with
 * no control attached, so SetControl must run before its drawing calls, which work through the
 * stored TabDeck pointer.
 */
#include "tabs/themes/theme_factory.h"

#include "tabs/tab_types.h"
#include "tabs/themes/theme_od.h"
#include "tabs/themes/theme_rtabs.h"
#include "tabs/themes/theme_vs2003.h"
#include "tabs/themes/theme_win9x.h"
#include "tabs/themes/theme_winxp.h"

namespace tabs {

std::unique_ptr<ITheme> createTheme(int32_t theme) {
    switch (theme) {
        case xThemeWin9x:
            return std::make_unique<ThemeWin9x>();
        case xThemeWinXP:
            return std::make_unique<ThemeWinXP>();
        case xThemeVS2003:
            return std::make_unique<ThemeVS2003>();
        case xThemeRTabs:
            return std::make_unique<ThemeRTabs>();
        case xThemeOD:
            return std::make_unique<ThemeOD>();
        default:
            return nullptr;
    }
}

}  // namespace tabs
