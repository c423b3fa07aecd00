// Extender properties: positions in the container's scale (twips unless the container has
// a scale of its own), visibility, tab stop, tag, alignment and z-order.

#include <gtest/gtest.h>

#include "activex/errors.h"
#include "activex/extender.h"
#include "activex/picture_box.h"
#include "raises.h"
#include "sample_control.h"

namespace ax {
namespace {

// The plain form measures in twips, at 15 to the pixel here: 150, 300, 1500 and 450 twips become
// the pixel rectangle 10, 20, 100, 30, and the getters must turn it back into the same numbers.
TEST(Extender, PositionsAreTwipsOnAPlainContainer) {
    QWidget form;
    auto* control = new testing::SampleControl(&form);
    Extender e = control->extender();
    e.Move(150, 300, 1500, 450);
    EXPECT_EQ(control->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(e.Left(), 150.0);
    EXPECT_EQ(e.Top(), 300.0);
    EXPECT_EQ(e.Width(), 1500.0);
    EXPECT_EQ(e.Height(), 450.0);
    // -74850 twips is -4990 pixels. Adding 75000 to what Left() then answers lands on 150 again
    // only if the far position was kept exactly, and neither move may touch the width.
    e.setLeft(-75000 + 150);  // parked far to the left and brought back
    EXPECT_EQ(control->x(), -4990);
    e.setLeft(e.Left() + 75000);
    EXPECT_EQ(e.Left(), 150.0);
    EXPECT_EQ(control->width(), 100);
}

// A child's position counts from inside the host's border and in the host's own scale. With a
// 2-pixel edge, 10 and 5 land at 12 and 7, the size stays 50 by 20, and the scale width is 200 - 2
// * 2 = 196.
TEST(Extender, OnAControlPositionsFollowItsScaleAndClientArea) {
    QWidget form;
    auto* host = new testing::SampleControl(&form);
    host->setGeometry(0, 0, 200, 100);
    host->setBorderStyle(vbFixedSingle);  // a 2-pixel sunken edge
    host->setScaleMode(vbPixels);
    auto* child = new QWidget(host);
    Extender(child).Move(10, 5, 50, 20);
    EXPECT_EQ(child->geometry(), QRect(12, 7, 50, 20));
    EXPECT_EQ(Extender(child).Left(), 10.0);
    EXPECT_EQ(host->ScaleWidth(), 196.0);
}

// Until an index is set, reading Index raises an error instead of answering a default, so callers
// ask isArrayElement first.
TEST(Extender, ReportsWhetherTheControlIsAnArrayElement) {
    QWidget form;
    auto* control = new testing::SampleControl(&form);
    Extender e = control->extender();
    EXPECT_FALSE(e.isArrayElement());
    EXPECT_EQ(testing::errorOf([&] { e.Index(); }), err::ObjectNotAnArray);
    e.setIndex(3);
    EXPECT_EQ(e.Index(), 3);
}

// Names match in any case, and an unknown name is reported by false or an empty optional, not by
// an error.
TEST(Extender, VisibleTabStopAndTagByName) {
    QWidget form;
    auto* control = new testing::SampleControl(&form);
    Extender e = control->extender();
    EXPECT_TRUE(e.set("Visible", false));
    EXPECT_TRUE(control->isHidden());
    EXPECT_TRUE(e.set("TabStop", false));
    EXPECT_FALSE(e.TabStop());
    // Without a tab stop the control leaves the Tab order but still takes the focus from a click.
    EXPECT_EQ(control->focusPolicy(), Qt::ClickFocus);
    e.setTabStop(true);
    EXPECT_TRUE(e.get("tabstop")->toBool());
    EXPECT_TRUE(e.set("tag", QStringLiteral("1234")));
    EXPECT_EQ(e.get("TAG")->toString(), "1234");
    EXPECT_FALSE(e.set("Colour", 1));
    EXPECT_FALSE(e.get("Colour").has_value());
}

TEST(Extender, AnAlignedControlSpansItsEdgeAndFollowsTheContainer) {
    QWidget form;
    auto* panel = new QWidget(&form);
    panel->resize(400, 300);
    // Qt holds back the resize event of a hidden widget until it is shown, so the form must be
    // visible for the bar to follow the panel at once.
    form.show();
    auto* bar = new testing::SampleControl(panel);
    bar->resize(120, 50);
    bar->show();
    bar->extender().setAlign(vbAlignLeft);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 120, 300));
    panel->resize(400, 500);
    EXPECT_EQ(bar->height(), 500);
    // 3252 / 15 = 216.8, which rounds up to 217. The alignment keeps the height at the panel's
    // 500.
    bar->extender().setWidth(3252);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 217, 500));  // 3252 twips, rounded to pixels
}

// Qt keeps sibling widgets in stacking order, the topmost last in children(), so the last child
// tells which control is in front. Position 0 is the front and 1 the back.
TEST(Extender, ZOrderBringsToTheFrontOrSendsToTheBack) {
    QWidget form;
    auto* a = new testing::SampleControl(&form);
    auto* b = new testing::SampleControl(&form);
    Extender(a).ZOrder(0);
    EXPECT_EQ(form.children().last(), a);
    Extender(a).ZOrder(1);
    EXPECT_EQ(form.children().last(), b);
}

}  // namespace
}  // namespace ax
