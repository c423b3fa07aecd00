#pragma once
// The interface of the tab control's exchangeable themes. The control calls SetControl,
// DrawBackground, DrawOnActiveTabChange, DrawTabs, the three mouse handlers, ShowHideFocus,
// TimerEvent and ResetColorsToDefault; the style variants are called by the themes
// themselves. An error raised inside an operation reaches the caller in the control.

#include <cstdint>

namespace tabs {

class TabDeck;

class ITheme {
  public:
    virtual ~ITheme() = default;
    virtual void SetControl(TabDeck* oTabDeck) = 0;
    virtual void DrawBackground() = 0;
    virtual void DrawBackgroundPropertyPages() = 0;
    virtual void DrawBackgroundTabbedDialog() = 0;
    virtual void DrawOnActiveTabChange() = 0;
    virtual void DrawTabs() = 0;
    virtual void DrawTabsPropertyPages() = 0;
    virtual void DrawTabsTabbedDialog() = 0;
    // The mouse handlers' names are those of the interface.
    virtual void MouseDownHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) = 0;
    virtual void MouseUpHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) = 0;
    virtual void MouseMoveHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) = 0;
    virtual void ShowHideFocus() = 0;
    virtual void ShowHideFocusPropertyPages() = 0;
    virtual void ShowHideFocusTabbedDialog() = 0;
    virtual void TimerEvent() = 0;
    virtual void ResetColorsToDefault() = 0;
};

}  // namespace tabs
