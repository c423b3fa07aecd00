// StyledButton: where the caption and picture go, and drawing them with the press offset, the
// raised or sunken caption, the hover colour, the embossed disabled look and greyed pictures.

#include <cmath>

#include "buttons/button_colors.h"
#include "buttons/button_enums.h"
#include "buttons/button_outline.h"
#include "buttons/styled_button.h"
#include "gdi/blit.h"
#include "gdi/text.h"

namespace buttons {

namespace {

// The caption as drawn: "||" breaks the line.
QString drawnCaption(const QString& caption) {
    QString text = caption;
    return text.replace(QLatin1String("||"), QLatin1String("\r\n"));
}

gdi::RECT toRect(const Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

}  // namespace

void StyledButton::LayoutContent(bool rebuildPicture) {
    if (!backDC_) return;  // laid out again at the first resize
    LayoutInput in;
    in.shape = buttonShape_;
    in.width = width();
    in.height = height();
    in.contentLeft = contentLeft_;
    in.contentRight = contentRight_;
    in.pictureWidth = pictureWidth_;
    in.pictureHeight = pictureHeight_;
    in.pictureSizePixels = pictureSizePixels_;
    in.pictureAlign = pictureAlign_;
    in.captionAlign = captionAlign_;
    in.captionStyle = captionStyle_;
    in.hasCaption = !caption_.isEmpty();
    const QString text = drawnCaption(caption_);
    in.measureCaption = [this, &text](int boxWidth, int boxHeight) {
        gdi::RECT r{0, 0, boxWidth, boxHeight};
        gdi::DrawText(*backDC_, text, r, gdi::DT_CALCRECT | gdi::DT_WORDBREAK);
        return QSize(r.width(), r.height());
    };
    const LayoutResult layout = buttons::LayoutContent(in, rebuildPicture);
    captionRect_ = layout.caption;
    pictureRect_ = layout.picture;
    if (layout.rebuildPicture)
        BuildPictureRegion(pictureRect_.width(), pictureRect_.height(), false, nullptr);
}

void StyledButton::DrawContent(COLORREF face, int32_t textColour, bool pressOffset, bool etched) {
    Box caption = captionRect_;
    Box picture = pictureRect_;
    const bool pressedLook = bit(Pressed) && bit(Hovered);
    if ((pressOffset || pressedLook) && buttonStyle_ != sb_Java) {
        const int dx = buttonShape_ <= sb_FullDiagonal ? 1 : 0;
        caption.offset(dx, 1);
        picture.offset(dx, 1);
    }
    if (!value_ || buttonShape_ < sb_CustomFlat) DrawButtonPicture(picture);
    // Round-fixed, round-flat and custom buttons show their caption only while pressed in.
    if (caption_.isEmpty() || (buttonShape_ > sb_Round3D && !value_)) return;
    const QString text = drawnCaption(caption_);

    COLORREF colour;
    if (isEnabled()) {
        if (hoverTracking_ && !pressedLook) colour = SystemColorToRgb(hoverForeColor_);
        // The Macintosh style keeps its own text colour but on a gradient face not held down.
        else if (buttonStyle_ == sb_Macintosh && (value_ || gradientMode_ == 0))
            colour = COLORREF(textColour) & 0xFFFFFF;
        else
            colour = SystemColorToRgb(ForeColor());
        if (captionStyle_ != sb_Default) {
            const int amount = captionStyle_ == sb_Raised ? 40 : -40;
            caption.offset(-1, 0);
            drawCaptionText(text, caption, Shade(face, amount));
            caption.offset(2, 2);
            drawCaptionText(text, caption, Shade(face, -amount));
            caption.offset(-1, -1);
        }
    } else if (textColour < 0 || gradientMode_ != 0) {
        colour = 0xFFFFFF;
        caption.offset(1, 1);
        etched = false;
    } else {
        colour = COLORREF(textColour);
    }
    drawCaptionText(text, caption, colour);
    if (!isEnabled() && !etched) {
        caption.offset(-1, -1);
        drawCaptionText(text, caption, 0x808080);
    }
}

void StyledButton::drawCaptionText(const QString& text, Box rect, COLORREF colour) {
    static constexpr uint32_t align[3] = {gdi::DT_LEFT, gdi::DT_RIGHT, gdi::DT_CENTER};
    backDC_->SetTextColor(colour);
    gdi::RECT r = toRect(rect);
    const uint32_t horizontal = captionAlign_ >= 0 && captionAlign_ <= 2 ? align[captionAlign_] : 0;
    gdi::DrawText(*backDC_, text, r, gdi::DT_WORDBREAK | horizontal);
}

void StyledButton::DrawButtonPicture(Box rect) {
    if (!hasPicture()) return;
    if (scaledPicture_.isNull() && pictureIsIcon_ == 0)
        BuildPictureRegion(rect.width(), rect.height(), false, nullptr);
    if (customShape()) {
        rect = {0, 0, width(), height()};
        if (bit(Pressed) && bit(Hovered)) rect = {1, 1, width() - 1, height() - 1};
    }
    const int w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0) return;

    // A disabled button draws into a white work bitmap first and greys it out from there.
    QImage work;
    std::unique_ptr<gdi::DC> workDC;
    gdi::DC* target = backDC_.get();
    int x = rect.left, y = rect.top;
    if (!isEnabled()) {
        work = gdi::deviceImage(QSize(w, h), backDC_->scale(), QImage::Format_RGB32);
        work.fill(Qt::white);
        workDC = std::make_unique<gdi::DC>(work);
        target = workDC.get();
        x = y = 0;
    }
    if (pictureIsIcon_ == 1) {
        gdi::DrawPicture(*target, picture_, x, y, w, h);
    } else if (!scaledPicture_.isNull()) {
        // The top-left pixel's colour is transparent.
        gdi::DC source(scaledPicture_);
        const COLORREF key = SystemColorToRgb(source.GetPixel(0, 0));
        gdi::TransparentBlt(*target, x, y, w, h, source, 0, 0, scaledWidth_, scaledHeight_, key);
    }
    if (workDC) {
        // Grey where the picture is dark, the face where it is white.
        const COLORREF bk = backDC_->SetBkColor(0xFFFFFF);
        const gdi::Brush brush = backDC_->SelectObject(gdi::CreateSolidBrush(0x808080));
        gdi::BitBlt(*backDC_, rect.left, rect.top, w, h, workDC.get(), 0, 0, gdi::ROP_PSDPxax);
        backDC_->SetBkColor(bk);
        backDC_->SelectObject(brush);
    }
}

}  // namespace buttons
