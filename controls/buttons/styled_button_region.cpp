// StyledButton: the window region of each shape, the usable width of the face, the inner
// regions of round and custom shapes, and the scaled picture.

#include "buttons/button_enums.h"
#include "buttons/button_outline.h"
#include "buttons/styled_button.h"
#include "window/region.h"

namespace buttons {

// Changes the control's size without the full resize handling: only the back buffer follows.
void StyledButton::resizeKeepingDelay(int w, int h) {
    drawingDelayed_ = true;
    resize(w, h);
    PrepareBackBuffer(true);
    contentRight_ = width();
    drawingDelayed_ = false;
}

void StyledButton::BuildWindowRegion() {
    contentLeft_ = 0;
    contentRight_ = width();
    if (backDC_) backDC_->setClip(std::nullopt);
    innerRegion1_.reset();
    innerRegion2_.reset();

    const bool enabled = isEnabled();
    QRegion outline;
    if (buttonShape_ == sb_Rectangular) {
        outline = RectangleOutline(width(), height(), buttonStyle_, enabled);
    } else if (buttonShape_ <= sb_FullDiagonal) {
        const int widened = WidenedForSlant(width(), height());
        if (widened != width()) resizeKeepingDelay(widened, height());
        const Outline o = SlantedOutline(width(), height(), buttonShape_, buttonStyle_, enabled);
        outline = o.window;
        contentLeft_ = o.contentLeft;
        contentRight_ = o.contentRight;
    } else if (buttonShape_ <= sb_RoundFlat) {
        const Outline o = RoundOutline(width(), height());
        outline = o.window;
        innerRegion1_ = gdi::Region(o.inner1);
        innerRegion2_ = gdi::Region(o.inner2);
        // The outer ring; the background later paints inside InnerRegion1 only.
        if (buttonStyle_ != sb_hover && backDC_) {
            if (buttonShape_ == sb_RoundFlat) {
                frameRegion(*backDC_, gdi::Region(outline), 0);
            } else {
                const int32_t saved = gradientMode_;
                gradientMode_ = sb_Top2Bottom;
                FillGradient(0xFFFFFF, 0x808080);
                gradientMode_ = saved;
            }
        }
    } else {
        if (pictureWidth_ == 0 || pictureHeight_ == 0) return;  // keeps the previous region
        const QSize fit = FitPicture(width(), height(), pictureWidth_, pictureHeight_);
        if (fit != size() && !fit.isEmpty()) resizeKeepingDelay(fit.width(), fit.height());
        contentRight_ = width();
        outline = QRegion(0, 0, width(), height());
        BuildPictureRegion(width(), height(), true, &outline);
        if (backDC_) {
            if (buttonShape_ == sb_Custom3DBorder) {
                const int32_t saved = gradientMode_;
                gradientMode_ = sb_Top2Bottom;
                FillGradient(0xFFFFFF, 0x808080);
                gradientMode_ = saved;
            } else {
                frameRegion(*backDC_, gdi::Region(outline), SystemColorToRgb(backColor_));
            }
            clipBackBuffer(innerRegion1_);
        }
    }
    wnd::SetWindowRgn(this, outline, true);
    if (contentRight_ == 0) contentRight_ = width();
}

// Scales the picture to w x h (matching pixels of the key colour become the key exactly) and,
// with an outline, cuts the key-coloured runs out of it and builds the inner regions.
void StyledButton::BuildPictureRegion(int w, int h, bool withOutline, QRegion* outline) {
    if (picture_.isNull()) return;
    scaledPicture_ = QImage();
    if (pictureIsIcon_ == 1 || w <= 0 || h <= 0) return;
    scaledPicture_ = picture_.image()
                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const Outline traced = TracePictureOutline(scaledPicture_, w, h);
    if (withOutline && outline) {
        *outline -= QRegion(0, 0, w, h) - traced.window;
        innerRegion1_ = gdi::Region(traced.inner1);
        innerRegion2_ = gdi::Region(traced.inner2);
    }
    scaledWidth_ = w;
    scaledHeight_ = h;
}

}  // namespace buttons
