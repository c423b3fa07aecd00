// StyledButton: the redraw through the back buffer, the shared background, gradient, edge and
// focus stages, and the one-pixel press nudge.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "buttons/button_colors.h"
#include "buttons/button_enums.h"
#include "buttons/styled_button.h"
#include "gdi/blit.h"
#include "gdi/frame_control.h"
#include "runtime/units.h"
#include "window/metrics.h"
#include "window/placement.h"
#include "window/region.h"

namespace buttons {

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;

// The press nudge's offset for each CustomClick direction.
QPoint nudgeOffset(int direction) {
    // Entry 0 stays put, so a direction of 0 moves nothing; direction 4 gives (1, 1), one pixel
    // right and one down.
    static constexpr std::array<QPoint, 9> offsets{QPoint(0, 0),   QPoint(0, -1), QPoint(1, -1),
                                                   QPoint(-1, -1), QPoint(1, 1),  QPoint(-1, 1),
                                                   QPoint(1, 0),   QPoint(0, 1),  QPoint(-1, 0)};
    // A direction outside 0 to 8 yields (0, 0) instead of reading past the table.
    return direction >= 0 && direction <= 8 ? offsets[size_t(direction)] : QPoint();
}

}  // namespace

// Collects what PlanLook needs in one struct, so the look is planned without touching the control.
// The face, shadow, hover and light colours are the cached ones from
// RefreshDrawingCache("BackColor"), so that cache must be current first; gradient and text colours
// are resolved to RGB here.
ButtonFacts StyledButton::facts() const {
    ButtonFacts f;
    f.style = buttonStyle_;
    f.shape = buttonShape_;
    f.mode = mode_;
    f.value = value_;
    f.enabled = isEnabled();
    f.pressed = bit(Pressed);
    f.hovered = bit(Hovered);
    f.focusShown = bit(FocusShown);
    f.heldDown = heldDown_;
    f.hoverTracking = hoverTracking_;
    f.showFocusRect = showFocusRect_;
    f.designMode = designMode();
    f.gradientMode = gradientMode_;
    f.width = width();
    f.height = height();
    f.contentLeft = contentLeft_;
    f.contentRight = contentRight_;
    f.face = faceColor_;
    f.shadow = shadowColor_;
    f.hoverFace = hoverFaceColor_;
    f.light = lightColor_;
    f.gradientRgb = SystemColorToRgb(gradientColor_);
    f.foreRgb = SystemColorToRgb(ForeColor());
    f.containerRgb = containerColor_;
    return f;
}

void StyledButton::RedrawButton() {
    // Without a back buffer there is nothing to draw on; while drawing is delayed the call is
    // dropped, not queued.
    if (drawingDelayed_ || !backDC_) return;
    int stage = 0;
    LookPlan plan = PlanLook(facts());
    if (plan.paints) paintLook(plan, stage);
    // Stage 0 means that the plan paints nothing, or that the press nudge has moved the button and
    // a nested RedrawButton has already shown it. Copying again would be wasted work.
    if (stage == 0) return;
    PrepareBackBuffer(false);

    // The background stage leaves 3 or 4 here for shapes that may need a frame; 1 means copy only.
    if (stage > 1 && buttonShape_ >= sb_Round3D) {
        const bool pressedLook = bit(Pressed) && bit(Hovered);
        COLORREF colour = COLORREF(plan.edges[12]);
        std::optional<gdi::Region> frame;
        // Round shapes: XP, when not pressed, frames the region one pixel in, and the flat shape
        // otherwise frames its window region. Other round cases get no frame here.
        if (buttonShape_ <= sb_RoundFlat) {
            if (buttonStyle_ == sb_XP && !pressedLook)
                frame = innerRegion1_;
            else if (buttonShape_ == sb_RoundFlat)
                frame = windowRegionCopy();
        } else if (hoverTracking_ && !pressedLook) {
            // Outside XP the hover frame takes the hover face colour, and is left out when that
            // equals the back colour, where it would not stand out.
            colour = buttonStyle_ == sb_XP ? COLORREF(plan.edges[12]) : hoverFaceColor_;
            if (colour != SystemColorToRgb(backColor_) || buttonStyle_ == sb_XP)
                frame = windowRegionCopy();
        } else {
            // For custom shapes this frame is the focus mark, since DrawFocus returns early for
            // them.
            if (bit(FocusShown))
                frame = buttonShape_ == sb_Custom3DBorder ? innerRegion2_ : innerRegion1_;
            if (value_ && buttonStyle_ != sb_XP) colour = Shade(shadowColor_, -32);
        }
        // Goes straight onto the window surface, not into the back buffer, so it has to follow the
        // copy above or it would be overwritten.
        if (frame) frameRegion(hDC(), *frame, colour);
    }
    if (!inPaint_) surface().Refresh();
}

// Runs the look's stages in order: background, content, edges, frame decision, focus mark.
void StyledButton::paintLook(LookPlan& plan, int& stage) {
    // May run a whole nested redraw through the press nudge; it then reports stage 0 and this
    // outer pass must stop.
    PaintBackground(COLORREF(plan.background), plan.gradientEnd, hoverFaceColor_, stage);
    if (stage == 0) return;
    if (plan.dottedEllipse) {
        // The ellipse runs along the outer bounds, which the clip left by the background stage can
        // exclude, so the clip is lifted for it and set to the inner region afterwards. The hollow
        // brush keeps the background inside it.
        backDC_->setClip(std::nullopt);
        backDC_->SelectObject(gdi::HollowBrush());
        backDC_->SelectObject(gdi::CreatePen(gdi::PS_DOT, 1, plan.dottedColour));
        backDC_->Ellipse(0, 0, width() - 1, height() - 1);
        clipBackBuffer(innerRegion1_);
    }
    // DrawContent gets the planned caption colour through hoverForeColor_, which is swapped for
    // this one call and then put back. A hover colour that differs from ForeColor is kept unless
    // the button's value is set.
    const uint32_t savedHoverFore = hoverForeColor_;
    if (plan.captionColourForHover && (hoverForeColor_ == ForeColor() || value_))
        hoverForeColor_ = uint32_t(plan.textColour) & 0xFFFFFF;
    DrawContent(COLORREF(plan.background), plan.textColour, plan.pressOffset, plan.etched);
    hoverForeColor_ = savedHoverFore;

    if (plan.drawEdges) DrawEdges(plan);
    // Set after the edges, so that these pixels win where an edge line crosses them.
    for (const PixelSet& p : plan.cornerPixels)
        backDC_->SetPixel(p.x, p.y, p.colour);
    // Lowering the stage to 1 makes RedrawButton skip its region frame but still copy the buffer.
    if (plan.lowerStage) stage = 1;
    if (plan.drawFocus) DrawFocus(plan);
}

// Works in two directions: with create false it copies the finished buffer to the window, with
// create true it makes the buffer or fits it to the current size, scale and font.
void StyledButton::PrepareBackBuffer(bool create) {
    // A control of zero width or height still gets a buffer of at least one pixel each way.
    const int W = std::max(width(), 1), H = std::max(height(), 1);
    if (!create) {
        // One block copy of the whole buffer onto the window's surface, row by row.
        QImage& window = hDC().image();
        // Raw row copies are valid only when both images share pixel format and device pixel
        // ratio; otherwise BitBlt does the copy.
        if (!backDC_ || window.format() != backBuffer_.format() ||
            window.devicePixelRatio() != backBuffer_.devicePixelRatio()) {
            if (backDC_) gdi::BitBlt(hDC(), 0, 0, W, H, backDC_.get(), 0, 0, gdi::SRCCOPY);
            return;
        }
        const int rows = std::min(window.height(), backBuffer_.height());
        // RGB32 takes 4 bytes a pixel. Using the smaller width and height keeps the copy inside
        // both images: 120 against 100 pixels copies 400 bytes a row.
        const size_t bytes = size_t(std::min(window.width(), backBuffer_.width())) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(window.scanLine(y), backBuffer_.constScanLine(y), bytes);
        return;
    }
    // The buffer holds the button at its window's device pixel ratio.
    const double scale = hDC().scale();
    if (!backDC_) {
        backBuffer_ = gdi::deviceImage(QSize(W, H), scale, QImage::Format_RGB32);
        backBuffer_.fill(Qt::black);
        backDC_ = std::make_unique<gdi::DC>(backBuffer_);
        backDC_->SetBkMode(gdi::TRANSPARENT);
        backDC_->SelectObject(gdi::CreateSolidBrush(0));
        backDC_->SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, 0));
    }
    // The font may have changed since the buffer was made (a property bag read into a button
    // already shown): the buffer always draws in the control's current font.
    RefreshDrawingCache(QStringLiteral("Font"));
    // A new size or scale replaces the image with a black one, so the button must be drawn again
    // before the next copy. backDC_ itself is kept.
    if (backDC_->width() != W || backDC_->height() != H || backDC_->scale() != scale) {
        backBuffer_ = gdi::deviceImage(QSize(W, H), scale, QImage::Format_RGB32);
        backBuffer_.fill(Qt::black);
    }
}

// Recomputes the cached values of one property, named without regard to case; an unknown name
// changes nothing.
void StyledButton::RefreshDrawingCache(const QString& kind) {
    if (kind.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
        // With no buffer yet the request is dropped, which is harmless because
        // PrepareBackBuffer(true) asks again once the buffer exists.
        if (!backDC_ || !Font()) return;
        const ax::Font& font = *Font();
        gdi::Font logical;
        // A GDI face name holds 32 characters including the terminator.
        logical.faceName = font.Name().left(31);
        // Points times 20 are twips, divided by the twips per pixel: 9 points at 15 twips per
        // pixel give 180 / 15 = 12, stored as -12. In GDI a negative height means character
        // height, not cell height.
        logical.height = -int(std::nearbyint(font.Size() * 20.0 / rt::twipsPerPixelY()));
        logical.weight = font.Weight();
        logical.italic = font.Italic();
        logical.underline = font.Underline();
        logical.strikeOut = font.Strikethrough();
        backDC_->SelectObject(logical);
    } else if (kind.compare(QLatin1String("Picture"), Qt::CaseInsensitive) == 0) {
        // Zero sizes tell BuildWindowRegion that a custom shape has no picture to trace.
        if (picture_.isNull()) {
            scaledPicture_ = QImage();
            pictureWidth_ = pictureHeight_ = 0;
            return;
        }
        // BuildPictureRegion does not scale or trace a picture marked as an icon.
        pictureIsIcon_ = picture_.isIcon() ? 1 : 0;
        pictureWidth_ = picture_.pixelWidth();
        pictureHeight_ = picture_.pixelHeight();
    } else if (kind.compare(QLatin1String("BackColor"), Qt::CaseInsensitive) == 0) {
        // The results depend on the style and both back colours, so a change to one of these needs
        // this call before the next redraw shows it.
        const FaceColors c = DeriveFaceColors(buttonStyle_, SystemColorToRgb(backColor_),
                                              SystemColorToRgb(hoverBackColor_));
        faceColor_ = c.face;
        shadowColor_ = c.shadow;
        hoverFaceColor_ = c.hoverFace;
        lightColor_ = c.light;
    }
}

// ---- The shared background stage

bool StyledButton::NudgeButton() {
    // Only a command button with a chosen direction moves.
    if (mode_ != sb_CommandButton || customClick_ == sb_cDefault) return false;
    QWidget* container = parentWidget();  // the live container, not one remembered earlier
    if (!container) return false;
    const QRect placed = geometry();
    const QPoint offset = nudgeOffset(customClick_);
    const bool pressedLook = bit(Pressed) && bit(Hovered);
    // The Nudged bit makes each move happen once per press. With offset (0, 1) a button at (10,
    // 10) goes to (10, 11), and back to (10, 10) when the pressed look ends, provided the
    // direction has not changed in between.
    if (pressedLook && !bit(Nudged)) {
        wnd::MoveWindow(this, placed.x() + offset.x(), placed.y() + offset.y(), placed.width(),
                        placed.height(), true);
        setBit(Nudged, true);
        PrepareBackBuffer(false);
        // The refresh repaints the button, pressed, at its new place.
        drawingDelayed_ = false;
        // RedrawButton returns at once while drawing is delayed, hence the reset before it. Nudged
        // is already set, so the nested pass does not move the button again and goes on to paint.
        RedrawButton();
        return true;
    }
    if (bit(Nudged) && !pressedLook) {
        wnd::MoveWindow(this, placed.x() - offset.x(), placed.y() - offset.y(), placed.width(),
                        placed.height(), true);
        setBit(Nudged, false);
    }
    // After moving back, or with no move, the caller carries on and paints the current state
    // itself.
    return false;
}

// Prepares the ring around the face and leaves the clip set so that the following fill cannot
// cover it. The stage it hands back is 0 for already redrawn, 1 for no frame, 3 for a clipped face
// and 4 for a gradient ring.
void StyledButton::PrepareBackgroundClip(int& stage) {
    if (NudgeButton()) {
        stage = 0;
        return;
    }
    stage = 1;
    const bool pressedLook = bit(Pressed) && bit(Hovered);
    // An idle hover-style button shows no ring, so the fill gets the whole surface.
    if (buttonStyle_ == sb_hover && !hoverTracking_ && !pressedLook && !value_) {
        backDC_->setClip(std::nullopt);
        return;
    }
    // FillGradient takes its direction from the member, so the rings borrow gradientMode_ and the
    // user's setting is restored at the end.
    const int32_t savedMode = gradientMode_;
    backDC_->setClip(std::nullopt);
    const bool flatShape = buttonShape_ == sb_RoundFlat || buttonShape_ == sb_CustomFlat;
    if (buttonStyle_ == sb_hover && (value_ || !flatShape)) {
        gradientMode_ = sb_Top2Bottom;
        FillGradient(kWhite, kGrey);
        // The clip must follow the gradient: the face fill then stays two pixels in and the
        // gradient remains visible as a ring, light above and dark below. Where innerRegion2_ is
        // empty, as for straight shapes, the clip is lifted and the fill covers the gradient.
        clipBackBuffer(innerRegion2_);
        stage = 4;
    } else if ((pressedLook || value_) && !flatShape) {
        // Clipping first keeps the outer pixel ring intact, so only the second ring turns dark
        // above and light below.
        clipBackBuffer(innerRegion1_);
        gradientMode_ = sb_Top2Bottom;
        FillGradient(kGrey, kWhite);  // the sunken ring
        clipBackBuffer(innerRegion2_);
        stage = 4;
    } else if (buttonShape_ != sb_RoundFlat || hoverTracking_) {
        // The frame is drawn with the clip off, since it lies on the window region's outer pixel;
        // the clip to innerRegion1_ then protects it from the fill.
        if (buttonShape_ == sb_RoundFlat) frameRegion(*backDC_, windowRegionCopy(), 0);
        if (buttonShape_ == sb_CustomFlat)
            frameRegion(*backDC_, windowRegionCopy(), SystemColorToRgb(backColor_));
        clipBackBuffer(innerRegion1_);
        stage = 3;
    }
    gradientMode_ = savedMode;
}

void StyledButton::PaintBackground(COLORREF face, int32_t gradientEnd, COLORREF hoverColour,
                                   int& stage) {
    PrepareBackgroundClip(stage);
    if (stage == 0) return;
    const int W = width(), H = height();
    const bool pressedLook = bit(Pressed) && bit(Hovered);
    // A command button loses the hover colour while it looks pressed, the other modes while their
    // value is set.
    const bool showHover =
        hoverTracking_ && ((mode_ == sb_CommandButton && !pressedLook) || (mode_ > 0 && !value_));
    const COLORREF fill = showHover ? hoverColour : face;
    if (!value_ && buttonShape_ < sb_CustomFlat && gradientMode_ != 0) {
        // Under the mouse a plain hover fill replaces the gradient, unless the gradient colour
        // equals the hover back colour. A negative gradientEnd below gives a gradient from face to
        // face, which is one flat colour.
        if (hoverTracking_ && !pressedLook && gradientColor_ != hoverBackColor_)
            FillButtonRect(0, 0, W, H, hoverColour);
        else
            FillGradient(face, gradientEnd < 0 ? face : COLORREF(gradientEnd));
    } else if (buttonStyle_ == sb_XP && (isEnabled() || mode_ > 0) && H > 0) {
        // Line by line, darker by up to 25 towards the bottom.
        for (int i = 0; i <= H; ++i) {
            int16_t amount = int16_t(std::nearbyint(-(25.0 / H) * i));
            FillButtonRect(0, i, W, i + 1, ShadeColor(fill, amount, true));
        }
    } else {
        FillButtonRect(0, 0, W, H, fill);
    }
}

// Leaves its pen and brush selected, so later drawing must select its own. Callers pass right and
// bottom as exclusive: i to i + 1 is one line.
void StyledButton::FillButtonRect(int left, int top, int right, int bottom, COLORREF fill) {
    backDC_->SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, fill));
    backDC_->SelectObject(gdi::CreateSolidBrush(fill));
    backDC_->FillRect(gdi::RECT{left, top, right, bottom}, backDC_->brush());
}

void StyledButton::FillGradient(COLORREF from, COLORREF to) {
    const bool vertical = gradientMode_ == sb_Top2Bottom || gradientMode_ == sb_Bottom2Top;
    const int W = width(), H = height();
    const int size = vertical ? H : W;
    if (size <= 0) return;
    // On a screen 1080 high, a height of 300 gives 1080 / 300 = 3 and so two-pixel bands, 150 of
    // them; a height of 36 gives 30 and single lines.
    const int screen = wnd::GetSystemMetrics(vertical ? wnd::SM_CYSCREEN : wnd::SM_CXSCREEN);
    // Two-pixel bands when the control spans more than a quarter of the screen.
    const int step = screen / size < 4 ? 2 : 1;
    const int bands = size / step;
    const std::vector<uint32_t> colours = GradientColors(bands, from, to);
    // Odd modes begin with the from colour at the top or left; even ones read the list backwards,
    // so of 40 bands the first takes colour 39.
    const bool forward = gradientMode_ % 2 == 1;
    for (int i = 0; i < bands; ++i) {
        const COLORREF c = colours[size_t(forward ? i : bands - 1 - i)];
        if (vertical)
            FillButtonRect(0, i * step, W, (i + 1) * step, c);
        else
            FillButtonRect(i * step, 0, (i + 1) * step, H, c);
    }
}

// ---- Edges and focus

void StyledButton::DrawEdges(const LookPlan& plan) {
    const int W = width(), H = height();
    const int L = contentLeft_, R = contentRight_;
    // Each flag is 1 for a slanted side and 0 for a straight one, so the slant corrections below
    // vanish on straight sides.
    const int fL = buttonShape_ == sb_LeftDiagonal || buttonShape_ == sb_FullDiagonal ? 1 : 0;
    const int fR = buttonShape_ == sb_RightDiagonal || buttonShape_ == sb_FullDiagonal ? 1 : 0;
    std::array<gdi::POINT, 16> p{};
    // Three nested outlines: points 0 to 4 inner, 5 to 9 middle, 10 to 14 outer. A rectangular 120
    // x 36 button starts them at (2, 33), (1, 34) and (0, 35), each running up the left side,
    // along the top, down the right and back along the bottom.
    p[0] = {L + 2 - 4 * fL, H - 3};
    p[1] = {2 + 2 * fL, 2};
    p[2] = {R - 3 + 3 * fR, 2};
    p[3] = {W - 3 - 3 * fR, H - 3};
    p[4] = {L + 1 - 4 * fL, H - 3};
    p[5] = {p[0].x + fL - 1, H - 2};
    p[6] = {p[1].x - 1 - fL, 1};
    p[7] = {p[2].x + 1 - fR, 1};
    p[8] = {p[3].x + fR + 1, H - 2};
    p[9] = {p[4].x - 1, H - 2};
    p[10] = {L - fL, H - 1 + fL};
    p[11] = {0, 0};
    p[12] = {R - 1 + fR, 0};
    p[13] = {W - 1, H - 1 + fR};
    p[14] = {L - 1 - 2 * fL, H - 1};
    p[15] = {W - 1, H - 1};

    int32_t lastColour = -1;
    int lastStyle = -1;
    // Each j draws from point j to j + 1; 4, 9 and 14 only end an outline, so they are left out as
    // starts.
    for (int j : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}) {
        // Maps the starts to edges 1 to 12: j = 3 reads entry 4, j = 5 entry 5 and j = 13 entry
        // 12, the outer bottom edge whose colour RedrawButton also uses for its frame.
        const int32_t colour = plan.edges[size_t(j < 4 ? j + 1 : j < 9 ? j : j - 1)];
        // A negative colour means that this edge is not drawn.
        if (colour < 0) continue;
        const int style = j >= 10 && plan.dottedOuter ? gdi::PS_DOT : gdi::PS_SOLID;
        if (colour != lastColour || style != lastStyle) {
            backDC_->SelectObject(gdi::CreatePen(style, 1, COLORREF(colour)));
            lastColour = colour;
            lastStyle = style;
        }
        backDC_->Polyline(std::span<const gdi::POINT>(&p[size_t(j)], 2));
    }
    // Closes the bottom border under a right slant, with the pen in use.
    backDC_->Polyline(std::span<const gdi::POINT>(&p[14], 2));
}

void StyledButton::DrawFocus(const LookPlan& plan) {
    if (!bit(FocusShown) || customShape()) return;
    const bool round = buttonShape_ >= sb_Round3D && buttonShape_ <= sb_RoundFlat;
    if (round && buttonStyle_ == sb_XP) return;
    const int W = width(), H = height();
    const COLORREF colour = plan.focusColour < 0 ? 0 : COLORREF(plan.focusColour);
    if (buttonShape_ >= sb_LeftDiagonal && buttonShape_ <= sb_FullDiagonal) {
        // f and g mark a slanted left and right side. For a full diagonal of 100 x 24 with content
        // from 25 to 75, the line runs (23, 19), (8, 4), (74, 4), (89, 19) and back to (24, 19).
        const int f = contentLeft_ != 0 ? 1 : 0;
        const int g = W > contentRight_ ? 1 : 0;
        const std::array<gdi::POINT, 5> line{{{contentLeft_ + 4 - 6 * f, H - 5},
                                              {f == 1 ? 8 : 4, 4},
                                              {contentRight_ - 5 + 4 * g, 4},
                                              {W - 5 - 6 * g, H - 5},
                                              {contentLeft_ + 3 - 4 * f, H - 5}}};
        backDC_->SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, colour));
        backDC_->Polyline(line);
        return;
    }
    gdi::RECT r;
    const bool aroundContent = plan.focusAroundContent || round;
    if (aroundContent) {
        Box base = captionRect_;
        // Without a caption the mark surrounds the picture, held four pixels off the right and
        // bottom of the control.
        if (caption_.isEmpty()) {
            base = pictureRect_;
            base.bottom = std::min(base.bottom, H - 4);
            base.right = std::min(base.right, W - 4);
        }
        // The margin drops from 2 to 1 when the caption comes within four pixels of either end of
        // the content.
        const int e =
            captionRect_.right >= contentRight_ - 4 || captionRect_.left <= contentLeft_ + 4 ? 1
                                                                                             : 2;
        // While pressed or set, the mark shifts by one pixel, except in the Java look; round
        // shapes shift only downwards. A caption box of 40, 10, 80, 24 with margin 2 gives 38, 8,
        // 82, 26 at rest and 39, 9, 84, 28 when pressed.
        const int p = (value_ || (bit(Pressed) && bit(Hovered))) && buttonStyle_ != sb_Java ? 1 : 0;
        const int px = buttonShape_ <= sb_FullDiagonal ? p : 0;
        r = {base.left - e + px, base.top - e + p, base.right + e + 2 * px,
             base.bottom + e + 2 * p};
    } else {
        r = {contentLeft_ + 4, 4, contentRight_ - 4, H - 4};
    }
    if (!plan.focusAsLines) {
        gdi::DrawFocusRect(*backDC_, r);
        return;
    }
    backDC_->SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, colour));
    if (aroundContent) {
        // Here right and bottom count as exclusive, so the lines lie one pixel inside them; the
        // other branch draws on them directly.
        const std::array<gdi::POINT, 5> line{{{r.left, r.top},
                                              {r.right - 1, r.top},
                                              {r.right - 1, r.bottom - 1},
                                              {r.left, r.bottom - 1},
                                              {r.left, r.top}}};
        backDC_->Polyline(line);
    } else {
        const std::array<gdi::POINT, 5> line{{{r.left, r.bottom},
                                              {r.left, r.top},
                                              {r.right, r.top},
                                              {r.right, r.bottom},
                                              {r.left, r.bottom}}};
        backDC_->Polyline(line);
    }
}

// ---- Regions on the drawing surfaces

void StyledButton::clipBackBuffer(const std::optional<gdi::Region>& region) {
    // An empty optional passes null, which removes the clip altogether.
    gdi::SelectClipRgn(*backDC_, region ? &*region : nullptr);
}

void StyledButton::frameRegion(gdi::DC& dc, const gdi::Region& region, COLORREF colour) {
    gdi::FrameRgn(dc, region, gdi::CreateSolidBrush(colour), 1, 1);
}

gdi::Region StyledButton::windowRegionCopy() const {
    // A control without a window region counts as its full rectangle.
    return gdi::Region(
        wnd::GetWindowRgn(const_cast<StyledButton*>(this)).value_or(QRegion(rect())));
}

}  // namespace buttons
