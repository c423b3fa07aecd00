// The list box's frame as the window system is handed it, at every display scale the program
// runs at: every device pixel of its outer ring is the frame's colour, whatever the box's
// place and size (odd places and sizes fall on half device pixels at 150 %).

#include <gtest/gtest.h>

#include <QApplication>

#include "forms/list_box.h"
#include "forms/ole_color.h"
#include "testsupport/shown_window.h"

namespace {

TEST(ListBoxFrame, EveryEdgeShowsWholeAtAnyPlaceAndSize) {
    const QRgb ground = qRgb(0, 255, 0);
    QWidget window;
    window.resize(420, 220);
    testsupport::paintGround(window, ground);
    const std::vector<QRect> places = testsupport::evenAndOddPlaces();
    for (const QRect& place : places) {
        auto* list = new forms::ListBox(&window, QStringLiteral("lstStaff"));
        list->AddItem(QStringLiteral("Adams"));
        list->setGeometry(place);
    }
    window.show();
    QApplication::processEvents();
    const QImage screen = testsupport::shownPicture(window);
    ASSERT_FALSE(screen.isNull());
    const double scale = screen.devicePixelRatio();
    const QRgb edge = forms::oleColor(0x80000010).rgb();
    for (const QRect& place : places) {
        const QRect box = testsupport::deviceBoxAt(screen, place, ground);
        ASSERT_GE(box.width(), int(place.width() * scale) - 1);
        ASSERT_GE(box.height(), int(place.height() * scale) - 1);
        const testsupport::RingCount ring = testsupport::ringOf(screen, box, edge, ground);
        EXPECT_EQ(ring.notEdge, 0) << place.x() << "," << place.y() << " " << place.width() << "x"
                                   << place.height() << " at " << scale;
        EXPECT_EQ(ring.groundInside, 0) << place.x() << "," << place.y() << " " << place.width()
                                        << "x" << place.height() << " at " << scale;
    }
}

}  // namespace
