// The windows the main window opens are owned by it and stay above it, as the window manager
// stacks them: whatever the user clicks in the main window, and after another of its windows
// closes.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

struct OwnedGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

// A way the user brings the main window up, away from anything that opens a window.
struct MainWindowUp {
    const char* name;
    void (*act)(Session&);
};

void PrintTo(const MainWindowUp& c, std::ostream* os) {
    *os << c.name;
}

const MainWindowUp kWaysUp[] = {
    {"ARibbonTabClicked",
     [](Session& s) {
         s.clickText(kMain, QStringLiteral("Setup"), QStringLiteral("Tab_caption"));
     }},
    // Right of the tab's few buttons, below the tab captions.
    {"TheRibbonsBodyClicked",
     [](Session& s) {
         s.click(rectOf(s.widget(kMain, QStringLiteral("RibbonBar1"))).bottomRight() -
                 QPoint(60, 20));
     }},
    // As a desktop whose window manager raises a clicked window does.
    {"ActivatedFromTheTaskBar", [](Session& s) { s.activateFromTaskBar(kMain); }},
};

class OwnedWindows : public GroupFixture<OwnedGroup> {
  protected:
    void TearDown() override {
        try {
            if (!HasFailure()) closeOpened();
        } catch (...) {
            spend();
            throw;
        }
        GroupFixture::TearDown();
    }

    // The last opened first: it lies on top of the others.
    void closeOpened() {
        for (auto w = opened_.crbegin(); w != opened_.crend(); ++w)
            if (!s().window(*w).isEmpty()) {
                s().clickWidget(*w, QStringLiteral("vbExit"));
                s().waitForWindowGone(*w);
            }
    }

    void fromExplorer(const QString& caption, const QString& window) {
        s().openFromExplorer(caption, window);
        opened_.append(window);
    }
    void fromRibbon(const QString& tab, const QString& caption, const QString& window) {
        s().openFromRibbon(tab, caption, window);
        opened_.append(window);
    }

    void expectAboveTheMainWindow(const QStringList& owned) {
        s().settle();
        const QStringList order = s().stacking();
        ASSERT_TRUE(order.contains(kMain)) << order.join(' ').toStdString();
        for (const QString& w : owned)
            EXPECT_GT(order.indexOf(w), order.indexOf(kMain))
                << w.toStdString() << " in " << order.join(' ').toStdString();
    }

    QStringList opened_;
};

class OwnedWindowsWhenTheMainWindowComesUp : public OwnedWindows,
                                             public ::testing::WithParamInterface<MainWindowUp> {};

TEST_P(OwnedWindowsWhenTheMainWindowComesUp, StayAboveIt) {
    fromExplorer(QStringLiteral("Locations"), QStringLiteral("frmLocation"));
    fromRibbon(QStringLiteral("Setup"), QStringLiteral("Staff"), QStringLiteral("frmStaff"));
    GetParam().act(s());
    s().waitUntil([&] { return s().window(kMain)["active"].toBool(); },
                  QStringLiteral("the main window active"));
    s().shot(QStringLiteral("main-up"));
    expectAboveTheMainWindow({QStringLiteral("frmLocation"), QStringLiteral("frmStaff")});
}

INSTANTIATE_TEST_SUITE_P(Ways, OwnedWindowsWhenTheMainWindowComesUp, ::testing::ValuesIn(kWaysUp),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(OwnedWindows, StayAboveTheMainWindowAfterAnotherCloses) {
    fromExplorer(QStringLiteral("Make Complaints"), QStringLiteral("frmComplaints"));
    fromExplorer(QStringLiteral("Staff"), QStringLiteral("frmStaff"));
    fromExplorer(QStringLiteral("Locations"), QStringLiteral("frmLocation"));
    s().clickWidget(QStringLiteral("frmLocation"), QStringLiteral("vbExit"));
    s().waitForWindowGone(QStringLiteral("frmLocation"));
    s().shot(QStringLiteral("closed"));
    expectAboveTheMainWindow({QStringLiteral("frmComplaints"), QStringLiteral("frmStaff")});
    s().activateFromTaskBar(kMain);
    s().waitUntil([&] { return s().window(kMain)["active"].toBool(); },
                  QStringLiteral("the main window active"));
    expectAboveTheMainWindow({QStringLiteral("frmComplaints"), QStringLiteral("frmStaff")});
}

}  // namespace
}  // namespace e2e
