// A window's bars on screen follow their final state once pending events have run: a bar whose
// range is emptied and refilled (a list reloaded) is not hidden and shown again meanwhile, and
// a bar no longer needed takes no room and is not seen from the moment it is hidden.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <memory>
#include <vector>

#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/image_probe.h"
#include "testsupport/paint_count.h"
#include "testsupport/visibility_changes.h"
#include "window/metrics.h"
#include "window/placement.h"
#include "window/scrollbar.h"

using namespace wnd;

namespace {

constexpr testsupport::Colour kBackground = 0x00C800;  // pure green, 0x00BBGGRR

// What the window does to its vertical bar before events run again: 'S' sets a range with
// something to scroll (which shows the bar), 'N' one with nothing to scroll (which hides it),
// 'H' and 'V' hide and show it.
struct Steps {
    const char* name;
    bool shownBefore;
    const char* steps;
    bool shownAfter;
};

void PrintTo(const Steps& c, std::ostream* os) {
    *os << c.name;
}

const Steps kSteps[] = {
    {"EmptiedAndRefilledKeepsItsBar", true, "NS", true},
    {"RefilledManyTimesKeepsItsBar", true, "NSNSNS", true},
    {"ARangeSetAndHiddenAgainIsNeverShown", false, "SH", false},
    {"EmptiedForGoodLosesItsBar", true, "N", false},
    {"FilledGetsItsBar", false, "S", true},
    {"HiddenAndShownAgainKeepsItsBar", true, "HV", true},
};

class BarsOnScreen : public ::testing::TestWithParam<Steps> {
  protected:
    testsupport::HostWindow host{QSize(300, 200)};
    QWidget* window = host.add<QWidget>(QRect(0, 0, 200, 150));
    QScrollBar* bar = nullptr;
    testsupport::VisibilityChanges changes;

    void SetUp() override {
        window->setAutoFillBackground(true);
        QPalette green = window->palette();
        green.setColor(QPalette::Window, QColor(0, 200, 0));
        window->setPalette(green);
        range(true);
        testsupport::processPending();
        bar = window->findChild<QScrollBar*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        if (!GetParam().shownBefore) {
            ShowScrollBar(window, SB_VERT, false);
            testsupport::processPending();
        }
        ASSERT_EQ(bar->isVisible(), GetParam().shownBefore);
        bar->installEventFilter(&changes);
    }

    void range(bool scrollable) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = scrollable ? 99 : 5;
        info.nPage = 10;
        SetScrollInfo(window, SB_VERT, info);
    }

    // The middle of the bar's up arrow (when it is shown), as the window is drawn.
    testsupport::Colour upArrow() const {
        const QImage drawn = window->grab().toImage();
        return testsupport::pixelAt(drawn, 200 - GetSystemMetrics(SM_CXVSCROLL) / 2, 4);
    }
};

TEST_P(BarsOnScreen, TheBarShowsItsFinalStateWithoutGoingAndComingBack) {
    const Steps& c = GetParam();
    ASSERT_TRUE(window->isVisible());
    for (const char* step = c.steps; *step; ++step) {
        if (*step == 'S' || *step == 'N') range(*step == 'S');
        if (*step == 'H' || *step == 'V') ShowScrollBar(window, SB_VERT, *step == 'V');
    }
    // The window's own view is final at once: its state and its client area.
    EXPECT_EQ(IsScrollBarShown(window, SB_VERT), c.shownAfter);
    const int clientWidth = c.shownAfter ? 200 - GetSystemMetrics(SM_CXVSCROLL) : 200;
    EXPECT_EQ(GetClientRect(window), QRect(0, 0, clientWidth, 150));
    // A bar no longer needed is not seen even before it is hidden.
    if (!c.shownAfter) {
        EXPECT_EQ(upArrow(), kBackground);
    }

    testsupport::processPending();
    EXPECT_EQ(bar->isVisible(), c.shownAfter);
    EXPECT_EQ(changes.count, c.shownBefore == c.shownAfter ? 0 : 1);
    if (c.shownAfter) {
        EXPECT_EQ(bar->geometry(), QRect(clientWidth, 0, GetSystemMetrics(SM_CXVSCROLL), 150));
        EXPECT_NE(upArrow(), kBackground);
    } else {
        EXPECT_EQ(upArrow(), kBackground);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BarsOnScreen, ::testing::ValuesIn(kSteps),
                         [](const auto& test) { return std::string(test.param.name); });

// A window sets its bars' state at every repaint of what it shows: the state set again draws
// neither bar nor the corner between them, and a child window added since still goes under the
// bars.
TEST(BarsOnTop, TheStateSetAgainDrawsNoPartAndANewChildGoesUnder) {
    testsupport::HostWindow host{QSize(300, 200)};
    QWidget* window = host.add<QWidget>(QRect(0, 0, 200, 150));
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMax = 999;
    info.nPage = 10;
    for (const int bar : {SB_HORZ, SB_VERT})
        SetScrollInfo(window, bar, info);
    testsupport::processPending();
    const QList<QWidget*> parts = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(parts.size(), 3);  // both bars and the corner
    std::vector<std::unique_ptr<testsupport::PaintCount>> paints;
    for (QWidget* part : parts) {
        ASSERT_TRUE(part->isVisible());
        paints.push_back(std::make_unique<testsupport::PaintCount>(part));
    }
    for (int again = 0; again < 3; ++again)
        for (const int bar : {SB_HORZ, SB_VERT})
            SetScrollInfo(window, bar, info);
    testsupport::processPending();
    for (const auto& count : paints)
        EXPECT_EQ(count->count, 0);

    auto* child = new QWidget(window);  // the window's client area, red
    child->setGeometry(window->rect());
    child->setAutoFillBackground(true);
    QPalette red = child->palette();
    red.setColor(QPalette::Window, Qt::red);
    child->setPalette(red);
    child->show();
    for (const int bar : {SB_HORZ, SB_VERT})
        SetScrollInfo(window, bar, info);
    testsupport::processPending();
    const QImage drawn = window->grab().toImage();
    for (QWidget* part : parts)
        EXPECT_NE(testsupport::pixelAt(drawn, part->geometry().center().x(),
                                       part->geometry().center().y()),
                  testsupport::Colour(0x0000FF))
            << "a part under the new child";
}

}  // namespace
