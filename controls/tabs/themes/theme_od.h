#pragma once
// xThemeOD: paints nothing itself; every paint and focus change becomes an event on which
// the host draws. In the designer, where no host code runs, it shows a notice instead.

#include "tabs/themes/itheme.h"

namespace tabs {

class ThemeOD final : public ITheme {
  public:
    void SetControl(TabDeck* oTabDeck) override;
    void DrawBackground() override;
    void DrawBackgroundPropertyPages() override {}
    void DrawBackgroundTabbedDialog() override {}
    void DrawOnActiveTabChange() override;
    void DrawTabs() override;
    void DrawTabsPropertyPages() override {}
    void DrawTabsTabbedDialog() override {}
    // No hit test: the host decides from the control's MouseDown and sets ActiveTab itself.
    void MouseDownHanlder(int16_t, int16_t, float, float) override {}
    void MouseUpHanlder(int16_t, int16_t, float, float) override {}
    void MouseMoveHanlder(int16_t, int16_t, float, float) override {}
    void ShowHideFocus() override;
    void ShowHideFocusPropertyPages() override {}
    void ShowHideFocusTabbedDialog() override {}
    void TimerEvent() override {}
    void ResetColorsToDefault() override {}

  private:
    TabDeck* deck_ = nullptr;
};

}  // namespace tabs
