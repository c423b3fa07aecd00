#include "forms/whole_edge_style.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionFrame>
#include <utility>

namespace forms {

namespace {

constexpr int kProbe = 9;    // the small box the base style's frame is read from
constexpr int kDeepest = 3;  // rings of a frame, at most

// The base style's frame drawn at 100 % on a small box: the colours of its rings, side by side.
QImage frameProbe(const QStyle* base, const QStyleOption* option, const QWidget* widget) {
    QImage probe(kProbe, kProbe, QImage::Format_ARGB32);
    probe.fill(Qt::transparent);
    QPainter painter(&probe);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        QStyleOptionFrame small = *frame;
        small.rect = probe.rect();
        base->drawPrimitive(QStyle::PE_Frame, &small, &painter, widget);
    } else {
        QStyleOption small = *option;
        small.rect = probe.rect();
        base->drawPrimitive(QStyle::PE_Frame, &small, &painter, widget);
    }
    return probe;
}

}  // namespace

void WholeEdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const QPaintDevice* device = painter->device();
    if (element != PE_Frame || !device || device->devicePixelRatio() == 1.0)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QImage probe = frameProbe(baseStyle(), option, widget);
    const int middle = kProbe / 2, last = kProbe - 1;
    for (int ring = 0; ring < kDeepest; ++ring) {
        const QRect r = option->rect.adjusted(ring, ring, -ring, -ring);
        if (r.width() < 2 || r.height() < 2) return;
        // Bottom and right first: the top and left lines keep the corners they share.
        const std::pair<QRect, QColor> sides[] = {
            {QRect(r.left(), r.bottom(), r.width(), 1), probe.pixelColor(middle, last - ring)},
            {QRect(r.right(), r.top(), 1, r.height()), probe.pixelColor(last - ring, middle)},
            {QRect(r.left(), r.top(), r.width(), 1), probe.pixelColor(middle, ring)},
            {QRect(r.left(), r.top(), 1, r.height()), probe.pixelColor(ring, middle)},
        };
        bool drawn = false;
        for (const auto& [line, colour] : sides) {
            if (colour.alpha() == 0) continue;
            painter->fillRect(line, colour);
            drawn = true;
        }
        if (!drawn) return;
    }
}

}  // namespace forms
