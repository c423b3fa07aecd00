/*
 * Holds the button's property rules and its link to the host. A typical setter checks the range,
 * stores the field, rebuilds what depends on it (window region, content layout, drawing cache),
 * then redraws and reports the change through PropertyChanged, whose strings often differ from the
 * names in propertyTable. The hover colours can be locked to the normal ones, so the colour
 * setters call each other or write fields directly, depending on whether the lock must survive.
 * drawingDelayed_ is shared by the setters that group several changes. Live buttons are also kept
 * in a map by identity, so other code can look one up without holding its address.
 */
#include "buttons/styled_button.h"

#include <QHash>

#include "buttons/button_enums.h"
#include "com/guid.h"
#include "forms/msgbox.h"
#include "library.h"
#include "runtime/error.h"
#include "window/timers.h"

namespace buttons {

const QString StyledButton::kClassId = QStringLiteral("{5286282F-0CB5-456B-843C-4376B51CFA1A}");
const QString StyledButton::kProgId = QStringLiteral("KestrovaCommonControls.StyledButton");

namespace {

// OLE colours: the high byte 0x80 marks an index into the system colours instead of an RGB value,
// so the default face and text follow the user's colour scheme.
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonText = 0x80000012;

// The map is created on first use, which makes it independent of static initialisation order.
// QPointer turns null when its button is destroyed, so a stale entry cannot hand out a dangling
// pointer.
QHash<qint64, QPointer<StyledButton>>& liveButtons() {
    static QHash<qint64, QPointer<StyledButton>> buttons;
    return buttons;
}

// Statics in one source file are initialised in the order they are defined, so kClassId and
// kProgId must stay above this entry, which reads them while it is built.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(StyledButton::kClassId), StyledButton::kProgId,
     com::Guid::parse(QStringLiteral("{3B7579B0-2CCF-45DD-AEDC-134BDE6A3BD8}")),
     com::Guid::parse(QStringLiteral("{E58A0B25-30B4-4E04-BD3A-6D501D277149}")),
     [](QWidget* parent) -> QObject* { return new StyledButton(parent); }});

// Both ends are allowed. The setters that use this leave the property untouched and send no
// notification when the value is outside.
bool inRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

}  // namespace

// An unknown identity yields a default QPointer and so a null result; callers have to test for it.
StyledButton* StyledButton::fromIdentity(qint64 identity) {
    return liveButtons().value(identity).data();
}

// Identities count up from 1 and are not reused, so an old identity held elsewhere cannot come to
// mean a newer button, and 0, the field's default, matches none.
StyledButton::StyledButton(QWidget* parent) : ax::UserControl(parent) {
    static qint64 nextIdentity = 1;
    identity_ = nextIdentity++;
    liveButtons().insert(identity_, this);
    setScaleMode(3);  // pixels
    setDefaultCancel(true);
    setMouseTracking(true);  // every move counts for hover tracking
}

// The timer is stopped and the option group left first, while the button can still be found by its
// identity; the map entry goes last.
StyledButton::~StyledButton() {
    if (hoverTracking_) wnd::KillTimer(this, kHoverTimerId);
    // No group entry may outlive the button.
    leaveOptionGroup();
    liveButtons().remove(identity_);
}

// ---- Helpers of the rules

bool StyledButton::designMode() const {
    return !Ambient().UserMode;
}

// At run time this does nothing, so a setter that refuses a value after calling it refuses
// silently there.
void StyledButton::designMessage(const QString& text) const {
    if (designMode()) forms::MsgBox(text, forms::vbInformation, controls::libraryTitle());
}

void StyledButton::setBit(uint16_t b, bool on) {
    state_ = on ? uint16_t(state_ | b) : uint16_t(state_ & ~b);
}

// The hover face that the back lock keeps: the gradient colour while a gradient is on.
void StyledButton::lockedHoverBack() {
    // Writes the field directly. setHoverBackColor would compare the gradient colour with
    // backColor_, find them different and release the very lock being served.
    hoverBackColor_ = gradientMode_ != 0 ? gradientColor_ : backColor_;
}

// ---- _StyledButton

void StyledButton::setButtonStyle(int32_t style) {
    if (!inRange(style, 0, 8)) return;
    const int32_t old = buttonStyle_;
    buttonStyle_ = style;
    // Shapes 0 to 3 get a new window region on a style change, whatever the styles. Shapes 4 to 6
    // need one only when sb_hover is entered or left, and shapes 7 and 8 keep theirs.
    if (((old == sb_hover || style == sb_hover) && buttonShape_ < 7) || buttonShape_ < 4)
        BuildWindowRegion();
    LayoutContent(false);
    RefreshDrawingCache(QStringLiteral("BackColor"));
    RedrawButton();
    PropertyChanged(QStringLiteral("BackStyle"));
}

void StyledButton::setMode(int32_t mode) {
    if (!inRange(mode, 0, 2)) return;
    const int32_t old = mode_;
    // OptionToggle gets -1 on leaving option mode and 1 on entering it; setting the same mode
    // again calls neither. mode_ is stored only after these calls, so they still see the old mode.
    if (old == sb_OptionButton && mode < sb_OptionButton) OptionToggle(-1);
    if (mode == sb_OptionButton && old < sb_OptionButton) OptionToggle(1);
    // A command button cannot stay pressed in, so the value is cleared on the way there. setValue
    // accepts false in any mode, which this relies on.
    if (mode == sb_CommandButton && old > sb_CommandButton) setValue(false);
    mode_ = mode;
    RedrawButton();
    PropertyChanged(QStringLiteral("Mode"));
}

void StyledButton::setCaption(const QString& caption) {
    // The character after the last single "&" is the access key; "&&" is a literal "&".
    int key = -1;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            // Steps over the second "&" so that it is not taken as a marker itself. In "R&&D &Go"
            // the pair at 1 and 2 is skipped and the "&" at 5 sets key to 6, the "G".
            ++i;
            continue;
        }
        key = i + 1;
    }
    // A caption ending in a single "&" leaves key equal to the size, one past the last character,
    // and so sets an empty access key.
    if (key >= 0) setAccessKeys(key < caption.size() ? caption.mid(key, 1) : QString());
    caption_ = caption;
    LayoutContent(false);
    RedrawButton();
    PropertyChanged(QStringLiteral("Caption"));
}

void StyledButton::setFontSize(int16_t size) {
    fontSize_ = size;
    RedrawButton();
    PropertyChanged(QStringLiteral("FontSize"));
}

void StyledButton::setCaptionAlign(int32_t align) {
    if (!inRange(align, 0, 2)) return;
    // Only a button that has a picture is restricted; without one, pictureAlign_ may hold a top or
    // bottom setting and the caption can still go left or right.
    if (align < AlignCenter && hasPicture() &&
        (pictureAlign_ == sb_TopCenter || pictureAlign_ == sb_BottomCenter)) {
        designMessage(
            QStringLiteral("When button images are aligned top/bottom center, \r\n"
                           "button captions can only be center aligned"));
        return;
    }
    captionAlign_ = align;
    LayoutContent(false);
    RedrawButton();
    PropertyChanged(QStringLiteral("CapAlign"));
}

void StyledButton::setCaptionStyle(int32_t style) {
    if (!inRange(style, 0, 2)) return;
    captionStyle_ = style;
    PropertyChanged(QStringLiteral("CapStyle"));
    // The style is stored and reported even without a caption, but then there is no text to lay
    // out or draw again.
    if (caption_.isEmpty()) return;
    LayoutContent(false);
    RedrawButton();
}

void StyledButton::setCustomClick(int32_t direction) {
    if (!inRange(direction, 0, 8)) return;
    // The message is advice only: the direction is stored for any shape and is there when a custom
    // shape is chosen later.
    if (direction > 0 && buttonShape_ < 7)
        designMessage(QStringLiteral(
            "This property has no effect unless the Button Shape is a custom shape."));
    customClick_ = direction;
    PropertyChanged(QStringLiteral("CustomClick"));
}

void StyledButton::setButtonShape(int32_t shape) {
    if (!inRange(shape, 0, 8)) return;
    if (shape >= sb_CustomFlat) {
        // Custom shapes need a bitmap picture, so without one, or with an icon, the old shape
        // stays.
        if (!hasPicture() || pictureIsIcon_ == 1) {
            designMessage(QStringLiteral(
                "The Picture Property must be assigned first and must be a bitmap or JPEG."));
            return;
        }
        if (PictureSize() != sb_Fill_ScaleUpDown) {
            // Must come before buttonShape_ is stored, because setPictureSize refuses to work once
            // customShape() is true. The flag is raised around the call since the setter asks for
            // a redraw of its own, while the shape is still the old one.
            drawingDelayed_ = true;
            setPictureSize(sb_Fill_ScaleUpDown);
            drawingDelayed_ = false;
        }
    }
    buttonShape_ = shape;
    captionAlign_ = AlignCenter;
    resizeHandling();
    // Clears the delay flag and redraws, so changing the shape also ends a delay the host had
    // started.
    DelayDrawing(false);
    PropertyChanged(QStringLiteral("Shape"));
}

void StyledButton::setPicture(const gdi::Picture& picture) {
    picture_ = picture;
    if (pictureSizePixels_ == 0) pictureSizePixels_ = 16;
    RefreshDrawingCache(QStringLiteral("Picture"));
    if (buttonShape_ <= sb_RoundFlat) {
        LayoutContent(true);
        RedrawButton();
    } else {
        // A custom shape cannot do without a bitmap, so an empty picture or an icon falls back to
        // the rectangle. The field is set directly, as setButtonShape would run its own picture
        // checks and layout.
        if (picture_.isNull()) {
            buttonShape_ = sb_Rectangular;
        } else if (pictureIsIcon_ == 1) {
            buttonShape_ = sb_Rectangular;
            designMessage(
                QStringLiteral("Icons cannot be used for custom buttons. Only use "
                               "bitmaps or JPEGs.\r\nButton was changed to Rectangular "
                               "shaped."));
        }
        resizeHandling();
    }
    PropertyChanged(QStringLiteral("Image"));
}

void StyledButton::setPictureAlign(int32_t align) {
    if (!inRange(align, 0, 5)) return;
    pictureAlign_ = align;
    // pictureAlign_ is already stored, but centring passes the check in setCaptionAlign, which
    // refuses only the other alignments for these two positions.
    if (align == sb_TopCenter || align == sb_BottomCenter) setCaptionAlign(AlignCenter);
    LayoutContent(false);
    RedrawButton();
    PropertyChanged(QStringLiteral("ImgAlign"));
}

void StyledButton::setEnabled(bool enabled) {
    // Enabled() reads the button's own setting, not the effective state, so a button inside a
    // disabled container can still be switched and a repeat of the same value is ignored.
    if (enabled == Enabled()) return;
    QWidget::setEnabled(enabled);
    // For this style, mode and group of shapes the window region is rebuilt along with the enabled
    // state, so region and layout are redone under a delay and drawn once at the end.
    if (mode_ == sb_CommandButton && buttonStyle_ == sb_Java && buttonShape_ < 4) {
        DelayDrawing(true);
        BuildWindowRegion();
        LayoutContent(false);
        DelayDrawing(false);
    } else {
        RedrawButton();
    }
    PropertyChanged(QStringLiteral("Enabled"));
}

void StyledButton::setShowFocusRect(bool show) {
    showFocusRect_ = show;
    if (bit(FocusShown)) {
        if (!designMode()) {
            setBit(FocusShown, false);
            RedrawButton();
        } else {
            designMessage(QStringLiteral(
                "The focus rectangle may appear on default buttons ONLY while in design mode, "
                "\r\nbut will not appear when the form is running."));
        }
    } else {
        RedrawButton();
    }
    PropertyChanged(QStringLiteral("Focus"));
}

void StyledButton::setValue(bool value) {
    if (value && mode_ == sb_CommandButton) {
        designMessage(QStringLiteral("This property is not applicable for command button modes."));
        return;
    }
    value_ = value;
    // value_ is already true when the option group is told, so OptionToggle sees this button as
    // the pressed one.
    if (value && mode_ == sb_OptionButton) OptionToggle(0);
    RedrawButton();
    PropertyChanged(QStringLiteral("Value"));
}

int32_t StyledButton::PictureSize() const {
    const int16_t pixels = pictureSizePixels_ == 0 ? int16_t(16) : pictureSizePixels_;
    // Sizes step by 8 pixels from 16: 16 gives 0, 32 gives 2 and 48 gives 4. setPictureSize
    // applies the inverse, (size + 2) * 8.
    return pixels / 8 - 2;
}

void StyledButton::setPictureSize(int32_t size) {
    if (!inRange(size, 0, 4)) return;
    if (customShape()) {
        designMessage(QStringLiteral("The picture size cannot be changed for Shaped buttons"));
        return;
    }
    pictureSizePixels_ = int16_t((size + 2) * 8);
    LayoutContent(true);
    RedrawButton();
    PropertyChanged(QStringLiteral("ImgSize"));
}

void StyledButton::setMousePointer(int32_t pointer) {
    ax::UserControl::setMousePointer(pointer);
    PropertyChanged(QStringLiteral("mPointer"));
}

void StyledButton::setMouseIcon(const gdi::Picture& icon) {
    try {
        ax::UserControl::setMouseIcon(icon);
    } catch (const rt::RuntimeError& e) {
        // An error from the base class ends here in both modes: at design time it is shown, at run
        // time it is dropped, and the pointer setting and notification are skipped.
        if (designMode())
            forms::MsgBox(e.description(), forms::vbInformation,
                          QStringLiteral("Select .ico Or .cur Files Only"));
        return;
    }
    // An empty icon has been handed to the base class by now, but it does not switch the pointer
    // to the icon setting.
    if (icon.isNull()) return;
    setMousePointer(99);
    PropertyChanged(QStringLiteral("mIcon"));
}

void StyledButton::setFont(const ax::FontRef& font) {
    ax::UserControl::setFont(font);
    RefreshDrawingCache(QStringLiteral("Font"));
    LayoutContent(false);
    RedrawButton();
    PropertyChanged(QStringLiteral("Font"));
}

int32_t StyledButton::FontStyle() const {
    const ax::FontRef& font = Font();
    if (!font) return 0;
    // setFontStyle tests the same flags one by one with &, so they must stay separate bits for
    // this sum to read back correctly.
    return (font->Bold() ? sb_Bold : 0) + (font->Italic() ? sb_Italic : 0) +
           (font->Underline() ? sb_Underline : 0);
}

void StyledButton::setFontStyle(int32_t style) {
    // The style is changed on the font object itself without going through setFont, so the cache
    // refresh, layout and redraw have to follow here.
    if (const ax::FontRef& font = Font()) {
        font->setBold(style & sb_Bold);
        font->setItalic(style & sb_Italic);
        font->setUnderline(style & sb_Underline);
    }
    RefreshDrawingCache(QStringLiteral("Font"));
    LayoutContent(false);
    PropertyChanged(QStringLiteral("Font"));
    RedrawButton();
}

void StyledButton::setForeColor(uint32_t color) {
    if (color == ForeColor()) return;
    // The new colour must be in place before setHoverForeColor runs, which compares its argument
    // with ForeColor() and would otherwise release the text lock.
    ax::UserControl::setForeColor(color);
    if (hoverColorLocks_ == sb_LockTextandBackColor || hoverColorLocks_ == sb_LockTextColorOnly)
        setHoverForeColor(color);
    drawingDelayed_ = false;
    RedrawButton();
    PropertyChanged(QStringLiteral("cFore"));
}

void StyledButton::setBackColor(uint32_t color) {
    // Stored first for the same reason: setHoverBackColor compares with backColor_ and keeps the
    // lock only when the two match.
    backColor_ = color;
    if (hoverColorLocks_ == sb_LockTextandBackColor || hoverColorLocks_ == sb_LockBackColorOnly)
        setHoverBackColor(gradientMode_ != 0 ? gradientColor_ : color);
    RefreshDrawingCache(QStringLiteral("BackColor"));
    RedrawButton();
    PropertyChanged(QStringLiteral("cBack"));
}

void StyledButton::setGradientColor(uint32_t color) {
    // While a gradient is on, the back lock follows the gradient colour. The direct write keeps
    // the lock, which setHoverBackColor would drop for a colour unlike backColor_.
    if ((hoverColorLocks_ == sb_LockTextandBackColor || hoverColorLocks_ == sb_LockBackColorOnly) &&
        gradientMode_ > 0)
        hoverBackColor_ = color;
    gradientColor_ = color;
    RefreshDrawingCache(QStringLiteral("BackColor"));
    if (gradientMode_ != 0) RedrawButton();
    PropertyChanged(QStringLiteral("cGradient"));
}

void StyledButton::setGradientMode(int32_t mode) {
    if (!inRange(mode, 0, 4)) return;
    gradientMode_ = mode;
    if (hoverColorLocks_ == sb_LockTextandBackColor || hoverColorLocks_ == sb_LockBackColorOnly) {
        // Runs after gradientMode_ is stored, since it picks by mode: going from 0 to 2 copies the
        // gradient colour to the hover face, going back to 0 copies backColor_.
        lockedHoverBack();
        RefreshDrawingCache(QStringLiteral("BackColor"));
    }
    RedrawButton();
    PropertyChanged(QStringLiteral("Gradient"));
}

void StyledButton::setResetDefaultColors(bool reset) {
    // Works as a command rather than a stored setting: the getter answers false, and writing true
    // acts at design time only.
    if (!reset || !designMode()) return;
    DelayDrawing(true);
    backColor_ = kButtonFace;
    setForeColor(kButtonText);
    setGradientColor(kButtonFace);
    setGradientMode(sb_NoGradient);
    // Comes after the colours and the gradient mode, so that the lock copies the restored face and
    // text colours into the hover pair.
    setHoverColorLocks(sb_LockTextandBackColor);
    RefreshDrawingCache(QStringLiteral("BackColor"));
    DelayDrawing(false);
    PropertyChanged(QStringLiteral("cGradient"));
    // backColor_ was written directly above, without its setter, so its change is reported here.
    PropertyChanged(QStringLiteral("cBack"));
}

void StyledButton::setHoverColorLocks(int32_t locks) {
    hoverColorLocks_ = locks;
    // Taking a lock copies the normal colour at once; the field is written directly, so the lock
    // just stored is not released again. This setter refreshes the cache but does not redraw.
    if (locks == sb_LockTextandBackColor || locks == sb_LockBackColorOnly) {
        lockedHoverBack();
        PropertyChanged(QStringLiteral("cBHover"));
    }
    if (locks == sb_LockTextandBackColor || locks == sb_LockTextColorOnly) {
        hoverForeColor_ = ForeColor();
        PropertyChanged(QStringLiteral("cFHover"));
    }
    RefreshDrawingCache(QStringLiteral("BackColor"));
    PropertyChanged(QStringLiteral("LockHover"));
}

void StyledButton::setHoverForeColor(uint32_t color) {
    if (color == hoverForeColor_) return;
    hoverForeColor_ = color;
    PropertyChanged(QStringLiteral("cFHover"));
    // A hover text colour of its own breaks only the text half of the lock: both becomes back
    // only, and text only becomes none. A colour equal to ForeColor() leaves the lock alone.
    if (color == ForeColor()) return;
    if (hoverColorLocks_ == sb_LockTextandBackColor)
        hoverColorLocks_ = sb_LockBackColorOnly;
    else if (hoverColorLocks_ == sb_LockTextColorOnly)
        hoverColorLocks_ = sb_NoLocks;
}

void StyledButton::setHoverBackColor(uint32_t color) {
    if (color == hoverBackColor_) return;
    hoverBackColor_ = color;
    // The mirror of the text rule: both becomes text only, and back only becomes none. The
    // comparison is with backColor_ even while a gradient is on.
    if (color != backColor_) {
        if (hoverColorLocks_ == sb_LockTextandBackColor)
            hoverColorLocks_ = sb_LockTextColorOnly;
        else if (hoverColorLocks_ == sb_LockBackColorOnly)
            hoverColorLocks_ = sb_NoLocks;
    }
    RefreshDrawingCache(QStringLiteral("BackColor"));
    PropertyChanged(QStringLiteral("cBHover"));
}

void StyledButton::Refresh() {
    drawingDelayed_ = false;
    RedrawButton();
}

void StyledButton::DelayDrawing(bool bDelay) {
    // A plain flag, not a count: after two calls with true, a single false ends the delay and
    // redraws at once.
    drawingDelayed_ = bDelay;
    if (!bDelay) Refresh();
}

// ---- The dispatch interface

const ax::PropertyTable& StyledButton::propertyTable() const {
    using B = StyledButton;
    // Built once, on the first call, and shared by all buttons, as it holds member pointers and
    // not instances. Clients may have bound to the dispatch ids, so an existing name must keep its
    // number.
    static const ax::PropertyTable table =
        ax::PropertyTableBuilder<B>()
            .property("myFontSize", 0x40030000, &B::myFontSize, &B::setMyFontSize)
            .property("ButtonStyle", 0x6803001B, &B::ButtonStyle, &B::setButtonStyle)
            .property("Mode", 0x6803001A, &B::Mode, &B::setMode)
            .property("Caption", 0x68030019, &B::Caption, &B::setCaption)
            .property("FontSize", 0x68030018, &B::FontSize, &B::setFontSize)
            .property("CaptionAlign", 0x68030017, &B::CaptionAlign, &B::setCaptionAlign)
            .property("CaptionStyle", 0x68030016, &B::CaptionStyle, &B::setCaptionStyle)
            .property("CustomClick", 0x68030015, &B::CustomClick, &B::setCustomClick)
            .property("ButtonShape", 0x68030014, &B::ButtonShape, &B::setButtonShape)
            .property("Picture", 0x68030013, &B::Picture, &B::setPicture)
            .property("PictureAlign", 0x68030012, &B::PictureAlign, &B::setPictureAlign)
            .property("Enabled", 0x68030011, &B::Enabled, &B::setEnabled)
            .property("ShowFocusRect", 0x68030010, &B::ShowFocusRect, &B::setShowFocusRect)
            .property("Value", 0x6803000F, &B::Value, &B::setValue)
            .property("PictureSize", 0x6803000E, &B::PictureSize, &B::setPictureSize)
            .property("MousePointer", 0x6803000D, &B::MousePointer, &B::setMousePointer)
            .property("MouseIcon", 0x6803000C, &B::MouseIcon, &B::setMouseIcon)
            .property("Font", 0x6803000B, &B::Font, &B::setFont)
            .property("FontStyle", 0x6803000A, &B::FontStyle, &B::setFontStyle)
            .property("ForeColor", 0x68030009, &B::ForeColor, &B::setForeColor)
            .property("BackColor", 0x68030008, &B::BackColor, &B::setBackColor)
            .property("GradientColor", 0x68030007, &B::GradientColor, &B::setGradientColor)
            .property("GradientMode", 0x68030006, &B::GradientMode, &B::setGradientMode)
            .property("ResetDefaultColors", 0x68030005, &B::ResetDefaultColors,
                      &B::setResetDefaultColors)
            .property("HoverColorLocks", 0x68030004, &B::HoverColorLocks, &B::setHoverColorLocks)
            .property("HoverForeColor", 0x68030003, &B::HoverForeColor, &B::setHoverForeColor)
            .property("HoverBackColor", 0x68030002, &B::HoverBackColor, &B::setHoverBackColor)
            .property("HDC", 0x68030001, ax::ValueType::Variant,
                      [](const B& b) {
                          // Hands out the address of the DC object, not a numeric handle. The cast
                          // is needed because hDC() is called on a const button.
                          return QVariant::fromValue(static_cast<void*>(&const_cast<B&>(b).hDC()));
                      })
            .property("hwnd", 0x68030000, ax::ValueType::Variant,
                      [](const B& b) {
                          // The pointer goes in as void* from StyledButton*, so a reader must cast
                          // it back to that type, and must not use it after the button is
                          // destroyed.
                          return QVariant::fromValue(static_cast<void*>(const_cast<B*>(&b)));
                      })
            .method("Refresh", 0x6003001C, &B::Refresh)
            .method("DelayDrawing", 0x6003001D, &B::DelayDrawing)
            .build();
    return table;
}

}  // namespace buttons
