/*
 * Implements a progress bar that draws itself onto an off-screen surface and copies the result to
 * the control. Setters such as setValue() store a value and call DrawProgressBar(), which works
 * out the fill and, if the bar is visible, paints background, body or search blocks, gaps, text
 * and frame in that order. Resizing enlarges the surface and sets the window's rounded shape;
 * painting runs the same drawing again with inPaint_ set. The class entry and the property table
 * make the control reachable by identifier and by name.
 */
#include "buttons/xp_progress_bar.h"

#include "buttons/button_colors.h"
#include "buttons/progress_geometry.h"
#include "com/guid.h"
#include "gdi/blit.h"
#include "gdi/gradient.h"
#include "gdi/text.h"
#include "library.h"
#include "runtime/error.h"
#include "window/handle.h"
#include "window/region.h"

namespace buttons {

const QString XP_ProgressBar::kClassId = QStringLiteral("{FB4AE576-27B4-493D-A905-B4D9AB0E0AC9}");
const QString XP_ProgressBar::kProgId = QStringLiteral("KestrovaCommonControls.XP_ProgressBar");

namespace {

// Top bit set means a system colour, here index 13, the highlight colour. It has to pass through
// setColor() before it can be drawn with.
constexpr uint32_t kHighlight = 0x8000000D;
constexpr gdi::COLORREF kWhite = 0xFFFFFF;

// Constructed during static initialisation from kClassId and kProgId. Objects in one source file
// are initialised in the order of their definitions, so those two strings have to stay above this
// entry.
const com::ClassEntry registration(
    controls::serverModule(),
    {com::Guid::parse(XP_ProgressBar::kClassId), XP_ProgressBar::kProgId,
     com::Guid::parse(QStringLiteral("{3B782C38-D4AD-4844-928E-0B2F07DD5B1E}")),
     com::Guid::parse(QStringLiteral("{743193D1-58DD-41D5-9C99-42378ACF38F7}")),
     [](QWidget* parent) -> QObject* { return new XP_ProgressBar(parent); }});

// The right and bottom edges are exclusive, as in GDI: a fill from 2 to 70 colours columns 2 to
// 69.
void fill(gdi::DC& dc, int left, int top, int right, int bottom, gdi::COLORREF colour) {
    dc.FillRect(gdi::RECT{left, top, right, bottom}, gdi::CreateSolidBrush(colour));
}

// A two-colour gradient over a rectangle: top to bottom (vertical) or left to right.
void gradient(gdi::DC& dc, int left, int top, int right, int bottom, gdi::COLORREF from,
              gdi::COLORREF to, bool vertical) {
    if (right <= left || bottom <= top) return;
    const gdi::TRIVERTEX v[2] = {gdi::vertex(left, top, from), gdi::vertex(right, bottom, to)};
    // The two numbers are indices into v, not coordinates: corner 0 carries the first colour and
    // corner 1 the second.
    const gdi::GRADIENT_RECT r{0, 1};
    gdi::GradientFill(dc, v, std::span(&r, 1),
                      vertical ? gdi::GRADIENT_FILL_RECT_V : gdi::GRADIENT_FILL_RECT_H);
}

}  // namespace

XP_ProgressBar::XP_ProgressBar(QWidget* parent) : ax::UserControl(parent) {
    font_ = ax::Font::create(QStringLiteral("Tahoma"), 8);
    ax::UserControl::setBackColor(kWhite);
    // DrawProgressBar() hands ScaleWidth() and ScaleHeight() to pDraw() as pixel counts, so
    // another scale mode would copy an area of the wrong size.
    setScaleMode(3);  // pixels
    setFocusPolicy(Qt::NoFocus);
    setUpMemoryDC();
    hwnd_ = this;
    // The range comes before setValue(), which computes the filled fraction from it at once. No
    // pixels are drawn here, because a widget under construction is not yet visible.
    max_ = 100;
    min_ = 0;
    setValue(0);
    orientation_ = ccOrientationHorizontal;
    scrolling_ = ccScrollingStandard;
    setColor(kHighlight);
    DrawProgressBar();
}

XP_ProgressBar::~XP_ProgressBar() {
    releaseMemoryDC();
}

// Stores the font without redrawing, so it shows with the next drawing. On an empty reference the
// error is raised before the assignment and the previous font stays.
void XP_ProgressBar::setFont(const ax::FontRef& font) {
    // Every text drawing reads the font, so the bar never goes without one.
    if (!font) rt::raise(rt::err::ObjectVariableNotSet);
    font_ = font;
}

// A system colour is resolved here, once, so Color() returns the plain colour and not the value
// assigned. 0x8000000F becomes the colour of index 15, while 0x800000 lacks the top bit and is
// stored unchanged. Nothing is redrawn by this call.
void XP_ProgressBar::setColor(uint32_t oleColor) {
    color_ = (oleColor & 0x80000000u) ? gdi::GetSysColor(int(oleColor & ~0x80000000u)) : oleColor;
}

void XP_ProgressBar::setShowText(bool show) {
    showText_ = show;
    DrawProgressBar();
}

// The bar never adds an icon to the notification area, so there is none to take away.
void XP_ProgressBar::setShowInTask(bool show) {
    showInTask_ = show;
    DrawProgressBar();
}

// The value is stored unclamped. Limiting it to the range is left to the fraction computed for
// drawing, so 250 with a Max of 100 draws a full bar.
void XP_ProgressBar::setValue(int32_t value) {
    value_ = value;
    DrawProgressBar();
}

// ---- The off-screen surface

// Made for the control's size at its window's device pixel ratio, grown when the control
// outgrows it and never shrunk.
void XP_ProgressBar::setUpMemoryDC() {
    const int w = width(), h = height();
    const double scale = hDC().scale();
    // Without a surface, one is made as soon as both sides are above zero. An existing one is
    // replaced if either side has become too small or the device pixel ratio has changed, for
    // instance on another screen.
    const bool needed = memoryDC_
                            ? (w > memoryWidth_ || h > memoryHeight_ || memoryDC_->scale() != scale)
                            : (w > 0 && h > 0);
    if (needed) {
        // Each side keeps its own maximum: a surface of 250 by 24 for a control of 100 by 30
        // becomes 250 by 30. This has to be computed before releaseMemoryDC(), which sets the
        // remembered sizes to zero.
        const QSize size(std::max(w, memoryWidth_), std::max(h, memoryHeight_));
        releaseMemoryDC();
        memoryImage_ = gdi::deviceImage(size, scale, QImage::Format_RGB32);
        // If no image could be made, memoryDC_ stays empty and the sizes stay zero, so the next
        // call tries again and pDraw() copies nothing.
        if (!memoryImage_.isNull()) {
            memoryImage_.fill(Qt::black);
            memoryDC_ = std::make_unique<gdi::DC>(memoryImage_);
            memoryWidth_ = memoryDC_->width();
            memoryHeight_ = memoryDC_->height();
        }
    }
    if (memoryDC_) usesMemoryDC_ = true;
}

void XP_ProgressBar::releaseMemoryDC() {
    // The device context draws on memoryImage_, so it has to go before the image does.
    memoryDC_.reset();
    memoryImage_ = QImage();
    memoryWidth_ = memoryHeight_ = 0;
}

void XP_ProgressBar::pDraw(gdi::DC& hdc, int xSrc, int ySrc, int WidthSrc, int HeightSrc, int xDst,
                           int yDst) {
    if (!memoryDC_) return;
    // A width or height below 1 selects the whole surface, which can be larger than the control
    // because it never shrinks.
    if (WidthSrc < 1) WidthSrc = memoryWidth_;
    if (HeightSrc < 1) HeightSrc = memoryHeight_;
    gdi::BitBlt(hdc, xDst, yDst, WidthSrc, HeightSrc, memoryDC_.get(), xSrc, ySrc, gdi::SRCCOPY);
}

// ---- Drawing

void XP_ProgressBar::DrawProgressBar() {
    gdi::DC& dc = drawingDC();
    // The size comes from the window held in hwnd_, which is the control itself unless another was
    // assigned, and falls back to the control when hwnd_ is empty.
    QWidget* window = hwnd_ ? hwnd_.data() : this;
    const int W = window->width(), H = window->height();
    clientRect_ = QRect(0, 0, W, H);
    // Written back to the field, so Max() reports 2 from the first drawing on. A value of 1 then
    // shows as half full.
    if (max_ == 1) max_ = 2;
    // An empty range (Min equal to Max) draws an empty bar instead of failing.
    const double fraction = FillFraction({min_, max_, value_});
    const bool vertical = orientation_ == ccOrientationVertical;
    // For a vertical bar at 0.37 this stores 0.61. The drawing below works with the local fraction
    // and not with this field.
    fraction_ = vertical ? 1.0 - fraction - 0.02 : fraction;
    // Set before the visibility check, so barRect() is up to date for a hidden bar as well. At 37
    // percent, a bar 200 long gets 70 filled pixels, and a vertical one starts at row 130.
    barRect_ = FilledBar(W, H, fraction, vertical);
    // A bar off screen is drawn whole by its first paint; drawing it as its window is built
    // and loaded would only be drawn over.
    if (!isVisible()) return;

    // Wipes the previous drawing, since the surface keeps its pixels between calls and a falling
    // value would otherwise leave the old body behind.
    fill(dc, 0, 0, W, H, kWhite);

    if (scrolling_ == ccScrollingSearch)
        drawSearchBlocks(dc, W, H);
    else
        drawBody(dc, W, H);
    // Chunks are made by painting white strips over a continuous body, so this has to follow
    // drawBody() and come before the text, which the strips would cut.
    if (scrolling_ == ccScrollingStandard)
        for (const QRect& gap : ChunkGaps(barRect_, W, H, vertical))
            fill(dc, gap.left(), gap.top(), gap.left() + gap.width(), gap.top() + gap.height(),
                 kWhite);
    if (showText_) {
        const QString text = ProgressText(fraction, scrolling_ == ccScrollingSearch);
        // The surface's device context lives on between drawings, so the font selected before is
        // remembered and put back below.
        const gdi::Font previous = dc.SelectObject(
            gdi::CreateFont(font_->Name(), font_->Size(), font_->Bold(), font_->Italic(),
                            font_->Underline(), font_->Strikethrough()));
        // A transparent background lets the bar show between the letters instead of a filled text
        // box.
        const int mode = dc.SetBkMode(gdi::TRANSPARENT);
        dc.SetTextColor(0x000000);
        gdi::RECT r{0, 0, W, H};
        gdi::DrawText(dc, text, r, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        dc.SetBkMode(mode);
        dc.SelectObject(previous);
    }
    // The frame comes last because search blocks can run over it: with a width of 200 and a fill
    // ending at 190, the first block covers columns 190 to 199.
    drawBorder(dc, W, H);

    if (usesMemoryDC_ && memoryDC_) {
        pDraw(hDC(), 0, 0, int(ScaleWidth()), int(ScaleHeight()), 0, 0);
        // When the drawing was started by a paint, the copy above already goes to the screen, and
        // asking for a refresh there could bring on yet another paint.
        if (!inPaint_) surface().Refresh();
    }
}

void XP_ProgressBar::drawBody(gdi::DC& dc, int W, int H) {
    const gdi::COLORREF light = BlendTowardWhite(color_, 150);
    if (orientation_ != ccOrientationVertical) {
        const int right = barRect_.left() + barRect_.width();
        // The body starts at column 2 behind the frame, so a fill ending at or before it has
        // nothing to show. This is the case for an empty bar.
        if (right <= 2) return;
        gradient(dc, 2, 3, right, 9, light, color_, true);
        // For a height of 24 the bands are rows 3 to 8, 8 to 17 and 16 to 21. They overlap
        // slightly and the later one wins, so no white line can appear between gradient and solid
        // colour.
        fill(dc, 2, 8, right, H - 6, color_);
        gradient(dc, 2, H - 8, right, H - 2, color_, light, true);
    } else {
        const int top = barRect_.top();
        // The filled part of a vertical bar reaches from top down to H, so a top at H means an
        // empty bar.
        if (top >= H) return;
        gradient(dc, 2, top, 8, top + H, light, color_, false);
        fill(dc, 7, top, W - 8, H, color_);
        gradient(dc, W - 8, top, W - 2, top + H, color_, light, false);
    }
}

// Three blocks from the fill position on, lightest first.
void XP_ProgressBar::drawSearchBlocks(gdi::DC& dc, int W, int H) {
    // Blocks are 10 long at a pitch of 12, which leaves 2 white pixels between them. The edge
    // blend goes 220, 180, 140 and the middle 200, 160, 120; a smaller number is closer to the
    // bar's own colour.
    for (int i = 0; i < 3; ++i) {
        const gdi::COLORREF edge = BlendTowardWhite(color_, 220 - 40 * i);
        const gdi::COLORREF middle = BlendTowardWhite(color_, 200 - 40 * i);
        if (orientation_ != ccOrientationVertical) {
            const int x0 = barRect_.left() + barRect_.width() + 12 * i, x1 = x0 + 10;
            gradient(dc, x0, 3, x1, 9, edge, middle, true);
            fill(dc, x0, 8, x1, H - 6, middle);
            gradient(dc, x0, H - 8, x1, H - 2, middle, edge, true);
        } else {
            // Counted downwards from the top of the filled part: with top at 130 the blocks start
            // at rows 130, 142 and 154.
            const int y0 = barRect_.top() + 12 * i, y1 = y0 + 10;
            gradient(dc, 2, y0, 8, y1, edge, middle, true);
            fill(dc, 8, y0, W - 8, y1, middle);
            gradient(dc, W - 8, y0, W - 2, y1, middle, edge, true);
        }
    }
}

void XP_ProgressBar::drawBorder(gdi::DC& dc, int W, int H) {
    // The order decides what remains visible. The second frame covers column 1 from row 2 down,
    // and the last one covers the outer right and bottom edges, so 0xBEBEBE survives in row 1
    // alone. What is left inside begins at column 2 and row 3, where drawBody() starts.
    dc.FrameRect(gdi::RECT{1, 1, W, H}, gdi::CreateSolidBrush(0xBEBEBE));
    dc.FrameRect(gdi::RECT{1, 2, W - 1, H - 1}, gdi::CreateSolidBrush(0xEFEFEF));
    dc.FrameRect(gdi::RECT{0, 0, W, H}, gdi::CreateSolidBrush(0x686868));
    // The window shape cuts off the outermost corner pixels, and these four points inside them
    // close the rounded frame. For 200 by 24 they are (1, 1), (198, 1), (1, 22) and (198, 22).
    for (const QPoint& p : {QPoint(1, 1), QPoint(W - 2, 1), QPoint(1, H - 2), QPoint(W - 2, H - 2)})
        dc.SetPixel(p.x(), p.y(), 0x686868);
}

void XP_ProgressBar::UserControl_Resize() {
    setUpMemoryDC();
    // The window takes its shape with rounded corners as it takes its size, before it is
    // drawn: a shape set while the window paints has what lies under its cut corners drawn
    // once more.
    const QRegion shape = CornerCutShape(width(), height());
    // An unchanged shape is not set again, and a window without a shape compares unequal, so the
    // first resize sets one. The last argument asks for no redraw.
    if (wnd::GetWindowRgn(this) != std::optional<QRegion>(shape))
        wnd::SetWindowRgn(this, shape, false);
}

void XP_ProgressBar::UserControl_Paint() {
    // Tells DrawProgressBar() not to request a refresh. The whole bar is redrawn in each paint,
    // which is how values set while it was hidden come to show.
    inPaint_ = true;
    DrawProgressBar();
    inPaint_ = false;
}

// ---- The dispatch interface

const ax::PropertyTable& XP_ProgressBar::propertyTable() const {
    using P = XP_ProgressBar;
    // Built on the first call and shared by all bars, so the accessors receive the bar as an
    // argument. Callers may bind by number, so an identifier has to keep its member.
    static const ax::PropertyTable table =
        ax::PropertyTableBuilder<P>()
            .method("DrawProgressBar", 0x6003000B, &P::DrawProgressBar)
            .method("pDraw", 0x6003001A,
                    [](P& bar, const QVariantList& args) -> QVariant {
                        // Only a device context the control handed out may be drawn on.
                        auto* target = static_cast<gdi::DC*>(args.value(0).value<void*>());
                        if (target != &bar.hDC() && target != bar.memoryDC_.get())
                            rt::raise(rt::err::InvalidProcedureCall);
                        // A missing argument counts as 0. With just the device context given,
                        // pDraw() therefore copies the whole surface to the upper left corner.
                        const auto arg = [&args](int i) { return ax::toLong(args.value(i, 0)); };
                        bar.pDraw(*target, arg(1), arg(2), arg(3), arg(4), arg(5), arg(6));
                        return {};
                    })
            .property("Color", 0x6803000A, &P::Color, &P::setColor)
            .property("Font", 0x68030009, &P::Font, &P::setFont)
            .property(
                "hwnd", 0x68030008, ax::ValueType::Variant,
                [](const P& bar) { return QVariant::fromValue(static_cast<void*>(bar.hwnd())); },
                [](P& bar, const QVariant& v) {
                    // The handle arrives as a bare pointer, so it is checked against the known
                    // windows before use. Null passes the check, and drawing then measures the
                    // control itself.
                    auto* window = static_cast<QWidget*>(v.value<void*>());
                    if (window && !wnd::IsWindow(window)) rt::raise(rt::err::InvalidProcedureCall);
                    bar.setHwnd(window);
                })
            .property(
                "HDC", 0x68030007, ax::ValueType::Variant,
                [](const P& bar) {
                    // HDC() is not a const member, while the table hands its getters a const bar,
                    // hence the cast. Assigning the property ignores the value given and just
                    // calls setHDC().
                    return QVariant::fromValue(static_cast<void*>(&const_cast<P&>(bar).HDC()));
                },
                [](P& bar, const QVariant&) { bar.setHDC(); })
            .property("Min", 0x68030006, &P::Min, &P::setMin)
            .property("Max", 0x68030005, &P::Max, &P::setMax)
            .property("Orientation", 0x68030004, &P::Orientation, &P::setOrientation)
            .property("Scrolling", 0x68030003, &P::Scrolling, &P::setScrolling)
            .property("ShowText", 0x68030002, &P::ShowText, &P::setShowText)
            .property("ShowInTask", 0x68030001, &P::ShowInTask, &P::setShowInTask)
            .property("Value", 0x68030000, &P::Value, &P::setValue)
            .build();
    return table;
}

}  // namespace buttons
