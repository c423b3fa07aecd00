#pragma once
// xThemeRTabs: every tab a rounded rectangle reaching to the control's bottom, the page box
// painted over the tabs' lower parts after each tab paint.

#include "tabs/themes/theme_win9x.h"

namespace tabs {

class ThemeRTabs final : public ThemeWin9x {
  public:
    void DrawBackground() override;
    void DrawBackgroundTabbedDialog() override;
    void DrawBackgroundPropertyPages() override { DrawBackgroundTabbedDialog(); }
    void DrawTabs() override;
    void ShowHideFocusPropertyPages() override;
    void ResetColorsToDefault() override;

    bool backgroundReady() const { return backgroundReady_; }

  protected:
    int tabBottom(int i) const override { return ThemeWin9x::tabBottom(i) + 2; }
    int lastTabRight() const override { return s_.width; }
    void paintTabTabbedDialog(int i, const TabInfo& t) override { roundTab(i, t); }
    void afterTabsTabbedDialog() override;
    gdi::RECT tdTextRect(const TabInfo& t) const override;
    int tdPictureSize(const TabInfo& t) const override;
    int tdPictureTop(const TabInfo& t, int p) const override;
    int tdPictureInset() const override { return 4; }
    int ppPictureTerm() const override;
    int ppFirstInactiveRight(int w) const override { return w + 1; }
    int ppGap(int) const override { return 1; }
    void paintTabPropertyPages(int i, const TabInfo& t) override { roundTab(i, t); }
    void afterTabsPropertyPages() override {}
    void captionPropertyPages(int i, const TabInfo& t) override;

  private:
    void roundTab(int i, const TabInfo& t);
    // The property-pages caption rectangle: measured in the text rectangle, drawn from tl + 7.
    gdi::RECT ppCaption(const TabInfo& t, const gdi::RECT& text);

    bool backgroundReady_ = false;
};

}  // namespace tabs
