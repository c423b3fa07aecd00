#pragma once
// The border of a control or an element window: none, or a fixed single border that is a
// one-pixel frame (flat appearance) or a two-pixel sunken edge (3D appearance).

#include <QRect>

class QPainter;
class QWidget;

namespace ax {

enum BorderStyleConstants : int { vbBSNone = 0, vbFixedSingle = 1 };
enum AppearanceConstants : int { vbFlat = 0, vb3D = 1 };

// Error 380 for values outside their enumerations.
void checkBorder(int borderStyle, int appearance);
int borderWidth(int borderStyle, int appearance);
void drawBorder(QPainter& painter, const QRect& bounds, int borderStyle, int appearance);

// A window's border settings, kept as the window's contents margins (the window hears of a
// change as QEvent::ContentsRectChange).
class Border {
  public:
    Border(int style, int appearance) : style_(style), appearance_(appearance) {}
    int style() const { return style_; }
    int appearance() const { return appearance_; }
    void setStyle(QWidget* window, int style);
    void setAppearance(QWidget* window, int appearance);
    void apply(QWidget* window) const;
    void draw(QPainter& painter, const QRect& bounds) const {
        drawBorder(painter, bounds, style_, appearance_);
    }

  private:
    int style_;
    int appearance_;
};

}  // namespace ax
