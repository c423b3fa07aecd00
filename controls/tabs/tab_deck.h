#pragma once
// TabDeck: a strip of tabs that is also a container. Each control placed on it belongs to
// one tab; only the controls of the active tab are in view, the others are parked 75000
// units (the host's scale) to the left. Drawing and hit-testing belong to an exchangeable
// theme (themes/itheme.h) that draws on the control's surface through the operations below.

#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "activex/raise_event.h"
#include "activex/user_control.h"
#include "gdi/picture.h"
#include "tabs/tab_types.h"
#include "window/subclass.h"

namespace tabs {

class ITheme;

class TabDeck final : public ax::UserControl {
    Q_OBJECT

  public:
    static const QString kClassId;
    static const QString kProgId;
    // How far a contained control of an inactive tab is moved, and where parking starts,
    // in the host container's units.
    static constexpr int32_t kParkOffset = 75000;
    static constexpr int32_t kParkedLimit = -10000;
    static constexpr uintptr_t kMainTimerId = 1;

    explicit TabDeck(QWidget* parent = nullptr);
    ~TabDeck() override;

    const ax::PropertyTable& propertyTable() const override;
    // Contained controls are placed in the host's units, not in the surface's pixels.
    const ax::Scale& scale() const override;

    // ---- _TabDeck
    int16_t LastActiveTab() const { return lastActiveTab_; }
    QWidget* Handle() { return this; }
    gdi::DC* DC() { return &hDC(); }
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    int16_t TabCount() const { return int16_t(tabs_.size()); }
    void setTabCount(int16_t count);
    int16_t ActiveTab() const { return activeTab_; }
    void setActiveTab(int16_t tab);
    int32_t TabStyle() const { return tabStyle_; }
    void setTabStyle(int32_t style);
    int32_t TabTheme() const { return tabTheme_; }
    void setTabTheme(int32_t theme);
    int16_t ActiveTabHeight() const { return activeTabHeight_; }
    void setActiveTabHeight(int16_t height);
    int16_t InActiveTabHeight() const { return inActiveTabHeight_; }
    void setInActiveTabHeight(int16_t height);
    bool ShowFocusRect() const { return showFocusRect_; }
    void setShowFocusRect(bool show);
    uint32_t ActiveTabBackStartColor() const { return colors_.activeBackStart; }
    void setActiveTabBackStartColor(uint32_t c);
    uint32_t ActiveTabBackEndColor() const { return colors_.activeBackEnd; }
    void setActiveTabBackEndColor(uint32_t c);
    uint32_t InActiveTabBackStartColor() const { return colors_.inactiveBackStart; }
    void setInActiveTabBackStartColor(uint32_t c);
    uint32_t InActiveTabBackEndColor() const { return colors_.inactiveBackEnd; }
    void setInActiveTabBackEndColor(uint32_t c);
    uint32_t ActiveTabForeColor() const { return colors_.activeFore; }
    void setActiveTabForeColor(uint32_t c);
    uint32_t InActiveTabForeColor() const { return colors_.inactiveFore; }
    void setInActiveTabForeColor(uint32_t c);
    ax::FontRef ActiveTabFont() const { return activeTabFont_; }
    void setActiveTabFont(const ax::FontRef& font);
    ax::FontRef InActiveTabFont() const { return inActiveTabFont_; }
    void setInActiveTabFont(const ax::FontRef& font);
    uint32_t OuterBorderColor() const { return colors_.outerBorder; }
    void setOuterBorderColor(uint32_t c);
    uint32_t TopLeftInnerBorderColor() const { return colors_.topLeftInner; }
    void setTopLeftInnerBorderColor(uint32_t c);
    uint32_t BottomRightInnerBorderColor() const { return colors_.bottomRightInner; }
    void setBottomRightInnerBorderColor(uint32_t c);
    uint32_t TabStripBackColor() const { return colors_.stripBack; }
    void setTabStripBackColor(uint32_t c);
    uint32_t DisabledTabBackColor() const { return colors_.disabledBack; }
    void setDisabledTabBackColor(uint32_t c);
    uint32_t DisabledTabForeColor() const { return colors_.disabledFore; }
    void setDisabledTabForeColor(uint32_t c);
    QString TabCaption(int16_t iTabIndex) const;
    void setTabCaption(int16_t iTabIndex, const QString& caption);
    gdi::Picture TabPicture(int16_t iTabIndex) const;
    void setTabPicture(int16_t iTabIndex, const gdi::Picture& picture);
    bool TabEnabled(int16_t iTabIndex) const;
    void setTabEnabled(int16_t iTabIndex, bool enabled);
    uint32_t HoverColorInverted() const { return colors_.hover; }
    void setHoverColorInverted(uint32_t c);
    int16_t XRadius() const { return xRadius_; }
    void setXRadius(int16_t radius);
    int16_t YRadius() const { return yRadius_; }
    void setYRadius(int16_t radius);
    int32_t PictureAlign() const { return pictureAlign_; }
    void setPictureAlign(int32_t align);
    int32_t PictureSize() const { return pictureSize_; }
    void setPictureSize(int32_t size);
    uint32_t PictureMaskColor() const { return pictureMaskColor_; }
    void setPictureMaskColor(uint32_t c);
    bool UseMaskColor() const { return useMaskColor_; }
    void setUseMaskColor(bool use);
    // Pictures from an object with a ListImages collection of items with a Picture.
    void CopyTabImagesFromImageList(QObject* oIml);
    void ResetAllColors();

    // ---- The drawing surface, for the themes only (not part of the dispatch interface).
    QWidget* ControlHwnd() { return this; }
    gdi::DC& ControlHdc() { return hDC(); }
    void SetBackColor(uint32_t color);
    void SetForeColor(uint32_t color);
    void SetFillColor(uint32_t color);
    int16_t GetFillStyle() const;
    void SetFillStyle(int16_t style);
    int16_t GetDrawMode() const;
    void SetDrawMode(int16_t mode);
    void SetSurfaceFont(const ax::FontRef& font);
    int16_t GetScaleWidth() const;
    int16_t GetScaleHeight() const;
    // Error 9 outside the tab array.
    TabInfo GetTabInfo(int16_t index) const;
    void SetTabInfo(int16_t index, const TabInfo& info);
    bool GetHasFocus() const { return hasFocus_; }
    void SetHasFocus(bool focus) { hasFocus_ = focus; }
    bool IsUserMode() const;
    ax::AmbientProperties GetAmbient() const { return Ambient(); }
    bool GetAutoRedraw() const { return AutoRedraw(); }
    void SetAutoRedraw(bool on) { setAutoRedraw(on); }
    void ClearSurface() { Cls(); }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, bool box = false,
                  bool fill = false);
    int16_t GetTextWidth(const QString& text) const;
    int16_t GetTextHeight(const QString& text) const;
    void DrawPicture(const gdi::Picture& picture, int32_t x, int32_t y, int16_t width = -1,
                     int16_t height = -1);
    void RaiseDrawBackground();
    void RaiseDrawTabs();
    void RaiseDrawOnActiveTabChange();
    void RaiseShowHideFocus();
    void EnableTimer(int16_t intervalMs);
    void FillTabShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, int16_t steps,
                      bool left, bool right);
    void FillTabShapeRect(const gdi::RECT& rect, uint32_t color, int16_t steps, bool left,
                          bool right);
    void GradientTabShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t startColor,
                          uint32_t endColor, int16_t steps, bool left, bool right);
    void GradientTabShapeRect(const gdi::RECT& rect, uint32_t startColor, uint32_t endColor,
                              int16_t steps, bool left, bool right);
    // Asks for an immediate repaint.
    void RefreshSurface() { Refresh(); }

    // ---- State for the host's designer and tests.
    ITheme* theme() const { return theme_.get(); }
    bool initialised() const { return initialised_; }
    bool busy() const { return busy_; }
    bool designSubclassed() const { return designHook_ != 0; }
    QString accessCharacters() const { return accessChars_; }
    // The key that names a contained control in the tabs' lists.
    static QString GetControlKey(QWidget* control);
    // Runs the painting now when the control is shown (else at its next show).
    void Refresh() { static_cast<void>(redraw()); }
    // The control's mouse-down handling, as the designer's window procedure calls it.
    void MouseDownHandling(int16_t button, int16_t shift, float x, float y);

  signals:
    // __TabDeck, in DISPID order; arguments by reference where handlers may change them.
    void BeforeTabSwitch(int16_t iNewActiveTab, bool& bCancel);
    void TabSwitch(int16_t iLastActiveTab);
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& y);
    void AfterCompleteInit();
    void DrawBackground(QWidget* lhWnd, gdi::DC* lhDC);
    void DrawTabs(QWidget* lhWnd, gdi::DC* lhDC);
    void DrawOnActiveTabChange(QWidget* lhWnd, gdi::DC* lhDC);
    void ShowHideFocus(QWidget* lhWnd, gdi::DC* lhDC, bool bIsFocused);

  protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const ax::PropertyBag& bag) override;
    void UserControl_WriteProperties(ax::PropertyBag& bag) const override;
    void UserControl_AccessKeyPress(int keyAscii) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_GotFocus() override;
    void UserControl_LostFocus() override;
    void UserControl_MouseDown(int button, int shift, float x, float y) override;
    void UserControl_MouseMove(int button, int shift, float x, float y) override;
    void UserControl_MouseUp(int button, int shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_KeyDown(int& keyCode, int& shift) override;
    void UserControl_KeyUp(int& keyCode, int& shift) override;
    void UserControl_KeyPress(int& keyAscii) override;

  private:
    struct Colors {
        uint32_t activeBackStart = 0x8000000F;
        uint32_t activeBackEnd = 0x8000000F;
        uint32_t inactiveBackStart = 0x8000000F;
        uint32_t inactiveBackEnd = 0x8000000F;
        uint32_t activeFore = 0x80000012;
        uint32_t inactiveFore = 0x80000012;
        uint32_t outerBorder = 0x80000015;
        uint32_t topLeftInner = 0x80000014;
        uint32_t bottomRightInner = 0x80000010;
        uint32_t stripBack = 0x8000000F;
        uint32_t disabledBack = 0x80000010;
        uint32_t disabledFore = 0x80000014;
        uint32_t hover = 0xC43800;
    };

    // Stores a value, repaints and reports the property.
    template <class T>
    void store(T& field, const T& value, const char* name);
    // Runs the painting now when shown, else at the next show.
    ax::AfterHost redraw();
    // Tells the container which property changed: its host's code may run there.
    ax::AfterHost reportChange(const QString& propertyName);
    // Runs an operation of the theme, which may hand the drawing to the host (the owner-drawn
    // theme) or make a tab active (a click). A runtime error goes on to the caller.
    ax::AfterHost runTheme(const std::function<void(ITheme&)>& operation);
    void checkTabIndex(int16_t index) const;  // error 9
    bool designMode() const { return !IsUserMode(); }
    bool activeTabExists() const { return activeTab_ >= 0 && activeTab_ < TabCount(); }

    // ---- Switching and contained controls (tab_deck_switch.cpp)
    ax::AfterHost makeActive(int16_t tab);
    void SwitchTabControls();
    void SnapshotActiveTabControls();
    bool TabOwnsControl(int16_t tab, const QString& key) const;
    void AssignControlsToTabs();
    ax::AfterHost ResizeTabArray(int16_t count);
    void RebuildAccessKeys();
    void ReleaseTabResources();

    // ---- Input, focus and painting (tab_deck_input.cpp)
    class BusyScope;
    ax::AfterHost whileBusy(const std::function<ax::AfterHost()>& handling);
    ax::AfterHost repaintDropped();
    ax::AfterHost drawWhole(const std::function<ax::AfterHost()>& drawing);
    void putBack(const QImage& picture);
    ax::AfterHost Paint();
    void UpdateFocusDisplay();
    ax::AfterHost navigate(int keyCode, int shift);
    void mouseButton(bool down, int16_t button, int16_t shift, float x, float y);

    // ---- Themes and the designer (tab_deck.cpp, tab_deck_design.cpp)
    void CreateTheme(int32_t theme);
    void StartDesignSubclass();
    void StopDesignSubclass();

    std::vector<TabInfo> tabs_;
    int16_t activeTab_ = 0;
    int16_t lastActiveTab_ = 0;
    int32_t tabStyle_ = xStyleTabbedDialog;
    int32_t tabTheme_ = xThemeWin9x;
    int16_t activeTabHeight_ = 20;
    int16_t inActiveTabHeight_ = 18;
    bool showFocusRect_ = true;
    Colors colors_;
    ax::FontRef activeTabFont_;
    ax::FontRef inActiveTabFont_;
    int16_t xRadius_ = 10;
    int16_t yRadius_ = 10;
    int32_t pictureAlign_ = xAlignLeftEdge;
    int32_t pictureSize_ = xSizeSmall;
    uint32_t pictureMaskColor_ = 0xC0C0C0;
    bool useMaskColor_ = true;
    QString accessChars_;

    std::unique_ptr<ITheme> theme_;
    bool initialised_ = false;
    bool hasFocus_ = false;
    bool busy_ = false;
    bool paintDropped_ = false;  // a paint asked for while busy
    bool cancel_ = false;
    wnd::HookId designHook_ = 0;
};

}  // namespace tabs
