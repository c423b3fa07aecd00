// A host's runtime error raised inside the deck's handling of a click, a key, a show or the focus
// (in an owner-drawn deck's drawing events among them) reaches the program's report once, as the
// same error raised in MouseDown itself does. The deck is left whole: not busy, showing a whole
// picture, and taking the next input; one that the handler deleted is touched no more (run under
// the sanitizers).

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <utility>

#include "runtime/unhandled_error.h"
#include "tab_host.h"
#include "testsupport/case_name.h"
#include "testsupport/image_probe.h"
#include "testsupport/runtime_errors.h"

using namespace tabs;
using tabs::testing::centreOf;
using tabs::testing::TabHost;

namespace host_errors {
namespace {

constexpr int32_t kHostsError = rt::err::InvalidProcedureCall;

// The errors that reached the program's report while it lives.
class Reported {
  public:
    Reported() {
        rt::setUnhandledErrorReport(
            [this](const rt::RuntimeError& error) { numbers.push_back(error.number()); });
    }
    ~Reported() { rt::setUnhandledErrorReport({}); }
    Reported(const Reported&) = delete;
    Reported& operator=(const Reported&) = delete;

    std::vector<int32_t> numbers;
};

using Raise = std::function<void()>;
using Connect = std::function<void(TabDeck*, Raise)>;

// The host raises in the event itself.
template <class... Params>
Connect raiseIn(void (TabDeck::*event)(Params...)) {
    return [event](TabDeck* d, Raise raise) {
        QObject::connect(d, event, d, [raise = std::move(raise)] { raise(); });
    };
}

// The host repaints the deck in an input event, and raises in a drawing event of that repaint.
template <class... Input, class... Drawing>
Connect raiseInARepaintOf(void (TabDeck::*input)(Input...), void (TabDeck::*drawing)(Drawing...)) {
    return [input, drawing](TabDeck* d, Raise raise) {
        QObject::connect(d, input, d, [d] { d->Refresh(); });
        raiseIn(drawing)(d, std::move(raise));
    };
}

// As the deck gets the focus.
void raiseInShowHideFocus(TabDeck* d, Raise raise) {
    QObject::connect(d, &TabDeck::ShowHideFocus, d,
                     [raise = std::move(raise)](QWidget*, gdi::DC*, bool focused) {
                         if (focused) raise();
                     });
}

void clickOnTabOne(TabDeck* d) {
    testsupport::mouseClick(d, centreOf(d, 1));
}
void rightArrow(TabDeck* d) {
    d->setFocus();
    testsupport::keyClick(d, Qt::Key_Right);
}
void showAgain(TabDeck* d) {
    d->hide();
    d->show();
}
void focus(TabDeck* d) {
    d->clearFocus();
    testsupport::processPending();
    d->setFocus();
    testsupport::processPending();
}

struct HostError {
    const char* name;
    bool ownerDrawn;
    Connect connect;
    std::function<void(TabDeck*)> begin;
    bool deletes = false;  // the handler deletes the deck before it raises
};

const HostError kHostErrors[] = {
    {"MouseDown", true, raiseIn(&TabDeck::MouseDown), clickOnTabOne},
    {"DrawTabsOfARepaintInMouseDown", true,
     raiseInARepaintOf(&TabDeck::MouseDown, &TabDeck::DrawTabs), clickOnTabOne},
    {"DrawBackgroundOfARepaintInMouseDown", true,
     raiseInARepaintOf(&TabDeck::MouseDown, &TabDeck::DrawBackground), clickOnTabOne},
    {"DrawTabsOfARepaintInKeyDown", true, raiseInARepaintOf(&TabDeck::KeyDown, &TabDeck::DrawTabs),
     rightArrow},
    {"DrawTabsOfAShow", true, raiseIn(&TabDeck::DrawTabs), showAgain},
    {"ShowHideFocusOfSetFocus", true, raiseInShowHideFocus, focus},
    {"DrawOnActiveTabChangeOfAnArrow", true, raiseIn(&TabDeck::DrawOnActiveTabChange), rightArrow},
    {"BeforeTabSwitchOfAnArrow", false, raiseIn(&TabDeck::BeforeTabSwitch), rightArrow},
    {"BeforeTabSwitchOfAClick", false, raiseIn(&TabDeck::BeforeTabSwitch), clickOnTabOne},
    {"DeletedInDrawTabsOfARepaintInMouseDown", true,
     raiseInARepaintOf(&TabDeck::MouseDown, &TabDeck::DrawTabs), clickOnTabOne, true},
    {"DeletedInDrawTabsOfAShow", true, raiseIn(&TabDeck::DrawTabs), showAgain, true},
    {"DeletedInBeforeTabSwitchOfAClick", false, raiseIn(&TabDeck::BeforeTabSwitch), clickOnTabOne,
     true},
    {"DeletedInBeforeTabSwitchOfAnArrow", false, raiseIn(&TabDeck::BeforeTabSwitch), rightArrow,
     true},
};

struct ErrorOfAHostsHandler : ::testing::TestWithParam<HostError> {};

TEST_P(ErrorOfAHostsHandler, IsReportedOnceAndTheDeckTakesTheNextInput) {
    const HostError& c = GetParam();
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 200});
    if (c.ownerDrawn) d->setTabTheme(xThemeOD);
    testsupport::processPending();
    const QPointer<TabDeck> alive(d);
    bool armed = false;
    c.connect(d, [&armed, d, deletes = c.deletes] {
        if (!armed) return;
        if (deletes) delete d;
        rt::raise(kHostsError);
    });
    const Reported reported;

    armed = true;
    c.begin(d);
    testsupport::processPending();
    armed = false;

    EXPECT_EQ(reported.numbers, std::vector<int32_t>{kHostsError});
    if (c.deletes) {
        EXPECT_TRUE(alive.isNull());
        return;
    }
    ASSERT_FALSE(alive.isNull());
    EXPECT_FALSE(d->busy());
    EXPECT_FALSE(d->GetAutoRedraw());
    // The next key moves on from the tab the deck is on.
    const int16_t from = d->ActiveTab();
    rightArrow(d);
    EXPECT_EQ(d->ActiveTab(), (from + 1) % 3);
    EXPECT_EQ(reported.numbers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Events, ErrorOfAHostsHandler, ::testing::ValuesIn(kHostErrors),
                         [](const ::testing::TestParamInfo<HostError>& test) {
                             return std::string(test.param.name);
                         });

// An owner-drawn deck whose host paints the page in one colour and the strip in another, and
// raises in one of the two drawing events after its drawing there: the picture stays the last
// whole one, and the next paint draws the new one.
struct RaisingDrawing {
    const char* name;
    bool inBackground;  // else in DrawTabs
};

const RaisingDrawing kRaisingDrawings[] = {{"DrawBackground", true}, {"DrawTabs", false}};

struct DrawingEndedByAnError : ::testing::TestWithParam<RaisingDrawing> {};

TEST_P(DrawingEndedByAnError, LeavesTheLastWholePicture) {
    using testsupport::pixelAt;
    constexpr testsupport::Colour kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;
    const gdi::RECT page{0, 0, 300, 200}, strip{0, 0, 300, 20};
    TabHost host;
    TabDeck* d = host.deck(QRect(10, 10, 300, 200));
    testsupport::Colour pageColour = kGreen, stripColour = kBlue;
    bool armed = false;
    const auto raiseIfArmed = [&armed](bool here) {
        if (armed && here) rt::raise(kHostsError);
    };
    const bool inBackground = GetParam().inBackground;
    QObject::connect(d, &TabDeck::DrawBackground, d, [&](QWidget*, gdi::DC* dc) {
        dc->FillRect(page, gdi::CreateSolidBrush(pageColour));
        raiseIfArmed(inBackground);
    });
    QObject::connect(d, &TabDeck::DrawTabs, d, [&](QWidget*, gdi::DC* dc) {
        dc->FillRect(strip, gdi::CreateSolidBrush(stripColour));
        raiseIfArmed(!inBackground);
    });
    QObject::connect(d, &TabDeck::MouseDown, d, [d] { d->Refresh(); });
    d->setTabTheme(xThemeOD);
    testsupport::processPending();
    ASSERT_EQ(pixelAt(d->Image(), 150, 100), kGreen);
    ASSERT_EQ(pixelAt(d->Image(), 150, 10), kBlue);
    const QImage whole = d->Image().copy();
    const Reported reported;

    pageColour = kYellow;
    stripColour = testsupport::kRed;
    armed = true;
    clickOnTabOne(d);
    armed = false;

    EXPECT_EQ(reported.numbers, std::vector<int32_t>{kHostsError});
    const QRect all(0, 0, 300, 200);
    EXPECT_EQ(testsupport::countPixels(d->Image(), all, kYellow), 0) << "half a paint shown";
    EXPECT_EQ(testsupport::countPixels(d->Image(), all, testsupport::kRed), 0)
        << "half a paint shown";
    EXPECT_TRUE(d->Image() == whole) << "not the last whole picture";

    d->Refresh();
    EXPECT_EQ(pixelAt(d->Image(), 150, 100), kYellow);
    EXPECT_EQ(pixelAt(d->Image(), 150, 10), testsupport::kRed);
}

INSTANTIATE_TEST_SUITE_P(Events, DrawingEndedByAnError, ::testing::ValuesIn(kRaisingDrawings),
                         [](const ::testing::TestParamInfo<RaisingDrawing>& test) {
                             return std::string(test.param.name);
                         });

// A host that drops tabs in BeforeTabSwitch and then raises: the deck draws the one tab it has
// before the error goes on, so that a click where a dropped tab was drawn hits nothing.
struct Route {
    const char* name;
    std::function<void(TabDeck*)> begin;
};

const Route kRoutes[] = {
    {"Click", clickOnTabOne},
    {"ArrowKey", rightArrow},
    {"AccessKey",
     [](TabDeck* d) {
         QTest::keyClick(d->window()->windowHandle(), Qt::Key_B, Qt::AltModifier);
         testsupport::processPending();
     }},
};

struct DroppedAndRaisedInBeforeTabSwitch : ::testing::TestWithParam<Route> {};

TEST_P(DroppedAndRaisedInBeforeTabSwitch, TheDeckDrawsTheTabsItHas) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 200});
    for (int16_t i = 0; i < 3; ++i)
        d->setTabCaption(i, QStringLiteral("&%1 tab").arg(QChar('A' + i)));
    const QPoint whereTabTwoWas = centreOf(d, 2);
    bool armed = true;
    QObject::connect(d, &TabDeck::BeforeTabSwitch, d, [d, &armed] {
        if (!armed) return;
        armed = false;
        d->setTabCount(1);
        rt::raise(kHostsError);
    });
    const Reported reported;

    GetParam().begin(d);
    testsupport::processPending();

    EXPECT_EQ(reported.numbers, std::vector<int32_t>{kHostsError});
    EXPECT_EQ(d->TabCount(), 1);
    EXPECT_EQ(d->ActiveTab(), 0);
    const QImage drawn = d->Image().copy();
    d->Refresh();
    EXPECT_TRUE(d->Image() == drawn) << "the tabs drawn are not the deck's";
    testsupport::mouseClick(d, whereTabTwoWas);
    EXPECT_EQ(reported.numbers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Switches, DroppedAndRaisedInBeforeTabSwitch, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& test) {
                             return std::string(test.param.name);
                         });

// A host that changes the deck inside the BeforeTabSwitch of a shrink that removed the active
// tab: the paints and the focus display that its change asks for, while no active tab exists,
// raise no error of the deck's own; the shrink's repaint draws the tab left.
struct InAShrink {
    const char* name;
    std::function<void(TabDeck*)> act;
};

const InAShrink kInAShrink[] = {
    {"Disable", [](TabDeck* d) { d->setEnabled(false); }},
    {"AddATab", [](TabDeck* d) { d->setTabCount(2); }},
    {"Refresh", [](TabDeck* d) { d->Refresh(); }},
    {"Hide", [](TabDeck* d) { d->hide(); }},
};

struct ChangedInTheSwitchOfAShrink : ::testing::TestWithParam<InAShrink> {};

TEST_P(ChangedInTheSwitchOfAShrink, TheDeckRaisesNoErrorOfItsOwn) {
    TabHost host;
    TabDeck* d = host.deck({10, 10, 300, 200});
    d->setActiveTab(2);
    d->setFocus();
    testsupport::processPending();
    bool acted = false;
    QObject::connect(d, &TabDeck::BeforeTabSwitch, d, [&acted, d, act = GetParam().act] {
        if (!std::exchange(acted, true)) act(d);
    });
    const Reported reported;

    EXPECT_EQ(testsupport::errorOf([d] { d->setTabCount(1); }), 0);
    testsupport::processPending();

    EXPECT_TRUE(acted);
    EXPECT_TRUE(reported.numbers.empty());
    EXPECT_EQ(d->ActiveTab(), 0);
    const QImage drawn = d->Image().copy();
    d->Refresh();
    EXPECT_TRUE(d->Image() == drawn) << "the tabs drawn are not the deck's";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedInTheSwitchOfAShrink, ::testing::ValuesIn(kInAShrink),
                         [](const ::testing::TestParamInfo<InAShrink>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace host_errors
