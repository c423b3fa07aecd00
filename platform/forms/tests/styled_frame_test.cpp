// The frame Qt's style draws around a text area (a multi-line text box, a read-only detail box),
// as the window system is handed it, at every display scale the program runs at: every device
// pixel of its outer ring is the frame's colour, whatever the area's place and size and whether
// a scroll bar runs beside its edge (odd places and sizes fall on half device pixels at 150 %).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "testsupport/shown_window.h"

namespace {

TEST(StyledFrame, EveryEdgeShowsWholeAtAnyPlaceAndSize) {
    const QRgb ground = qRgb(0, 255, 0);
    QWidget window;
    window.resize(420, 420);
    testsupport::paintGround(window, ground);
    // The first sixteen areas without a scroll bar, the next sixteen with one.
    const std::vector<QRect> places = testsupport::evenAndOddPlaces(2);
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto* area = new QPlainTextEdit(QStringLiteral("Belts"), &window);
        area->setVerticalScrollBarPolicy(i < 16 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        area->setGeometry(places[i]);
    }
    window.show();
    QApplication::processEvents();
    const QImage screen = testsupport::shownPicture(window);
    ASSERT_FALSE(screen.isNull());
    const double scale = screen.devicePixelRatio();
    for (const QRect& place : places) {
        const QRect box = testsupport::deviceBoxAt(screen, place, ground);
        ASSERT_GE(box.width(), int(place.width() * scale) - 1);
        ASSERT_GE(box.height(), int(place.height() * scale) - 1);
        const QRgb edge = screen.pixel(box.center().x(), box.top());
        const testsupport::RingCount ring = testsupport::ringOf(screen, box, edge, ground);
        EXPECT_EQ(ring.notEdge, 0) << place.x() << "," << place.y() << " " << place.width() << "x"
                                   << place.height() << " at " << scale;
        EXPECT_EQ(ring.groundInside, 0) << place.x() << "," << place.y() << " " << place.width()
                                        << "x" << place.height() << " at " << scale;
    }
}

}  // namespace
