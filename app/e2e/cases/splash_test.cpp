// The splash as the X server shows it while the program starts: it fades in, then out.

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/group_fixture.h"

namespace e2e {
namespace {

// The program as it starts: nothing done before the case.
struct StartGroup {
    static void seed(TestDatabase&) {}
    static void prepare(Session&) {}
};

class Splash : public GroupFixture<StartGroup> {};

TEST_F(Splash, FadesOutOnTheScreenBeforeTheLogInWindowShows) {
    QJsonObject splash;
    s().waitUntil([&] { return !(splash = s().window(QStringLiteral("frmSplash"))).isEmpty(); },
                  QStringLiteral("the splash"), 30000);
    // The opacity the X server holds for the splash (0 .. 1), read until the splash goes.
    std::vector<double> seen;
    s().waitUntil(
        [&] {
            const std::vector<unsigned long> opacity =
                s().xProperty(splash, "_NET_WM_WINDOW_OPACITY");
            // Xlib widens the 32-bit items with their sign.
            if (!opacity.empty())
                seen.push_back(double(opacity.front() & 0xFFFFFFFFu) / 0xFFFFFFFFu);
            return s().window(QStringLiteral("frmSplash")).isEmpty();
        },
        QStringLiteral("the splash to go"), 30000);
    ASSERT_FALSE(seen.empty()) << "the splash never showed as a see-through window";
    const auto brightest = std::max_element(seen.begin(), seen.end());
    EXPECT_GT(*brightest, 0.9) << "never faded in";
    // Fading out, not only made see-through as it goes.
    EXPECT_TRUE(std::any_of(brightest, seen.end(), [](double o) { return o > 0.3 && o < 0.7; }))
        << "never half faded out";
    s().waitForWindow(QStringLiteral("frmLogin"));
}

}  // namespace
}  // namespace e2e
