// The frame Qt's style draws around a text area (a multi-line text box, a read-only detail box),
// as the window system is handed it, at every display scale the program runs at: every device
// pixel of its outer ring is the frame's colour, whatever the area's place and size and whether
// a scroll bar runs beside its edge (odd places and sizes fall on half device pixels at 150 %).

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QPlainTextEdit>

namespace {

TEST(StyledFrame, EveryEdgeShowsWholeAtAnyPlaceAndSize) {
    const QRgb ground = qRgb(0, 255, 0);
    QWidget window;
    window.resize(420, 420);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(ground));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    std::vector<QRect> places;
    for (const bool bars : {false, true})
        for (const int x : {10, 11})
            for (const int y : {0, 1})
                for (const int w : {60, 61})
                    for (const int h : {30, 31}) {
                        const int i = int(places.size());
                        places.emplace_back(x + (i % 4) * 100, 10 + (i / 4) * 50 + y, w, h);
                        auto* area = new QPlainTextEdit(QStringLiteral("Belts"), &window);
                        area->setVerticalScrollBarPolicy(bars ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
                        area->setGeometry(places.back());
                    }
    window.show();
    QApplication::processEvents();
    const QPaintDevice* shown = window.backingStore()->paintDevice();
    ASSERT_EQ(shown->devType(), QInternal::Image);
    const QImage& screen = *static_cast<const QImage*>(shown);
    const double scale = screen.devicePixelRatio();
    for (const QRect& place : places) {
        // The area's device pixels: all that is not the window's ground around its place.
        const QRect around(int(place.left() * scale) - 2, int(place.top() * scale) - 2,
                           int(place.width() * scale) + 5, int(place.height() * scale) + 5);
        QRect box;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (screen.pixel(x, y) != ground) box |= QRect(x, y, 1, 1);
        ASSERT_GE(box.width(), int(place.width() * scale) - 1);
        ASSERT_GE(box.height(), int(place.height() * scale) - 1);
        const QRgb edge = screen.pixel(box.center().x(), box.top());
        int notEdge = 0, groundInside = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool ring =
                    x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
                notEdge += ring && screen.pixel(x, y) != edge;
                groundInside += screen.pixel(x, y) == ground;
            }
        EXPECT_EQ(notEdge, 0) << place.x() << "," << place.y() << " " << place.width() << "x"
                              << place.height() << " at " << scale;
        EXPECT_EQ(groundInside, 0) << place.x() << "," << place.y() << " " << place.width() << "x"
                                   << place.height() << " at " << scale;
    }
}

}  // namespace
