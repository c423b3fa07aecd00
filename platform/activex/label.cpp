/*
 * Draws a caption into an image and paints that image as the widget. The setters store a new value
 * and then either just ask for a repaint or, where the change can alter the space the text needs,
 * go through refit(), which also resizes the label under AutoSize. Measuring and drawing take
 * their flags from textFormat() and inset by the same border width, so the two must change
 * together.
 */
#include "activex/label.h"

#include <QPainter>

#include "activex/border.h"
#include "activex/surface.h"
#include "gdi/color.h"
#include "gdi/text.h"
#include "runtime/error.h"

namespace ax {

Label::Label(QWidget* container, const QString& name)
    : Element(container, name), font_(ax::Font::createDefault()) {
    translateInput(this, false);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    refit();
}

void Label::setAlignment(int alignment) {
    if (alignment < vbLeftJustify || alignment > vbCenter) rt::raise(rt::err::InvalidPropertyValue);
    alignment_ = alignment;
    update();
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    refit();
}

void Label::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    refit();
}

void Label::setBackStyle(int backStyle) {
    if (backStyle != vbTransparent && backStyle != vbOpaque)
        rt::raise(rt::err::InvalidPropertyValue);
    backStyle_ = backStyle;
    update();
}

void Label::setBackColor(uint32_t oleColor) {
    // Called here for its check alone. The value is stored as given, and render() converts it anew
    // at each paint.
    checkedRgb(oleColor);
    backColor_ = oleColor;
    update();
}

void Label::setForeColor(uint32_t oleColor) {
    checkedRgb(oleColor);
    foreColor_ = oleColor;
    update();
}

void Label::setFont(const FontRef& font) {
    // A null font must not get in, since refit(), render() and clone() use font_ without testing
    // it.
    if (!font) rt::raise(rt::err::ObjectVariableNotSet);
    font_ = font;
    refit();
}

void Label::setBorderStyle(int borderStyle) {
    checkBorder(borderStyle, vbFlat);
    borderStyle_ = borderStyle;
    refit();
}

void Label::setUseMnemonic(bool on) {
    useMnemonic_ = on;
    refit();
}

uint32_t Label::textFormat() const {
    uint32_t format = alignment_ == vbCenter         ? gdi::DT_CENTER
                      : alignment_ == vbRightJustify ? gdi::DT_RIGHT
                                                     : gdi::DT_LEFT;
    // Lines break at the label's width even with WordWrap off, as long as AutoSize is off too.
    // Only AutoSize without WordWrap leaves out the flag, so that the box can grow as wide as the
    // text.
    if (wordWrap_ || !autoSize_) format |= gdi::DT_WORDBREAK;
    if (!useMnemonic_) format |= gdi::DT_NOPREFIX;
    return format;
}

// AutoSize fits the box to the caption: both sides, or only the height while the caption
// wraps at the current width.
void Label::refit() {
    if (autoSize_) {
        // DT_CALCRECT only measures, so one pixel is enough to get a device context that holds the
        // font.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        gdi::DC dc(scratch);
        dc.SelectObject(font_->toGdiFont());
        const int border = borderWidth(borderStyle_, vbFlat);
        // When wrapping, a label 100 wide with a border of 1 is measured at 98, keeps its width of
        // 100 and takes the text's height plus 2. Otherwise the box starts at width 0 and DrawText
        // widens it.
        gdi::RECT box{0, 0, wordWrap_ ? width() - 2 * border : 0, 0};
        gdi::DrawText(dc, caption_, box, textFormat() | gdi::DT_CALCRECT);
        resize(wordWrap_ ? width() : box.width() + 2 * border, box.height() + 2 * border);
    }
    update();
}

QImage Label::render() const {
    // A label of zero width or height still gets a pixel, because a null image cannot be painted
    // on.
    QImage image = gdi::deviceImage(size().expandedTo(QSize(1, 1)), devicePixelRatioF(),
                                    QImage::Format_ARGB32);
    image.fill(backStyle_ == vbOpaque ? gdi::toQColor(checkedRgb(backColor_))
                                      : QColor(Qt::transparent));
    gdi::DC dc(image);
    dc.SelectObject(font_->toGdiFont());
    dc.SetBkMode(gdi::TRANSPARENT);
    // Grey only while the label itself is disabled, not while its frame is.
    dc.SetTextColor(Enabled() ? checkedRgb(foreColor_) : gdi::GetSysColor(gdi::COLOR_GRAYTEXT));
    const int border = borderWidth(borderStyle_, vbFlat);
    gdi::RECT box = gdi::RECT::fromQRect(dc.bounds().adjusted(border, border, -border, -border));
    gdi::DrawText(dc, caption_, box, textFormat());
    QPainter painter(&image);
    drawBorder(painter, dc.bounds(), borderStyle_, vbFlat);
    return image;
}

Label* Label::clone() const {
    // Fields are assigned directly rather than through the setters, so no refit() runs on a
    // half-filled copy. The font is cloned, so the two labels do not share one Font object. A
    // field added to the class must be added here too, or copies keep its default.
    auto* copy = new Label(parentWidget(), objectName());
    copyBaseTo(copy);
    copy->caption_ = caption_;
    copy->alignment_ = alignment_;
    copy->autoSize_ = autoSize_;
    copy->wordWrap_ = wordWrap_;
    copy->backStyle_ = backStyle_;
    copy->backColor_ = backColor_;
    copy->foreColor_ = foreColor_;
    copy->font_ = font_->clone();
    copy->borderStyle_ = borderStyle_;
    copy->useMnemonic_ = useMnemonic_;
    return copy;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, render());
}

}  // namespace ax
