// StyledButton: creation, loading and saving of the design-time properties, showing,
// resizing and termination.

#include "buttons/button_colors.h"
#include "buttons/button_enums.h"
#include "buttons/styled_button.h"

namespace buttons {

namespace {

// Gives a new button its first property values, loads a saved button's values from a property bag,
// writes them back, and adapts the drawing surface to the control's size. Creation and loading are
// separate ways in: both tag the extender with the container's handle and resolve the ambient back
// colour, then one assigns defaults and the other reads the bag. Loading fills the fields first,
// then refreshes the caches and joins the option group, and does the layout last, since those
// steps work from the loaded values. Until then drawingDelayed_ keeps a resize from going further
// than the back buffer.
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonText = 0x80000012;

// Colours and enumerations are kept as 32-bit values.
QVariant longValue(uint32_t v) {
    // The cast keeps the bit pattern, so system colours with the top bit set become negative:
    // 0x8000000F is held as -2147483633. Reading casts back to uint32_t and gets the same colour.
    return QVariant::fromValue(int32_t(v));
}

// The address as decimal text; a button without a parent gets "0".
QString containerHandle(const QWidget* container) {
    return QString::number(quintptr(container));
}

}  // namespace

void StyledButton::UserControl_InitProperties() {
    extender().setTag(containerHandle(parentWidget()));
    const ax::AmbientProperties ambient = Ambient();
    setCaption(ambient.DisplayName);
    captionAlign_ = AlignCenter;
    showFocusRect_ = true;
    hoverForeColor_ = kButtonText;
    hoverBackColor_ = kButtonFace;
    fontSize_ = 12;
    // The ambient font is optional; without one the button keeps the font it already has.
    if (ambient.Font) ax::UserControl::setFont(ambient.Font);
    // containerColor_ holds a resolved RGB value, whereas backColor_ on the next line keeps the
    // unresolved system colour.
    containerColor_ = SystemColorToRgb(ambient.BackColor);
    backColor_ = kButtonFace;
    RefreshDrawingCache(QStringLiteral("BackColor"));
    // The fields above were assigned directly, so the change notices are sent here, once all the
    // values are in place.
    for (const char* key :
         {"Caption", "CapAlign", "Focus", "cFHover", "cBHover", "Font", "FontSize"})
        PropertyChanged(QString::fromLatin1(key));
}

void StyledButton::UserControl_ReadProperties(const ax::PropertyBag& bag) {
    extender().setTag(containerHandle(parentWidget()));
    const ax::AmbientProperties ambient = Ambient();
    containerColor_ = SystemColorToRgb(ambient.BackColor);
    DelayDrawing(true);

    caption_ = bag.readString(QStringLiteral("Caption"), QString());
    captionAlign_ = bag.readLong(QStringLiteral("CapAlign"), AlignCenter);
    buttonStyle_ = bag.readLong(QStringLiteral("BackStyle"), sb_w95);
    buttonShape_ = bag.readLong(QStringLiteral("Shape"), sb_Rectangular);
    gradientMode_ = bag.readLong(QStringLiteral("Gradient"), sb_NoGradient);
    gradientColor_ = uint32_t(bag.readLong(QStringLiteral("cGradient"), int32_t(kButtonFace)));
    // The qualified call goes straight to the base class, here and for the font below, so no
    // setter of StyledButton runs while the fields are half loaded.
    ax::UserControl::setForeColor(
        uint32_t(bag.readLong(QStringLiteral("cFore"), int32_t(kButtonText))));
    // A bag without a font keeps the font the button has.
    if (ax::FontRef font = bag.readFont(QStringLiteral("Font")))
        ax::UserControl::setFont(font->clone());
    // Loaded captions take the size kept in myFontSize, 10 unless set.
    if (myFontSize_ == 0) myFontSize_ = 10;
    // The size is set on the font object itself, which is why a font from the bag is cloned first:
    // the bag's own object keeps its size.
    if (Font()) Font()->setSize(myFontSize_);
    showFocusRect_ = bag.readBoolean(QStringLiteral("Focus"), true);
    mode_ = bag.readLong(QStringLiteral("Mode"), sb_CommandButton);
    value_ = bag.readBoolean(QStringLiteral("Value"), false);
    customClick_ = bag.readLong(QStringLiteral("CustomClick"), sb_cDefault);
    // Without a stored picture the cast yields a default-constructed one, so a missing "Image"
    // needs no test here.
    picture_ = qvariant_cast<gdi::Picture>(bag.ReadProperty(QStringLiteral("Image")));
    pictureSizePixels_ = bag.readInteger(QStringLiteral("ImgSize"), 16);
    pictureAlign_ = bag.readLong(QStringLiteral("ImgAlign"), sb_LeftEdge);
    hoverForeColor_ = uint32_t(bag.readLong(QStringLiteral("cFHover"), int32_t(kButtonText)));
    QWidget::setEnabled(bag.readBoolean(QStringLiteral("Enabled"), true));
    // cBack has to be read before cBHover, because the loaded face colour is the fallback for the
    // hover colour. A bag holding neither gives both the ambient back colour; a bag holding just
    // cBack gives both that colour.
    backColor_ = uint32_t(bag.readLong(QStringLiteral("cBack"), int32_t(ambient.BackColor)));
    hoverBackColor_ = uint32_t(bag.readLong(QStringLiteral("cBHover"), int32_t(backColor_)));
    hoverColorLocks_ = bag.readLong(QStringLiteral("LockHover"), sb_LockTextandBackColor);
    captionStyle_ = bag.readLong(QStringLiteral("CapStyle"), sb_Default);
    const QVariant icon = bag.ReadProperty(QStringLiteral("mIcon"));
    if (icon.isValid()) setMouseIcon(qvariant_cast<gdi::Picture>(icon));
    setMousePointer(bag.readLong(QStringLiteral("mPointer"), 0));

    // From here a failing step is skipped and the next one tried.
    const auto attempt = [](auto&& step) {
        // Each step gets its own try block, so a picture that cannot be prepared still leaves the
        // caption and option group to be set up. Exceptions not derived from std::exception pass
        // through.
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    attempt([this] { RefreshDrawingCache(QStringLiteral("Picture")); });
    attempt([this] { RefreshDrawingCache(QStringLiteral("BackColor")); });
    attempt([this] { setCaption(caption_); });
    // Joins the option group of the parent window. mode_ and value_ must be loaded by now: a
    // button that loads as on also switches the group's other members off.
    if (mode_ == sb_OptionButton) attempt([this] { OptionToggle(1); });
    // Must be cleared before the resize below, which would otherwise stop after the back buffer
    // and leave the button without window region and layout.
    drawingDelayed_ = false;
    resizeHandling();
}

void StyledButton::UserControl_WriteProperties(ax::PropertyBag& bag) const {
    // Written against a text default, so always written; loading never reads it back.
    bag.WriteProperty(QStringLiteral("FontSize"), QVariant::fromValue(fontSize_),
                      QStringLiteral("12"));
    bag.WriteProperty(QStringLiteral("Caption"), caption_, QString());
    bag.WriteProperty(QStringLiteral("CapAlign"), captionAlign_, AlignCenter);
    bag.WriteProperty(QStringLiteral("BackStyle"), buttonStyle_, 0);
    bag.WriteProperty(QStringLiteral("Shape"), buttonShape_, 0);
    // A missing font is left out rather than stored as null; loading then keeps the button's
    // current font.
    if (Font()) bag.WriteProperty(QStringLiteral("Font"), QVariant::fromValue(Font()));
    bag.WriteProperty(QStringLiteral("cFore"), longValue(ForeColor()), longValue(kButtonText));
    bag.WriteProperty(QStringLiteral("cFHover"), longValue(hoverForeColor_),
                      longValue(kButtonText));
    bag.WriteProperty(QStringLiteral("cBhover"), longValue(hoverBackColor_), longValue(backColor_));
    bag.WriteProperty(QStringLiteral("Focus"), showFocusRect_, true);
    bag.WriteProperty(QStringLiteral("LockHover"), hoverColorLocks_, 0);
    bag.WriteProperty(QStringLiteral("cGradient"), longValue(gradientColor_),
                      longValue(kButtonFace));
    bag.WriteProperty(QStringLiteral("Gradient"), gradientMode_, 0);
    bag.WriteProperty(QStringLiteral("CapStyle"), captionStyle_, 0);
    // Mode and Value are passed without a default, so the bag is given nothing to compare them
    // with.
    bag.WriteProperty(QStringLiteral("Mode"), mode_);
    bag.WriteProperty(QStringLiteral("Value"), value_);
    bag.WriteProperty(QStringLiteral("CustomClick"), customClick_, 0);
    bag.WriteProperty(QStringLiteral("ImgAlign"), pictureAlign_, 0);
    if (!picture_.isNull())
        bag.WriteProperty(QStringLiteral("Image"), QVariant::fromValue(picture_));
    // 16 is also the fallback used by loading, so a 16-pixel size comes back the same whether or
    // not it was stored.
    bag.WriteProperty(QStringLiteral("ImgSize"), QVariant::fromValue(pictureSizePixels_),
                      QVariant::fromValue(int16_t(16)));
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("cBack"), longValue(backColor_));
    bag.WriteProperty(QStringLiteral("mPointer"), MousePointer(), 0);
    if (!MouseIcon().isNull())
        bag.WriteProperty(QStringLiteral("mIcon"), QVariant::fromValue(MouseIcon()));
}

void StyledButton::UserControl_Show() {
    // Design time only: the button shows its focus mark as soon as it appears if the container
    // displays it as the default button. At run time the bit follows the DisplayAsDefault ambient
    // change instead.
    if (!designMode() || !showFocusRect_ || !Ambient().DisplayAsDefault) return;
    setBit(FocusShown, true);
    RedrawButton();
}

void StyledButton::UserControl_Resize() {
    resizeHandling();
}

void StyledButton::resizeHandling() {
    // The buffer comes first, even while drawing is delayed, because the layout measures the
    // caption on its device context and returns at once without one.
    PrepareBackBuffer(true);  // a bitmap of the new size
    if (drawingDelayed_) return;
    BuildWindowRegion();
    LayoutContent(false);
    // A button off screen is drawn whole by its first paint; drawing it here (as its window is
    // built, or on a hidden tab) would only be drawn over.
    if (isVisible()) RedrawButton();
}

}  // namespace buttons
