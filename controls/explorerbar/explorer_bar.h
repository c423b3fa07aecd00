#pragma once
// ExplorerBar: a vertical side bar of groups stacked from the top. Each group has a header
// box (title, optional big icon, expand button) and below it an item panel listing clickable
// items or, for a detail group, a panel with a picture, a bold title and wrapped text. Groups
// open and close with a sliding, optionally fading animation; clicks on hyperlink items raise
// ItemClick. Groups that do not fit scroll with the strip at the right edge and the wheel.
//
// Header boxes (picGroup) and item panels (picItems) are picture-box elements, element i
// showing group i; the control paints its background, the boxes paint themselves on their
// own surfaces. Everything is in pixels except the control's own width and height (twips).

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "activex/picture_box.h"
#include "activex/raise_event.h"
#include "activex/shape.h"
#include "activex/timer.h"
#include "activex/user_control.h"
#include "explorerbar/explorer_records.h"
#include "explorerbar/window_hook.h"
#include "gdi/dc.h"
#include "gdi/picture.h"

namespace explorerbar {

// The colour properties, in one list: name, DISPID, default (0x00BBGGRR).
#define EXPLORERBAR_COLOURS(X)                              \
    X(BackColor, 0x68030033, 0xE6AA8C)                      \
    X(DetailsForeColor, 0x68030031, 0x000000)               \
    X(GradientBackColor, 0x6803002F, 0xCC6633)              \
    X(GradientNormalHeaderBackColor, 0x6803002E, 0xF0D2C5)  \
    X(GradientNormalItemBackColor, 0x6803002D, 0xF7DFD6)    \
    X(GradientSpecialHeaderBackColor, 0x6803002C, 0xB24801) \
    X(GradientSpecialItemBackColor, 0x6803002B, 0xF7DFD6)   \
    X(NormalArrowDownColor, 0x68030027, 0xC65D21)           \
    X(NormalArrowHoverColor, 0x68030026, 0xC65D21)          \
    X(NormalArrowUpColor, 0x68030025, 0xFF8E42)             \
    X(NormalButtonBackColor, 0x68030024, 0xFFFFFF)          \
    X(NormalButtonDownColor, 0x68030023, 0xF0CDC0)          \
    X(NormalButtonHoverColor, 0x68030022, 0xF09D90)         \
    X(NormalButtonUpColor, 0x6803001E, 0xF0CDC0)            \
    X(NormalHeaderBackColor, 0x6803001D, 0xFFFFFF)          \
    X(NormalHeaderForeColor, 0x6803001C, 0xC65D21)          \
    X(NormalHeaderHoverColor, 0x6803001B, 0xFF8E42)         \
    X(NormalItemBackColor, 0x6803001A, 0xF7DFD6)            \
    X(NormalItemBorderColor, 0x68030019, 0xFFFFFF)          \
    X(NormalItemForeColor, 0x68030018, 0xC65D21)            \
    X(NormalItemHoverColor, 0x68030017, 0xFF8E42)           \
    X(SpecialArrowDownColor, 0x68030012, 0xFF8E42)          \
    X(SpecialArrowHoverColor, 0x68030011, 0xFFFFFF)         \
    X(SpecialArrowUpColor, 0x68030010, 0xFFFFFF)            \
    X(SpecialButtonBackColor, 0x6803000F, 0xBC5215)         \
    X(SpecialButtonDownColor, 0x6803000E, 0xB24801)         \
    X(SpecialButtonHoverColor, 0x6803000D, 0xC6AD71)        \
    X(SpecialButtonUpColor, 0x68030009, 0xC67D41)           \
    X(SpecialHeaderBackColor, 0x68030008, 0xBC5215)         \
    X(SpecialHeaderForeColor, 0x68030007, 0xFFFFFF)         \
    X(SpecialHeaderHoverColor, 0x68030006, 0xFF8E42)        \
    X(SpecialItemBackColor, 0x68030005, 0xF7DFD6)           \
    X(SpecialItemBorderColor, 0x68030004, 0xFFFFFF)         \
    X(SpecialItemForeColor, 0x68030003, 0xC65D21)           \
    X(SpecialItemHoverColor, 0x68030002, 0xFF8E42)

enum class BarColour : int {
#define EXPLORERBAR_ENUM(name, dispId, value) name,
    EXPLORERBAR_COLOURS(EXPLORERBAR_ENUM)
#undef EXPLORERBAR_ENUM
        Count
};

// The six custom button picture slots.
enum ButtonPictureSlot : int {
    NormalUp = 0,
    NormalHover = 1,
    NormalDown = 2,
    SpecialUp = 3,
    SpecialHover = 4,
    SpecialDown = 5,
};

class ExplorerBar final : public ax::UserControl {
    Q_OBJECT

  public:
    static const QString kClassId;
    static const QString kProgId;
    static constexpr int kStripWidth = 17;
    static constexpr int kMinimumWidthPixels = 201;
    static constexpr int kMaximumWidthTwips = 3252;
    static constexpr int kAnimationInterval = 20;
    static constexpr int kScrollStep = 10;  // pixels the groups move per step of the strip

    explicit ExplorerBar(QWidget* parent = nullptr);
    ~ExplorerBar() override;

    const ax::PropertyTable& propertyTable() const override;

    // ---- Groups and items (explorer_bar_groups.cpp)
    int16_t AddDetailGroup(const QString& Title, const QString& DetailTitle,
                           const QString& DetailCaption, const QString& ToolTipText = {},
                           const gdi::Picture& DetailPicture = {}, int32_t WindowState = Expanded,
                           const gdi::Picture& BigIcon = {},
                           const gdi::Picture& ItemsBackground = {});
    int16_t AddItem(int16_t Index, const QString& Caption, const QString& Tag = {},
                    const QString& ToolTipText = {}, bool IsHyperlink = true,
                    const gdi::Picture& SmallIcon = {}, bool Active = false);
    int16_t AddNormalGroup(const QString& Title, const QString& ToolTipText = {},
                           int32_t WindowState = Expanded, const gdi::Picture& BigIcon = {},
                           const gdi::Picture& ItemsBackground = {});
    int16_t AddSpecialGroup(const QString& Title, const QString& ToolTipText = {},
                            int32_t WindowState = Expanded, const gdi::Picture& BigIcon = {},
                            const gdi::Picture& ItemsBackground = {});
    int16_t DeleteGroup(int16_t Index);
    int16_t DeleteItem(int16_t Index, int16_t Item);
    bool FullTextShowed(int16_t Index, int16_t Item = -1) const;
    QString GetGroupTitle(int16_t Index) const;
    QString GetDetailCaption(int16_t Index) const;
    int16_t GetGroupCount() const { return GroupCount_; }
    gdi::Picture GetGroupIcon(int16_t Index) const;
    bool GetItemActive(int16_t Index, int16_t Item) const;
    QString GetItemCaption(int16_t Index, int16_t Item, bool StripTab = false) const;
    int32_t GetItemCount(int16_t Index) const;
    bool GetItemHyperlink(int16_t Index, int16_t Item) const;
    gdi::Picture GetItemIcon(int16_t Index, int16_t Item) const;
    QString GetItemTag(int16_t Index, int16_t Item) const;
    int32_t GetWindowState(int16_t Index) const;
    bool SetDetailCaption(int16_t Index, const QString& NewCaption);
    bool SetDetailPicture(int16_t Index, const gdi::Picture& NewPicture = {});
    bool SetDetailTitle(int16_t Index, const QString& NewTitle);
    bool SetItemActive(int16_t Index, int16_t Item, bool NewActive = false);
    bool SetItemBackgroundPicture(int16_t Index, const gdi::Picture& NewPicture = {});
    bool SetItemCaption(int16_t Index, int16_t Item, const QString& NewCaption = {});
    bool SetItemHyperlink(int16_t Index, int16_t Item, bool NewHypelink = false);
    bool SetItemSmallIcon(int16_t Index, int16_t Item, const gdi::Picture& NewIcon = {});
    bool SetItemTag(int16_t Index, int16_t Item, const QString& NewTag = {});
    bool SetGroupBigIcon(int16_t Index, const gdi::Picture& NewIcon = {});
    bool SetGroupTitle(int16_t Index, const QString& NewTitle = {});
    bool SetToolTipText(int16_t Index, int16_t Item = -1, const QString& ToolTipText = {});
    bool SetWindowState(int16_t Index, int32_t NewWindowState = Expanded);
    void ClearAllGroupItems(int16_t Index);
    void ClearAllGroups();

    // ---- Drawing (explorer_bar_paint.cpp)
    void Refresh();

    // ---- Window hook (explorer_bar_hook.cpp)
    void Subclass_WndProc(bool bBefore, bool& bHandled, int64_t& lReturn, wnd::HWND& lhWnd,
                          uint32_t& uMsg, uint64_t& wParam, int64_t& lParam);

    // ---- Properties (explorer_bar_properties.cpp)
#define EXPLORERBAR_ACCESSORS(name, dispId, value) \
    uint32_t name() const {                        \
        return colours_[int(BarColour::name)];     \
    }                                              \
    void set##name(uint32_t color) {               \
        setColour(BarColour::name, color);         \
    }
    EXPLORERBAR_COLOURS(EXPLORERBAR_ACCESSORS)
#undef EXPLORERBAR_ACCESSORS
    uint32_t colour(BarColour which) const {
        return colours_[int(which)];
    }
    void setColour(BarColour which, uint32_t color);

    int32_t Animation() const {
        return int32_t(animation_);
    }
    void setAnimation(int32_t animation);
    uint32_t BorderColor() const {
        return shpBorder_->BorderColor();
    }
    void setBorderColor(uint32_t color);
    ax::FontRef Font() const {
        return ax::UserControl::Font();
    }
    void setFont(const ax::FontRef& font);
    bool GradientSwap() const {
        return gradientSwap_;
    }
    void setGradientSwap(bool swap);
    int32_t HeaderHeight() const {
        return int32_t(headerHeight_);
    }
    void setHeaderHeight(int32_t height);
    bool Locked() const {
        return locked_;
    }
    void setLocked(bool locked);
    bool OpenOneGroupOnly() const {
        return openOneGroupOnly_;
    }
    void setOpenOneGroupOnly(bool on);
    bool ShowBorder() const {
        return shpBorder_->Visible();
    }
    void setShowBorder(bool show);
    bool SoundGroupClicked() const {
        return soundGroupClicked_;
    }
    void setSoundGroupClicked(bool on);
    bool SoundItemClicked() const {
        return soundItemClicked_;
    }
    void setSoundItemClicked(bool on);
    bool UseAlphaBlend() const {
        return useAlphaBlend_;
    }
    void setUseAlphaBlend(bool on);
    bool UseWindowTheme() const {
        return useWindowTheme_;
    }
    void setUseWindowTheme(bool on);
    gdi::Picture ButtonPicture(int slot) const {
        return buttonPictures_[size_t(slot)];
    }
    void StoreButtonPicture(int slot, const gdi::Picture& picture, const QString& key);

    // ---- State for the host's layout, tests and the painters.
    int16_t AnimationStep() const {
        return animationStep_;
    }
    bool CustomButtonPictures() const {
        return customButtonPictures_;
    }
    int16_t AnimatingGroup() const {
        return animatingGroup_;
    }
    int16_t HoverGroup() const {
        return hoverGroup_;
    }
    bool Themed() const {
        return themed_;
    }
    bool AnimationRunning() const {
        return tmrAnimation_->Enabled();
    }
    int32_t WheelScrollLines() const {
        return wheelScrollLines_;
    }
    bool MouseTracking() const {
        return mouseTracking_;
    }
    const ExplorerGroup& group(int index) const {
        return Groups_[size_t(index)];
    }
    ax::PictureBox* picGroup(int index) const {
        return picGroup_[size_t(index)];
    }
    ax::PictureBox* picItems(int index) const {
        return picItems_[size_t(index)];
    }
    int boxCount() const {
        return int(picGroup_.size());
    }
    ax::PictureBox* tsbVertical() const {
        return tsbVertical_;
    }
    const WindowHook& hooks() const {
        return hooks_;
    }
    // The bytes of the last click sound played; held until the next one or the control's end.
    const QByteArray& clickSound() const {
        return clickSound_;
    }
    int StripLeft() const;
    int HeaderPixels() const {
        return headerHeight_ == ButtonHeights::High ? 38 : 32;
    }

  signals:
    // __ExplorerBar; every argument by reference, as the handlers receive them.
    void Collapse(int16_t& Index);
    void Expand(int16_t& Index);
    void GroupClick(int16_t& Index, int32_t& WindowState);
    void ItemClick(int16_t& Index, int16_t& Item);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& y);

  protected:
    void UserControl_ReadProperties(const ax::PropertyBag& bag) override;
    void UserControl_AmbientChanged(const QString& propertyName) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_MouseMove(int button, int shift, float x, float y) override;

  private:
    // ---- Groups (explorer_bar_groups.cpp)
    int16_t AddGroup(const QString& Title, const QString& ToolTipText, int32_t WindowState,
                     const gdi::Picture& BigIcon, const gdi::Picture& ItemsBackground,
                     bool IsSpecial, bool IsDetail, const QString& DetailTitle,
                     const QString& DetailCaption, const gdi::Picture& DetailPicture);
    bool IsGroupIndexValid(int Index) const;
    // A group's record by its identity, which holds while groups before it come and go.
    uint64_t groupId(int Index) const;
    int groupIndexOf(uint64_t Id) const;  // -1 when the group is gone
    bool IsItemIndexValid(int Index, int Item) const;
    bool SetGroupData(int Code, int16_t Index, int16_t Item, const QString& Text,
                      int32_t WindowState, const gdi::Picture& Picture, bool IsHyperlink,
                      bool Active);
    void CollapseOtherGroups(int Index);
    void forgetGroup(int Index);
    void createBoxes(int index);
    void destroyLastBoxes();

    // ---- Properties and lifecycle (explorer_bar_properties.cpp)
    void changed(const QString& name, bool redraw);
    bool AllButtonPicturesSet() const;
    void ApplyAlignment();
    static int maximumWidth();
    bool tooWide() const;
    void installHooks();
    void hookBoxes(int index);  // group index's header box and item panel
    bool designMode() const {
        return !Ambient().UserMode;
    }

    // ---- Drawing (explorer_bar_paint.cpp)
    int32_t StackGroups();
    void PaintBackground();
    void PaintHeader(int Index, int Y, int& NextY);
    void PaintHeaderText(int Index);
    void PaintExpandButton(int Index);
    void PaintChevrons(int Index, int X, int Y, int32_t WindowState, gdi::COLORREF Color);
    void PaintItems(int Index, int Y, int& NextY);
    void PaintDetail(int Index, int Y, int& NextY);
    void PaintPanelBackground(int Index, uint32_t Border, uint32_t Back, uint32_t Gradient);
    void PaintThemePart(gdi::DC& dc, int Part, int State, const gdi::RECT& Rect);
    void FillGradient(gdi::DC& dc, gdi::RECT Rect, uint32_t ColorA, uint32_t ColorB, bool Band);
    void paintDesignCaption();
    void repaintHeader(int Index);
    void repaintItems(int Index);
    int textWidth(const QString& text, bool bold = false) const;
    int textHeight(const QString& text) const;
    gdi::Font drawingFont(bool bold, bool underline = false) const;

    // The space between two groups.
    int groupGap() const {
        return themed_ ? 9 : 11;
    }

    // ---- Scrolling (explorer_bar_scroll.cpp)
    // How far the groups are scrolled up, in pixels: 0 while they fit.
    int ScrollOffset() const;
    void SetScrollRange(int Total);
    void ScrollTo(int Position);
    void ScrollStrip(uint32_t Code, int Thumb);
    void ScrollWheel(int Lines);
    void RestackGroups();

    // ---- Input (explorer_bar_input.cpp)
    void connectHeader(ax::PictureBox* box, int index);
    void connectPanel(ax::PictureBox* box, int index);
    gdi::RECT headerHitArea(int Index) const;
    // Raises Collapse or Expand when the header's state changed outside a move.
    [[nodiscard]] ax::AfterHost HoverHeader(int Index, int Button, int Shift, float X, float Y,
                                            bool IsMove);
    void HoverItems(int Index, int Button, int Shift, float X, float Y, bool IsMove);
    void ResetHeaderHover();
    // The pointer left group Index's item panel: its hot links go back to normal.
    void LeaveItems(int Index);
    // A point of the bar's surface in a box's client pixels.
    static QPointF inBox(const ax::PictureBox* box, QPointF onBar);
    // HoverHeader and HoverItems at a point of the bar's surface.
    [[nodiscard]] ax::AfterHost hoverHeaderAt(int Index, int Button, int Shift, QPointF onBar,
                                              bool IsMove);
    void hoverItemsAt(int Index, int Button, int Shift, QPointF onBar, bool IsMove);
    // onBar: where the release found the pointer on the bar's surface.
    void headerMouseUp(int Index, int Button, int Shift, float X, float Y, QPointF onBar);
    // A header press that no release will end: group Index's header is pressed no more.
    void endPress(int Index);
    void itemsMouseUp(int Index, int Button, int Shift, float X, float Y, QPointF onBar);
    void PlayClickSound(int Id);
    // Box Box was pressed: answers the group it shows (-1 for none), the one the press is about.
    int notePress(int Box);
    // The group an event of box Box is about: while Button is held (or on its release), the
    // group pressed, wherever it is now (-1 when gone); else the group the box shows.
    int boxGroup(int Box, int Button) const;
    // Raises an event about group Group and answers where that group is after it: -1 when a
    // handler removed it; none when a handler deleted the bar (nothing of it may be touched).
    template <typename... Params, typename... Args>
    std::optional<int> raiseAbout(int Group, void (ExplorerBar::*raised)(Params...),
                                  Args&&... args) {
        const uint64_t id = groupId(Group);
        const ax::AfterHost after = ax::raiseEvent(*this, raised, std::forward<Args>(args)...);
        if (after.gone()) return std::nullopt;
        return after.changed() ? groupIndexOf(id) : Group;
    }
    // A mouse event about group Group: where that group is after it, -1 when it or the bar is
    // gone.
    int raiseMouse(void (ExplorerBar::*event)(int16_t&, int16_t&, float&, float&), int Group,
                   int Button, int Shift, float X, float Y);

    // ---- Animation (explorer_bar_animation.cpp)
    void StartCollapse(int Index);
    void ShowPanel(int Index);
    void EndAnimation(bool Enable);
    bool fadeSteps() const;
    // Ends a running animation at once, its panel in its final state.
    void cutAnimation();
    void animationTick();
    void AnimateStep(int Delta);
    void FadePanel();

    // ---- Window hook (explorer_bar_hook.cpp)
    void StartMouseTracking(wnd::HWND hwnd);
    // Group Index's header is lit and the pointer is not over its box.
    bool litHeaderOutside(int Index, wnd::HWND under) const;

    // The group table and counts.
    std::vector<ExplorerGroup> Groups_ = std::vector<ExplorerGroup>(1);
    int16_t GroupCount_ = 0;
    bool NormalExpandedAdded_ = false;
    bool SpecialExpandedAdded_ = false;
    uint64_t lastGroupId_ = 0;  // the identity the last group added got

    // Properties.
    uint32_t colours_[int(BarColour::Count)];
    Animations animation_ = Animations::Medium;
    int16_t animationStep_ = 6;
    bool gradientSwap_ = false;
    ButtonHeights headerHeight_ = ButtonHeights::Low;
    bool locked_ = false;
    bool openOneGroupOnly_ = false;
    bool soundGroupClicked_ = false;
    bool soundItemClicked_ = false;
    bool useAlphaBlend_ = true;
    bool useWindowTheme_ = true;
    std::array<gdi::Picture, 6> buttonPictures_;
    bool customButtonPictures_ = false;
    bool alignForced_ = false;
    int32_t wheelScrollLines_ = 1;
    bool loading_ = false;  // reading the property bag: no notifications, no redraws

    // Drawing and input state.
    bool themed_ = false;
    int16_t hoverGroup_ = 0;
    int16_t animatingGroup_ = -1;
    QImage backgroundPicture_;  // the control's Picture: the last painted background
    QImage buttonMask_;         // picButtonMasker
    bool mouseTracking_ = false;
    QByteArray clickSound_;
    // The count of changes to the groups and items when a box was last pressed, and the group
    // pressed: while the count is the same, the box still shows that group (raise_event.h).
    uint64_t pressParts_ = 0;
    uint64_t pressedGroup_ = 0;

    // Animation.
    int16_t alpha_ = 0;
    int16_t alphaStep_ = 0;
    int32_t fullHeight_ = 0;
    QImage picAnimation_;

    // Constituents.
    std::vector<QPointer<ax::PictureBox>> picGroup_;
    std::vector<QPointer<ax::PictureBox>> picItems_;
    ax::PictureBox* tsbVertical_ = nullptr;
    ax::Shape* shpBorder_ = nullptr;
    ax::TimerControl* tmrAnimation_ = nullptr;
    WindowHook hooks_;
    bool hooked_ = false;
};

}  // namespace explorerbar
