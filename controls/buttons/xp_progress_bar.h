#pragma once
// XP_ProgressBar: a progress bar drawn in 8-pixel chunks with 2-pixel gaps, shaded light to
// colour to light across its thickness, inside a grey frame with cut corners; horizontal or
// vertical, smooth or chunked, with an optional percentage, or a "search" look of three
// blocks. It draws into an off-screen surface that only grows, and copies that to its window.

#include <QImage>
#include <QPointer>
#include <memory>

#include "activex/user_control.h"
#include "buttons/button_enums.h"
#include "gdi/dc.h"

namespace buttons {

class XP_ProgressBar final : public ax::UserControl {
    Q_OBJECT

  public:
    static const QString kClassId;
    static const QString kProgId;

    explicit XP_ProgressBar(QWidget* parent = nullptr);
    ~XP_ProgressBar() override;

    const ax::PropertyTable& propertyTable() const override;

    // ---- _XP_ProgressBar, in interface order.
    void DrawProgressBar();
    // Copies part of the off-screen surface to a device context; a width or height below 1
    // means the surface's.
    void pDraw(gdi::DC& hdc, int xSrc = 0, int ySrc = 0, int WidthSrc = 0, int HeightSrc = 0,
               int xDst = 0, int yDst = 0);
    uint32_t Color() const { return color_; }
    void setColor(uint32_t oleColor);  // kept as RGB
    ax::FontRef Font() const { return font_; }
    void setFont(const ax::FontRef& font);  // Nothing is refused with error 91
    QWidget* hwnd() const { return hwnd_.data(); }
    void setHwnd(QWidget* window) { hwnd_ = window; }
    gdi::DC& HDC() { return drawingDC(); }
    void setHDC() { setUpMemoryDC(); }
    int32_t Min() const { return min_; }
    void setMin(int32_t v) { min_ = v; }
    int32_t Max() const { return max_; }
    void setMax(int32_t v) { max_ = v; }
    int32_t Orientation() const { return orientation_; }
    void setOrientation(int32_t v) { orientation_ = v; }
    int32_t Scrolling() const { return scrolling_; }
    void setScrolling(int32_t v) { scrolling_ = v; }
    bool ShowText() const { return showText_; }
    void setShowText(bool show);
    bool ShowInTask() const { return showInTask_; }
    void setShowInTask(bool show);
    int32_t Value() const { return value_; }
    void setValue(int32_t value);

    // ---- For tests and the benchmark.
    const QImage& memoryImage() const { return memoryImage_; }
    QSize memorySize() const { return {memoryWidth_, memoryHeight_}; }
    double fraction() const { return fraction_; }
    QRect barRect() const { return barRect_; }

  protected:
    void UserControl_Resize() override;
    void UserControl_Paint() override;

  private:
    gdi::DC& drawingDC() { return memoryDC_ ? *memoryDC_ : hDC(); }
    void setUpMemoryDC();
    void releaseMemoryDC();
    void drawBody(gdi::DC& dc, int W, int H);
    void drawSearchBlocks(gdi::DC& dc, int W, int H);
    void drawText(gdi::DC& dc, int W, int H);
    void drawBorder(gdi::DC& dc, int W, int H);

    int32_t scrolling_ = ccScrollingStandard;
    int32_t orientation_ = ccOrientationHorizontal;
    uint32_t color_ = 0;
    QPointer<QWidget> hwnd_;
    int32_t max_ = 100;
    int32_t min_ = 0;
    int32_t value_ = 0;
    bool showText_ = false;
    bool showInTask_ = false;
    bool usesMemoryDC_ = false;
    QImage memoryImage_;
    std::unique_ptr<gdi::DC> memoryDC_;
    ax::FontRef font_;
    int memoryWidth_ = 0;
    int memoryHeight_ = 0;
    double fraction_ = 0;
    QRect clientRect_;
    QRect barRect_;
    bool inPaint_ = false;
};

}  // namespace buttons
