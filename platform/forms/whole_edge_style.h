#pragma once
// The program's style: Qt's own, except that the frame it draws around text areas, lists and
// trees (a styled panel) is drawn in whole logical pixels above 100 %: each of its lines covers
// its logical pixel's device pixels, where Qt's pen lines lose the right or bottom edge at 150 %
// and leave a row of the ground inside the frame at 200 %.

#include <QProxyStyle>

namespace forms {

class WholeEdgeStyle final : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace forms
