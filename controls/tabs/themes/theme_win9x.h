#pragma once
// xThemeWin9x: classic raised 3D tabs with cut-off upper corners and a 3D page frame. It is
// also the base of the other drawing themes, which change its layout, shapes, captions and
// backgrounds through the hooks below.

#include <QPointer>
#include <functional>

#include "gdi/types.h"
#include "tabs/tab_deck.h"
#include "tabs/themes/itheme.h"

namespace tabs {

// The control's state as the theme read it at its last refresh.
struct ThemeSnapshot {
    QPointer<QWidget> hwnd;
    int16_t activeTab = 0;
    int16_t activeHeight = 0;
    int16_t inactiveHeight = 0;
    int16_t count = 0;
    bool hasFocus = false;
    int16_t width = 0;
    int16_t height = 0;
    uint32_t outer = 0, topLeft = 0, bottomRight = 0;
    uint32_t activeFore = 0, activeStart = 0, activeEnd = 0;
    uint32_t inactiveFore = 0, inactiveStart = 0, inactiveEnd = 0;
    uint32_t disabledFore = 0, disabledBack = 0, hover = 0;
    int16_t xRadius = 0, yRadius = 0;
    int16_t pictureSize = 0;

    int strip() const { return std::max(activeHeight, inactiveHeight); }  // H
};

class ThemeWin9x : public ITheme {
  public:
    void SetControl(TabDeck* oTabDeck) override;
    void DrawBackground() override;
    void DrawBackgroundPropertyPages() override;
    void DrawBackgroundTabbedDialog() override;
    void DrawOnActiveTabChange() override { DrawTabs(); }
    void DrawTabs() override;
    void DrawTabsPropertyPages() override;
    void DrawTabsTabbedDialog() override;
    void MouseDownHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) override;
    void MouseUpHanlder(int16_t, int16_t, float, float) override {}
    void MouseMoveHanlder(int16_t, int16_t, float, float) override {}
    void ShowHideFocus() override;
    void ShowHideFocusPropertyPages() override;
    void ShowHideFocusTabbedDialog() override;
    void TimerEvent() override {}
    void ResetColorsToDefault() override;

    const ThemeSnapshot& snapshot() const { return s_; }

  protected:
    // Sets one colour, skipping a value the control refuses.
    static void guarded(const std::function<void()>& set);
    void RefreshState();
    // Calls one of the two style variants; any other style paints nothing.
    void byStyle(void (ThemeWin9x::*tabbedDialog)(), void (ThemeWin9x::*propertyPages)());

    // ---- Drawing helpers
    void line(int x1, int y1, int x2, int y2, uint32_t color);
    void gradient(int x1, int y1, int x2, int y2, uint32_t start, uint32_t end, int16_t steps,
                  bool left, bool right);
    void fillStrip();
    bool isActive(int i) const { return i == s_.activeTab; }
    // The tab's fill colours, or the disabled colour twice.
    uint32_t startColor(int i, const TabInfo& t) const;
    uint32_t endColor(int i, const TabInfo& t) const;
    // Surface font and text colour of the tab.
    void selectTabText(int i, const TabInfo& t);
    void drawTabPicture(const gdi::Picture& picture, int x, int y, int size);
    // Single-line text in the surface's font and colour.
    void drawText(const QString& text, gdi::RECT rect, uint32_t format);
    gdi::RECT measure(const QString& text, gdi::RECT rect);
    void focusRect(const gdi::RECT& rect);
    bool focusShown(int i) const;
    int tabTop(int i) const;
    virtual int tabBottom(int i) const;

    // ---- Tabbed dialog
    virtual void layoutTabbedDialog();
    virtual int lastTabRight() const { return s_.width - 1; }
    virtual void paintTabTabbedDialog(int i, const TabInfo& t);
    virtual void afterTabsTabbedDialog();
    virtual gdi::RECT tdTextRect(const TabInfo& t) const;
    virtual int tdPictureSize(const TabInfo& t) const;
    virtual int tdPictureTop(const TabInfo& t, int p) const;
    virtual int tdPictureInset() const { return 0; }
    void captionTabbedDialog(int i, const TabInfo& t);
    gdi::RECT centredCaption(const TabInfo& t, const gdi::RECT& textRect);

    // ---- Property pages
    virtual void layoutPropertyPages();
    virtual int ppPictureTerm() const;  // picture width added to a tab
    virtual int ppFirstInactiveRight(int w) const { return w; }
    virtual int ppGap(int i) const;  // space before tab i > 0
    virtual void paintTabPropertyPages(int i, const TabInfo& t);
    // The property-pages tab in the classic look, or in the flat look (every border in the
    // outer colour, no inner shadow, the active tab filled to its right edge and the bottom
    // lines one pixel longer).
    struct PageTabPens {
        uint32_t edge;   // top and left edges, bottom line
        uint32_t outer;  // right edge
        uint32_t inner;  // inner right shadow (classic look only)
        bool flat;
    };
    void paintPropertyPageTab(int i, const TabInfo& t, const PageTabPens& pens);
    void paintEachTab(void (ThemeWin9x::*shape)(int, const TabInfo&),
                      void (ThemeWin9x::*caption)(int, const TabInfo&));
    virtual void afterTabsPropertyPages();
    virtual gdi::RECT ppTextRect(const TabInfo& t) const;
    virtual int ppPictureSize() const;
    virtual void ppShiftCaption(gdi::RECT& caption, const gdi::RECT& text, int p, bool left) const;
    virtual void captionPropertyPages(int i, const TabInfo& t);
    bool tall() const { return s_.inactiveHeight + 2 > s_.activeHeight; }
    // The single-pixel page frame of the flat themes, below the strip.
    void drawFlatBackground();

    TabDeck* deck_ = nullptr;
    ThemeSnapshot s_;
};

}  // namespace tabs
