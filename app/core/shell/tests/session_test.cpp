/*
 * Checks the session id, the session reset and the privilege tests that decide what a user may
 * open. IsDenied and IsWindowDenied take only a key or window name; the user and the privileges
 * text come from the shared session(). Each test therefore fills the session before it asks, and
 * the privilege tests empty it afterwards so that nothing carries over.
 */
#include <gtest/gtest.h>

#include "core/shell/privileges.h"
#include "core/shell/session.h"
#include "runtime/clock.h"

namespace shell {
namespace {

TEST(SessionId, IsTheMomentFollowedByANumberFromOneToTen) {
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 4));
    struct Case {
        double fraction;
        const char* expected;
    };
    // The last number is the whole part of fraction * 10, plus 1: 0.09999 gives 1, 0.1 gives 2 and
    // 0.99999 gives 10. The moment takes twelve digits, so an id has 13 characters, or 14 when the
    // number is 10.
    for (const Case& c :
         {Case{0.0, "2603070905041"}, Case{0.09999, "2603070905041"}, Case{0.1, "2603070905042"},
          Case{0.55, "2603070905046"}, Case{0.99999, "26030709050410"}})
        EXPECT_EQ(SessionIdFor(moment, c.fraction), QLatin1String(c.expected)) << c.fraction;
    // Afternoon hours count from 0 to 23.
    EXPECT_EQ(SessionIdFor(QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58)), 0.3),
              QLatin1String("3112312359584"));
}

TEST(SessionReset, StampsTheMomentAndEmptiesTheTexts) {
    rt::ManualClock clock(QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
    rt::setClock(&clock);
    // Filled first, so that the empty texts below are the work of the reset.
    session() = {QStringLiteral("ann"), QStringLiteral("Setup\r\n"), {}, QStringLiteral("1")};
    ResetSession();
    // The clock is a local object, so the global pointer to it must be dropped before the test
    // returns.
    rt::setClock(nullptr);
    EXPECT_EQ(session().LoginTime, clock.now());
    EXPECT_TRUE(session().CurrentUserName.isEmpty());
    EXPECT_TRUE(session().CurrentPrivileges.isEmpty());
    EXPECT_TRUE(session().SessionId.isEmpty());
}

TEST(Privileges, KeysAreFoundAsCaseSensitivePartsOfThePrivilegesText) {
    struct Case {
        const char* user;
        const char* privileges;
        const char* key;
        bool denied;
    };
    // The key is searched for as plain text, not line by line, so "SMS" is found inside "Send
    // SMS". A root user passes without any search.
    const Case cases[] = {
        {"ann", "Setup\r\nStaff\r\n", "Staff", false},
        {"ann", "Setup\r\nstaff\r\n", "Staff", true},  // case counts
        {"ann", "SMS\r\nSend SMS\r\n", "Send SMS", false},
        {"ann", "Send SMS\r\n", "SMS", false},  // a part of a longer caption is enough
        {"ann", "", "Exit", true},
        {"ROOT", "", "Regression Model", false},  // root in any case sees everything
        {"Root", "", "anything at all", false},
        {" root", "", "Exit", true},  // the name is not trimmed
    };
    for (const Case& c : cases) {
        session().CurrentUserName = QLatin1String(c.user);
        session().CurrentPrivileges = QLatin1String(c.privileges);
        EXPECT_EQ(IsDenied(QLatin1String(c.key)), c.denied) << c.user << " / " << c.key;
    }
    session() = {};
}

TEST(Privileges, AWindowIsPermittedByTheMenuItemThatOpensItAndOneNoItemOpensIsRefused) {
    struct Case {
        const char* user;
        const char* privileges;
        const char* window;
        bool denied;
    };
    // A window is judged by the caption of the item that opens it: frmInspect needs "Inspect
    // Facilities". With no such item there is no key to test, so even root is refused.
    const Case cases[] = {
        {"ann", "Setup\r\nStaff\r\n", "frmStaff", false},
        {"ann", "Setup\r\n", "frmStaff", true},
        {"ann", "Inspect Facilities\r\n", "frmInspect", false},
        {"root", "", "frmInspect", false},
        // Whoever asks: no menu item names what such a window may do.
        {"ann", "Setup\r\nStaff\r\nInspect Facilities\r\n", "frmNoMenuItemOpens", true},
        {"root", "", "frmNoMenuItemOpens", true},
    };
    for (const Case& c : cases) {
        session().CurrentUserName = QLatin1String(c.user);
        session().CurrentPrivileges = QLatin1String(c.privileges);
        EXPECT_EQ(IsWindowDenied(QLatin1String(c.window)), c.denied) << c.user << " / " << c.window;
    }
    session() = {};
}

}  // namespace
}  // namespace shell
