#pragma once
// xThemeVS2003: flat rectangular tabs with single-pixel borders, always sized by their
// captions (both styles look the same).

#include "tabs/themes/theme_win9x.h"

namespace tabs {

class ThemeVS2003 final : public ThemeWin9x {
  public:
    void DrawBackgroundTabbedDialog() override { DrawBackgroundPropertyPages(); }
    void DrawBackgroundPropertyPages() override { drawFlatBackground(); }
    void DrawTabsTabbedDialog() override { DrawTabsPropertyPages(); }
    void ShowHideFocusTabbedDialog() override { ShowHideFocusPropertyPages(); }
    void ResetColorsToDefault() override;

  protected:
    int ppPictureTerm() const override;
    int ppFirstInactiveRight(int w) const override { return w + 1; }
    void paintTabPropertyPages(int i, const TabInfo& t) override;
    void afterTabsPropertyPages() override;
    gdi::RECT ppTextRect(const TabInfo& t) const override;
    void ppShiftCaption(gdi::RECT& caption, const gdi::RECT& text, int p, bool left) const override;
};

}  // namespace tabs
