#pragma once
// xThemeWinXP: flat gradient tabs with single-colour borders; the inactive tab under the
// pointer is marked with a band drawn in XOR mode, removed by a 10 ms timer once the pointer
// has left the tab.

#include "tabs/themes/theme_win9x.h"

namespace tabs {

class ThemeWinXP final : public ThemeWin9x {
  public:
    void DrawBackgroundTabbedDialog() override { drawFlatBackground(); }
    void DrawBackgroundPropertyPages() override { drawFlatBackground(); }
    void MouseDownHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) override;
    void MouseMoveHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) override;
    void TimerEvent() override;
    void ResetColorsToDefault() override;

    bool hovering() const { return hovering_; }
    int16_t hoveredTab() const { return hoveredTab_; }

  protected:
    void paintTabTabbedDialog(int i, const TabInfo& t) override;
    void afterTabsTabbedDialog() override;
    int ppPictureTerm() const override;
    int ppFirstInactiveRight(int w) const override { return w + 1; }
    int ppGap(int i) const override;
    void paintTabPropertyPages(int i, const TabInfo& t) override;
    void afterTabsPropertyPages() override;
    gdi::RECT ppTextRect(const TabInfo& t) const override;
    int ppPictureSize() const override;
    void ppShiftCaption(gdi::RECT& caption, const gdi::RECT& text, int p, bool left) const override;

  private:
    void drawBand();

    bool hovering_ = false;
    int16_t hoveredTab_ = 0;
    gdi::RECT hoverRect_;
    QPoint pointer_;
};

}  // namespace tabs
