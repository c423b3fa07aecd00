/*
 * Holds a control's drawing in image_ and changes it through a device context or, for pictures, a
 * QPainter. The drawing methods turn scale coordinates into logical pixels, draw, and ask the
 * owner to repaint. Those on the device context put back the tools and modes they found there,
 * since hDC hands the same context to callers. resize swaps the pixels behind image_ but not the
 * object itself, so the context stays valid. Colours are kept as OLE colours and translated when
 * used.
 */
#include "activex/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "gdi/color.h"
#include "gdi/pixel_fill.h"
#include "gdi/text.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace ax {
namespace {

QStringList linesOf(const QString& text) {
    QString unified = text;
    // CR LF must be replaced before the lone CR, or one break would count as two. Empty text still
    // gives one empty line, so printing it moves down a line.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

}  // namespace

uint32_t checkedRgb(uint32_t oleColor) {
    gdi::COLORREF rgb = 0;
    if (!gdi::OleTranslateColor(oleColor, &rgb)) rt::raise(rt::err::InvalidPropertyValue);
    return rgb;
}

// The context is built on image_, so image_ has to be declared before dc_. The 1 by 1 image stands
// in until the first resize creates store_.
Surface::Surface(QWidget* owner)
    : owner_(owner),
      image_(QSize(1, 1), QImage::Format_RGB32),
      dc_(std::make_unique<gdi::DC>(image_)),
      font_(ax::Font::createDefault()) {
    image_.fill(gdi::toQColor(rgb(backColor_)));
}

Surface::~Surface() = default;

// Unlike checkedRgb it raises nothing: a colour that does not translate is drawn as black, 0.
uint32_t Surface::rgb(uint32_t oleColor) const {
    gdi::COLORREF value = 0;
    return gdi::OleTranslateColor(oleColor, &value) ? value : 0;
}

namespace {

// The top-left part of a larger image, drawn on in place; the image lives while any copy of
// the part does.
QImage partOf(const std::shared_ptr<QImage>& store, QSize size, double scale) {
    // The part writes straight into the store's pixels, with the store's bytes per line because
    // its own rows may be shorter. The shared pointer on the heap is the cleanup argument: Qt
    // calls the lambda when the last image using this buffer goes, and that releases the store.
    QImage part(
        store->bits(), size.width(), size.height(), store->bytesPerLine(), store->format(),
        [](void* keep) { delete static_cast<std::shared_ptr<QImage>*>(keep); },
        new std::shared_ptr<QImage>(store));
    part.setDevicePixelRatio(scale);
    return part;
}

}  // namespace

void Surface::resize(QSize logical) {
    logical = logical.expandedTo(QSize(1, 1));
    const double scale = owner_ ? owner_->devicePixelRatioF() : 1.0;
    const QSize pixels(gdi::deviceEdge(logical.width(), scale),
                       gdi::deviceEdge(logical.height(), scale));
    const bool sameScale = scale == image_.devicePixelRatio();
    // An unchanged size and scale leaves the pixels alone.
    if (pixels == image_.size() && sameScale) return;
    // A drawing at another scale is not kept: the control draws itself again.
    const QSize old = sameScale ? image_.size() : QSize(0, 0);
    // After a change of scale the old size counts as empty, so nothing is copied and the fills
    // below cover the whole image.
    const QRgb back = gdi::toQColor(rgb(backColor_)).rgb();
    // The drawing stays where it is when the store holds the new size and no copy of the
    // image shares its pixels (a copy keeps what it showed).
    const bool inPlace = store_ && sameScale && image_.isDetached() &&
                         image_.constBits() == store_->constBits() &&
                         store_->width() >= pixels.width() && store_->height() >= pixels.height();
    // Writing to image_ while a copy shares its pixels makes Qt move it to a buffer of its own.
    // The comparison of constBits notices that later, when the copy may be gone and image_ is
    // detached again but no longer lies in the store.
    if (inPlace) {
        image_ = partOf(store_, pixels, scale);
    } else {
        auto store = std::make_shared<QImage>(pixels, QImage::Format_RGB32);
        // The device context keeps drawing on image_.
        const QImage previous = std::exchange(image_, partOf(store, pixels, scale));
        // previous keeps the old pixels alive during the copy. Rows go one at a time because the
        // two images can differ in bytes per line, and an RGB32 pixel takes 4 bytes.
        const QSize kept = old.boundedTo(pixels);
        for (int y = 0; y < kept.height(); ++y)
            std::memcpy(image_.scanLine(y), previous.constScanLine(y), size_t(kept.width()) * 4);
        store_ = std::move(store);
    }
    // What was not shown before takes the back colour.
    gdi::FillPixels(image_, QRect(old.width(), 0, pixels.width() - old.width(), pixels.height()),
                    back);
    // Growing from 100 by 50 to 120 by 60 fills columns 100 to 119, then rows 50 to 59. A side
    // that did not grow gives an empty rectangle. Filling is needed inside an old store too, as it
    // may still hold pixels from before a shrink.
    gdi::FillPixels(image_, QRect(0, old.height(), pixels.width(), pixels.height() - old.height()),
                    back);
}

void Surface::setBackColor(uint32_t color) {
    checkedRgb(color);
    backColor_ = color;
    Cls();
}

void Surface::setForeColor(uint32_t color) {
    checkedRgb(color);
    foreColor_ = color;
}

void Surface::setFillColor(uint32_t color) {
    checkedRgb(color);
    fillColor_ = color;
}

void Surface::setFillStyle(int style) {
    if (style < 0 || style > 7) rt::raise(rt::err::InvalidPropertyValue);
    fillStyle_ = style;
}

void Surface::setDrawMode(int mode) {
    if (mode < gdi::R2_BLACK || mode > gdi::R2_WHITE) rt::raise(rt::err::InvalidPropertyValue);
    drawMode_ = mode;
}

void Surface::setDrawWidth(int width) {
    if (width < 1 || width > 32767) rt::raise(rt::err::InvalidPropertyValue);
    drawWidth_ = width;
}

void Surface::setFont(const FontRef& font) {
    // Print, TextWidth and TextHeight use font_ without a test, so an empty reference must not get
    // in.
    if (!font) rt::raise(rt::err::ObjectVariableNotSet);
    font_ = font;
}

void Surface::setScale(double left, double top, double width, double height) {
    // With a zero extent, every position on that axis would convert to pixel 0. Negative extents
    // are accepted and reverse the axis.
    if (width == 0 || height == 0) rt::raise(rt::err::InvalidPropertyValue);
    scale_.setUser(left, top, width, height);
}

// The scale's top is a filler for the point; just x is taken from the result.
int Surface::pixelX(double x) const {
    return int(rt::roundHalfEven(toPixels({x, scale_.top()}).x()));
}
int Surface::pixelY(double y) const {
    return int(rt::roundHalfEven(toPixels({scale_.left(), y}).y()));
}

void Surface::Refresh() {
    // The QPointer is null once the widget is deleted; drawing into the image still works then.
    if (owner_) owner_->update();
}

void Surface::Cls() {
    image_.fill(gdi::toQColor(rgb(backColor_)));
    current_ = QPointF(scale_.left(), scale_.top());
    Refresh();
}

void Surface::PSet(double x, double y) {
    PSet(x, y, foreColor_);
}

void Surface::PSet(double x, double y, uint32_t color) {
    const gdi::COLORREF pen = rgb(color);
    const int px = pixelX(x), py = pixelY(y);
    if (drawWidth_ == 1) {
        // SetPixel gets the finished colour, so the draw mode is applied here by mixing the pen
        // with the pixel already there. With vbXorPen, a second PSet at the same place brings the
        // old pixel back.
        dc_->SetPixel(px, py, gdi::mixRop2(drawMode_, pen, dc_->GetPixel(px, py)));
    } else {
        const int half = drawWidth_ / 2;
        const gdi::Pen previousPen = dc_->SelectObject(gdi::NullPen());
        const gdi::Brush previousBrush = dc_->SelectObject(gdi::CreateSolidBrush(pen));
        const int previousRop = dc_->SetROP2(drawMode_);
        // The box is drawWidth_ wide for odd and even widths: 5 runs from px - 2 to px + 3, 4 from
        // px - 2 to px + 2. The null pen keeps an outline from adding to it.
        dc_->Ellipse(px - half, py - half, px - half + drawWidth_, py - half + drawWidth_);
        dc_->SetROP2(previousRop);
        dc_->SelectObject(previousBrush);
        dc_->SelectObject(previousPen);
    }
    current_ = QPointF(x, y);
    Refresh();
}

void Surface::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, foreColor_);
}

void Surface::Line(double x1, double y1, double x2, double y2, uint32_t color, bool box,
                   bool fill) {
    const gdi::COLORREF pen = rgb(color);
    const int left = pixelX(x1), top = pixelY(y1), right = pixelX(x2), bottom = pixelY(y2);
    const gdi::Pen previousPen = dc_->SelectObject(gdi::CreatePen(gdi::PS_SOLID, drawWidth_, pen));
    const int previousRop = dc_->SetROP2(drawMode_);
    if (box) {
        // fill wins over FillStyle and uses the line's colour. A hollow brush has to be selected
        // for the transparent case, or the brush left in the context would fill the box.
        const gdi::Brush brush = fill ? gdi::CreateSolidBrush(pen)
                                 : fillStyle_ == vbFSTransparent
                                     ? gdi::HollowBrush()
                                     : gdi::CreateSolidBrush(rgb(fillColor_));
        const gdi::Brush previousBrush = dc_->SelectObject(brush);
        // The box covers both corners given.
        dc_->Rectangle(std::min(left, right), std::min(top, bottom), std::max(left, right) + 1,
                       std::max(top, bottom) + 1);
        dc_->SelectObject(previousBrush);
    } else {
        dc_->MoveToEx(left, top);
        dc_->LineTo(right, bottom);
    }
    dc_->SetROP2(previousRop);
    dc_->SelectObject(previousPen);
    current_ = QPointF(x2, y2);
    Refresh();
}

void Surface::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) rt::raise(rt::err::InvalidPropertyValue);
    const QSize client = pixelSize();
    const QSizeF own = picture.deviceIndependentSize();
    // NaN takes the picture's own size in logical pixels: 40 by 20 pixels at a ratio of 2 count as
    // 20 by 10. A given size is a length in scale units, so the origin plays no part.
    const int w = std::isnan(width) ? int(own.width())
                                    : int(rt::roundHalfEven(scale_.xToPixels(width, client)));
    const int h = std::isnan(height) ? int(own.height())
                                     : int(rt::roundHalfEven(scale_.yToPixels(height, client)));
    // The painter bypasses the device context, so the draw mode has no effect here, and the
    // current position stays where it was. Its coordinates are logical pixels, which Qt scales by
    // the image's ratio.
    QPainter painter(&image_);
    // A picture given at one size is scaled smoothly to the device pixels it covers.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image_.devicePixelRatio() != 1.0);
    painter.drawImage(QRect(pixelX(x), pixelY(y), w, h), picture);
    painter.end();
    Refresh();
}

void Surface::Print(const QString& text) {
    const gdi::Font previousFont = dc_->SelectObject(font_->toGdiFont());
    const gdi::COLORREF previousColor = dc_->SetTextColor(rgb(foreColor_));
    const gdi::COLORREF previousBack = dc_->SetBkColor(rgb(backColor_));
    const int previousMode = dc_->SetBkMode(fontTransparent_ ? gdi::TRANSPARENT : gdi::OPAQUE);
    const int lineHeight = gdi::GetTextMetrics(*dc_).tmHeight;
    int py = pixelY(current_.y());
    // All lines start at the same CurrentX; the return to the scale's left edge comes after the
    // last one.
    for (const QString& line : linesOf(text)) {
        gdi::TextOut(*dc_, pixelX(current_.x()), py, line);
        py += lineHeight;
    }
    dc_->SetBkMode(previousMode);
    dc_->SetBkColor(previousBack);
    dc_->SetTextColor(previousColor);
    dc_->SelectObject(previousFont);
    // Going down in whole pixels keeps the lines evenly spaced. In twips at 15 per pixel, y 300 is
    // pixel 20; two lines of 16 pixels end at 52, which is 780.
    current_ = QPointF(scale_.left(), fromPixels({0, double(py)}).y());
    Refresh();
}

double Surface::TextWidth(const QString& text) const {
    // Measuring needs the surface's font in the shared context, so the previous one is put back
    // even in this const method.
    const gdi::Font previousFont = dc_->SelectObject(font_->toGdiFont());
    int widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, gdi::GetTextExtentPoint32(*dc_, line).cx);
    dc_->SelectObject(previousFont);
    return scale_.xFromPixels(widest, pixelSize());
}

double Surface::TextHeight(const QString& text) const {
    const gdi::Font previousFont = dc_->SelectObject(font_->toGdiFont());
    const int lineHeight = gdi::GetTextMetrics(*dc_).tmHeight;
    dc_->SelectObject(previousFont);
    // Two lines of 16 pixels at 15 twips per pixel give 32 * 15 = 480. A trailing line break
    // counts as one more line.
    return scale_.yFromPixels(double(lineHeight) * double(linesOf(text).size()), pixelSize());
}

}  // namespace ax
