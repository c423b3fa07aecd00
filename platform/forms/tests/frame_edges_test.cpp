// A frame's etched edge as the window system is handed it, at every display scale the program
// runs at: along each side a shadow line with a highlight line inside it, each covering the
// device pixels of its logical pixel, whatever the frame's place and size (odd places and sizes
// fall on half device pixels at 150 %).

#include <gtest/gtest.h>

#include <QApplication>

#include "forms/frame.h"
#include "forms/ole_color.h"
#include "gdi/dc.h"
#include "testsupport/shown_window.h"

namespace {

TEST(FrameEdges, EachSideShowsItsShadowAndHighlightWhole) {
    const QRgb ground = qRgb(0, 255, 0);
    QWidget window;
    window.resize(420, 220);
    const std::vector<QRect> places = testsupport::evenAndOddPlaces();
    for (const QRect& place : places) {
        auto* frame = new forms::Frame(&window, QStringLiteral("fraObject"));
        frame->setBackColor(0x00FF00);
        frame->setGeometry(place);
    }
    window.show();
    QApplication::processEvents();
    const QImage screen = testsupport::shownPicture(window);
    ASSERT_FALSE(screen.isNull());
    const double scale = screen.devicePixelRatio();
    const QRgb shadow = forms::oleColor(0x80000010).rgb();
    const QRgb highlight = forms::oleColor(0x80000014).rgb();
    const auto device = [scale](int logical) { return gdi::deviceEdge(logical, scale); };
    for (const QRect& place : places) {
        const int midX = device(place.center().x()), midY = device(place.center().y());
        // The two logical lines of a side, from outside in: the shadow line lies outside the
        // highlight at the top and left, inside it at the bottom and right.
        struct Side {
            const char* name;
            int outer, step;  // the outer line (logical, the window's) and inwards
            bool across;      // the lines are columns (left, right), else rows
            char first, second;
        };
        const Side sides[] = {{"top", place.top(), 1, false, 'S', 'H'},
                              {"bottom", place.bottom(), -1, false, 'H', 'S'},
                              {"left", place.left(), 1, true, 'S', 'H'},
                              {"right", place.right(), -1, true, 'H', 'S'}};
        for (const Side& side : sides) {
            QString expected, colours;
            for (int line = 0; line < 2; ++line) {
                const int logical = side.outer + line * side.step;
                const int from = device(logical), to = device(logical + 1);
                expected += QString(to - from, line == 0 ? side.first : side.second);
                for (int d = from; d < to; ++d) {
                    const QRgb c = side.across ? screen.pixel(d, midY) : screen.pixel(midX, d);
                    colours += c == shadow ? 'S' : c == highlight ? 'H' : c == ground ? '.' : '?';
                }
            }
            EXPECT_EQ(colours, expected)
                << side.name << " " << place.x() << "," << place.y() << " " << place.width() << "x"
                << place.height() << " at " << scale;
        }
    }
}

}  // namespace
