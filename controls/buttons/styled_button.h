#pragma once
// StyledButton: the library's owner-drawn push button. It draws itself in one of nine looks,
// clips its window to one of nine shapes, can fill its face with a two-colour gradient, show a
// picture beside or around its caption, change colours while the pointer is over it, and work
// as a command button, a check button or an option button (one pressed per container).
//
// Every redraw paints the whole face into a back buffer and copies it to the window at once.

#include <QImage>
#include <QPointer>
#include <memory>
#include <optional>

#include "activex/raise_event.h"
#include "activex/user_control.h"
#include "buttons/button_colors.h"
#include "buttons/caption_layout.h"
#include "buttons/look_plan.h"
#include "gdi/dc.h"
#include "gdi/picture.h"
#include "gdi/region.h"

namespace buttons {

class StyledButton final : public ax::UserControl {
    Q_OBJECT

  public:
    static const QString kClassId;
    static const QString kProgId;

    // ButtonState bits.
    enum StateBit : uint16_t { FocusShown = 1, Pressed = 2, Hovered = 4, Nudged = 0x400 };
    static constexpr uintptr_t kHoverTimerId = 237;
    static constexpr uint32_t kHoverInterval = 50;

    explicit StyledButton(QWidget* parent = nullptr);
    ~StyledButton() override;

    const ax::PropertyTable& propertyTable() const override;

    // ---- _StyledButton, in interface order.
    int16_t myFontSize() const { return myFontSize_; }
    void setMyFontSize(int16_t size) { myFontSize_ = size; }
    int32_t ButtonStyle() const { return buttonStyle_; }
    void setButtonStyle(int32_t style);
    int32_t Mode() const { return mode_; }
    void setMode(int32_t mode);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int16_t FontSize() const { return fontSize_; }
    void setFontSize(int16_t size);
    int32_t CaptionAlign() const { return captionAlign_; }
    void setCaptionAlign(int32_t align);
    int32_t CaptionStyle() const { return captionStyle_; }
    void setCaptionStyle(int32_t style);
    int32_t CustomClick() const { return customClick_; }
    void setCustomClick(int32_t direction);
    int32_t ButtonShape() const { return buttonShape_; }
    void setButtonShape(int32_t shape);
    gdi::Picture Picture() const { return picture_; }
    void setPicture(const gdi::Picture& picture);
    int32_t PictureAlign() const { return pictureAlign_; }
    void setPictureAlign(int32_t align);
    // The button's own setting; a disabled container leaves it as it is.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool enabled);
    bool ShowFocusRect() const { return showFocusRect_; }
    void setShowFocusRect(bool show);
    bool Value() const { return value_; }
    void setValue(bool value);
    int32_t PictureSize() const;
    void setPictureSize(int32_t size);
    int32_t MousePointer() const { return ax::UserControl::MousePointer(); }
    void setMousePointer(int32_t pointer);
    gdi::Picture MouseIcon() const { return ax::UserControl::MouseIcon(); }
    void setMouseIcon(const gdi::Picture& icon);
    ax::FontRef Font() const { return ax::UserControl::Font(); }
    void setFont(const ax::FontRef& font);
    int32_t FontStyle() const;
    void setFontStyle(int32_t style);
    uint32_t ForeColor() const { return ax::UserControl::ForeColor(); }
    void setForeColor(uint32_t color);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t color);
    uint32_t GradientColor() const { return gradientColor_; }
    void setGradientColor(uint32_t color);
    int32_t GradientMode() const { return gradientMode_; }
    void setGradientMode(int32_t mode);
    bool ResetDefaultColors() const { return false; }
    void setResetDefaultColors(bool reset);
    int32_t HoverColorLocks() const { return hoverColorLocks_; }
    void setHoverColorLocks(int32_t locks);
    uint32_t HoverForeColor() const { return hoverForeColor_; }
    void setHoverForeColor(uint32_t color);
    uint32_t HoverBackColor() const { return hoverBackColor_; }
    void setHoverBackColor(uint32_t color);
    void Refresh();
    void DelayDrawing(bool bDelay);

    // ---- State for tests and the painters.
    uint16_t buttonState() const { return state_; }
    bool drawingDelayed() const { return drawingDelayed_; }
    bool hoverTracking() const { return hoverTracking_; }
    int16_t lastButton() const { return lastButton_; }
    const QImage& backBuffer() const { return backBuffer_; }
    int contentLeft() const { return contentLeft_; }
    int contentRight() const { return contentRight_; }
    const Box& captionRect() const { return captionRect_; }
    const Box& pictureRect() const { return pictureRect_; }
    const std::optional<gdi::Region>& innerRegion1() const { return innerRegion1_; }
    const std::optional<gdi::Region>& innerRegion2() const { return innerRegion2_; }
    FaceColors faceColors() const {
        return {faceColor_, shadowColor_, hoverFaceColor_, lightColor_};
    }

    // The live button registered under an identity (option groups, hover tracking).
    static StyledButton* fromIdentity(qint64 identity);
    qint64 identity() const { return identity_; }

  signals:
    // __StyledButton; arguments by reference, as the handlers receive them.
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& y);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseOnButton(bool& OnButton);
    void Click();
    void DoubleClick(int16_t& Button);
    // The OLE drag-and-drop notifications, passed on as they come (DISPIDs 10 to 15). Effect,
    // AllowedEffects and DefaultCursors are the platform's own: what a handler leaves in them
    // goes back to the drag. Drops reach the button once its host sets OLEDropMode to manual;
    // a drag starts from it with OLEDrag.
    void OLECompleteDrag(int32_t& Effect);
    void OLEDragDrop(ax::DataObject& Data, int32_t& Effect, int16_t& Button, int16_t& Shift,
                     float& X, float& y);
    void OLEDragOver(ax::DataObject& Data, int32_t& Effect, int16_t& Button, int16_t& Shift,
                     float& X, float& y, int16_t& State);
    void OLEGiveFeedback(int32_t& Effect, bool& DefaultCursors);
    void OLESetData(ax::DataObject& Data, int16_t& DataFormat);
    void OLEStartDrag(ax::DataObject& Data, int32_t& AllowedEffects);

  protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const ax::PropertyBag& bag) override;
    void UserControl_WriteProperties(ax::PropertyBag& bag) const override;
    void UserControl_AmbientChanged(const QString& propertyName) override;
    void UserControl_AccessKeyPress(int keyAscii) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    void UserControl_GotFocus() override;
    void UserControl_MouseDown(int button, int shift, float x, float y) override;
    void UserControl_MouseMove(int button, int shift, float x, float y) override;
    void UserControl_MouseUp(int button, int shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_KeyDown(int& keyCode, int& shift) override;
    void UserControl_KeyUp(int& keyCode, int& shift) override;
    void UserControl_KeyPress(int& keyAscii) override;
    void UserControl_OLECompleteDrag(int32_t& effect) override;
    void UserControl_OLEDragDrop(ax::DataObject& dataObject, int32_t& effect, int button, int shift,
                                 float x, float y) override;
    void UserControl_OLEDragOver(ax::DataObject& dataObject, int32_t& effect, int button, int shift,
                                 float x, float y, int state) override;
    void UserControl_OLEGiveFeedback(int32_t& effect, bool& defaultCursors) override;
    void UserControl_OLESetData(ax::DataObject& dataObject, int dataFormat) override;
    void UserControl_OLEStartDrag(ax::DataObject& dataObject, int32_t& allowedEffects) override;

  private:
    // ---- Property rules (styled_button.cpp)
    bool designMode() const;
    void designMessage(const QString& text) const;
    void setBit(uint16_t bit, bool on);
    bool bit(uint16_t bit) const { return (state_ & bit) != 0; }
    bool hasPicture() const { return pictureWidth_ + pictureHeight_ > 0; }
    bool customShape() const { return buttonShape_ >= 7; }
    void lockedHoverBack();  // the hover face the back lock copies

    // ---- Input, option groups and hover (styled_button_input.cpp)
    // These raise events: each answers what the host's handlers left of the button; once it is
    // gone nothing of it follows. The button has no parts a host changes, so a handler that
    // changed anything else leaves the input to go on.
    ax::AfterHost clickProcessing();
    ax::AfterHost pressHandling(int button, int shift, float x, float y);
    bool OptionToggle(int16_t action);
    void leaveOptionGroup();
    ax::AfterHost startHover(int button);
    void CheckMouseLeave(uintptr_t timerId);
    bool cursorOverWindow() const;
    static void HoverTimerProc(QWidget* hwnd, uint32_t msg, uintptr_t id, uint32_t time);

    // ---- Lifecycle (styled_button_bag.cpp)
    void resizeHandling();

    // ---- Drawing (styled_button_paint.cpp)
    void RedrawButton();
    void PrepareBackBuffer(bool create);
    void RefreshDrawingCache(const QString& kind);
    ButtonFacts facts() const;
    void paintLook(LookPlan& plan, int& stage);
    bool NudgeButton();
    void PaintBackground(COLORREF face, int32_t gradientEnd, COLORREF hoverColour, int& stage);
    void PrepareBackgroundClip(int& stage);
    void FillGradient(COLORREF from, COLORREF to);
    void FillButtonRect(int left, int top, int right, int bottom, COLORREF fill);
    void DrawEdges(const LookPlan& plan);
    void DrawFocus(const LookPlan& plan);
    void clipBackBuffer(const std::optional<gdi::Region>& region);
    void frameRegion(gdi::DC& dc, const gdi::Region& region, COLORREF colour);
    gdi::Region windowRegionCopy() const;

    // ---- Content (styled_button_content.cpp)
    void LayoutContent(bool rebuildPicture);
    void DrawContent(COLORREF face, int32_t textColour, bool pressOffset, bool etched);
    void DrawButtonPicture(Box rect);
    void drawCaptionText(const QString& text, Box rect, COLORREF colour);

    // ---- Regions (styled_button_region.cpp)
    void BuildWindowRegion();
    void BuildPictureRegion(int w, int h, bool withOutline, QRegion* outline);
    void resizeKeepingDelay(int w, int h);

    // Fields, as the control declares them.
    int16_t myFontSize_ = 0;
    QString caption_;
    int32_t captionAlign_ = 2;
    int32_t captionStyle_ = 0;
    int32_t buttonStyle_ = 0;
    uint16_t state_ = 0;
    int32_t buttonShape_ = 0;
    bool showFocusRect_ = true;
    uint32_t hoverBackColor_ = 0x8000000F;
    uint32_t hoverForeColor_ = 0x80000012;
    int32_t hoverColorLocks_ = 0;
    int32_t gradientMode_ = 0;
    uint32_t gradientColor_ = 0;
    int32_t mode_ = 0;
    bool value_ = false;
    int32_t customClick_ = 0;
    int16_t fontSize_ = 12;
    gdi::Picture picture_;
    int32_t pictureAlign_ = 0;
    int16_t pictureSizePixels_ = 0;
    int32_t pictureWidth_ = 0;
    int32_t pictureHeight_ = 0;
    int32_t pictureIsIcon_ = 0;
    bool drawingDelayed_ = false;
    uint32_t backColor_ = 0x8000000F;
    int16_t lastButton_ = 0;
    bool hoverTracking_ = false;
    COLORREF containerColor_ = 0;
    bool heldDown_ = false;

    // Drawing fields.
    QImage backBuffer_;
    std::unique_ptr<gdi::DC> backDC_;
    std::optional<gdi::Region> innerRegion2_;
    std::optional<gdi::Region> innerRegion1_;
    int contentLeft_ = 0;
    int contentRight_ = 0;
    Box captionRect_;
    QImage scaledPicture_;
    int scaledWidth_ = 0;
    int scaledHeight_ = 0;
    Box pictureRect_;
    COLORREF faceColor_ = 0;
    COLORREF shadowColor_ = 0;
    COLORREF hoverFaceColor_ = 0;
    COLORREF lightColor_ = 0;

    // The container window whose option group the button joined, and the button's identity
    // there and in hover tracking (never a raw address).
    QPointer<QWidget> optionGroupWindow_;
    qint64 identity_ = 0;
    bool inPaint_ = false;
};

}  // namespace buttons
