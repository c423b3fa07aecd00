// The staff window worked with the keyboard: Tab and Shift+Tab walk every box of its General
// page in order and go round the page in front only, the pick lists take only their own items,
// and the boxes under them take no typing, paste or focus.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

struct StaffKeysGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

// The General page's controls in the order Tab reaches them, from the title list on.
const QStringList kGeneralOrder = {
    QStringLiteral("dcmbObject(12)"), QStringLiteral("vbLink(12)"),
    QStringLiteral("txtObject(0)"),   QStringLiteral("txtObject(1)"),
    QStringLiteral("cmbObject(2)"),   QStringLiteral("dcmbObject(3)"),
    QStringLiteral("txtObject(4)"),   QStringLiteral("txtObject(5)"),
    QStringLiteral("txtObject(6)"),   QStringLiteral("txtObject(7)")};
// The System Access page's, from the user name on.
const QStringList kSystemOrder = {QStringLiteral("txtObject(8)"),  QStringLiteral("txtObjectx(0)"),
                                  QStringLiteral("txtObjectx(1)"), QStringLiteral("tv(-1)"),
                                  QStringLiteral("vbCheck(-1)"),   QStringLiteral("vbUnCheck(-1)")};
// What Tab reaches after either page's last control: the record buttons not greyed in New
// mode, then the page buttons, then the page's first control again.
const QStringList kAfterEitherPage = {QStringLiteral("vbNew(-1)"),   QStringLiteral("vbSearch(-1)"),
                                      QStringLiteral("vbPrint(-1)"), QStringLiteral("vbExit(-1)"),
                                      QStringLiteral("vbTab(0)"),    QStringLiteral("vbTab(1)")};

class StaffKeys : public GroupFixture<StaffKeysGroup> {
  protected:
    void openNew() {
        s().openFromExplorer(QStringLiteral("Staff"), kStaff);
        s().clickWidget(kStaff, QStringLiteral("vbNew"));
        s().waitUntil([&] { return s().widget(kStaff, QStringLiteral("vbNew"))["text"] == "Save"; },
                      QStringLiteral("New to become Save"));
    }
    // The control with the focus, as name(index); waits until it is not `previous`.
    QString focusedAfter(const QString& previous) {
        QString now;
        s().poll(
            [&] {
                const QJsonObject f = s().focus();
                now = f["found"].toBool() ? f["control"].toString() : QString();
                return !now.isEmpty() && now != previous;
            },
            2000);
        return now;
    }
    QString text(const QString& name, int index) {
        return s().widget(kStaff, name, index)["text"].toString();
    }
    QStringList walkRound(const QString& start, bool back);
    void close() {
        s().clickWidget(kStaff, QStringLiteral("vbExit"));  // Cancel
        s().clickWidget(kStaff, QStringLiteral("vbExit"));
        s().waitForWindowGone(kStaff);
    }
};

// The controls Tab (or Shift+Tab) reaches from the start, each once, until it comes round
// to the start again; the page buttons and the record buttons are among them.
QStringList StaffKeys::walkRound(const QString& start, bool back) {
    QStringList reached;
    QString at = start;
    for (int i = 0; i < 40; ++i) {
        s().input().key(QStringLiteral("Tab"), back);
        at = focusedAfter(at);
        if (at == start || at.isEmpty()) return reached;
        reached << at;
    }
    ADD_FAILURE() << "Tab never came back to " << start.toStdString();
    return reached;
}

TEST_F(StaffKeys, TabAndShiftTabWalkEveryBoxInOrder) {
    openNew();
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 0);
    QString at = focusedAfter({});
    ASSERT_EQ(at, QStringLiteral("txtObject(0)"));
    QStringList forward{at};
    for (int i = 0; i < 7; ++i) {
        s().input().key(QStringLiteral("Tab"));
        forward << (at = focusedAfter(at));
    }
    s().shot(QStringLiteral("tabbed"));
    EXPECT_EQ(forward, kGeneralOrder.mid(2));
    QStringList backward{at};
    for (int i = 0; i < 9; ++i) {
        s().input().key(QStringLiteral("Tab"), true);
        backward << (at = focusedAfter(at));
    }
    QStringList expected = kGeneralOrder;
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backward, expected);
    close();
}

// Tab and Shift+Tab go round the page in front in its order, past both its ends and back to
// where they began, through the record and page buttons and never to a control of the page
// behind: from the page button "System Access" Tab comes to the General page's title list.
TEST_F(StaffKeys, TabAndShiftTabGoRoundThePageInFrontInOrder) {
    openNew();
    struct Page {
        int tab;
        int box;  // of txtObject, where the walks start
        const QStringList& order;
    };
    const Page pages[] = {{0, 7, kGeneralOrder}, {1, 8, kSystemOrder}};
    for (const Page& page : pages) {
        s().clickWidget(kStaff, QStringLiteral("vbTab"), page.tab);
        s().clickWidget(kStaff, QStringLiteral("txtObject"), page.box);
        const QString start = QStringLiteral("txtObject(%1)").arg(page.box);
        ASSERT_EQ(focusedAfter({}), start);
        const QStringList round = page.order + kAfterEitherPage;
        const qsizetype at = round.indexOf(start);
        const QStringList forward = round.mid(at + 1) + round.first(at);
        QStringList backward = forward;
        std::reverse(backward.begin(), backward.end());
        for (const bool back : {false, true}) {
            const QStringList reached = walkRound(start, back);
            s().shot(QStringLiteral("page-%1-%2").arg(page.tab).arg(back ? "back" : "on"));
            EXPECT_EQ(reached, back ? backward : forward) << "page " << page.tab;
        }
    }
    close();
}

// What is typed after two Tabs from the General page's last box goes to no box of the page
// behind it.
TEST_F(StaffKeys, TypingAfterTabsFromTheLastBoxReachesNoBoxBehind) {
    openNew();
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 7);
    ASSERT_EQ(focusedAfter({}), QStringLiteral("txtObject(7)"));
    s().input().key(QStringLiteral("Tab"));
    s().input().key(QStringLiteral("Tab"));
    s().input().type(QStringLiteral("ghost"));
    s().settle();
    s().shot(QStringLiteral("typed"));
    EXPECT_EQ(text(QStringLiteral("txtObject"), 8), QString());
    for (const int box : {0, 1})
        EXPECT_EQ(text(QStringLiteral("txtObjectx"), box), QString()) << box;
    close();
}

// Typed and pasted (Shift+Insert, the middle button) text reaches neither pick list nor the
// boxes under them, which stay as the lists left them.
TEST_F(StaffKeys, AListTakesOnlyItsOwnItems) {
    openNew();
    s().typeInto(kStaff, QStringLiteral("txtObject"), QStringLiteral("Rogue | 99"), 6);
    s().input().key(QStringLiteral("Home"), true);  // selects the line: the primary selection
    s().input().key(QStringLiteral("c"), false, true);
    for (const int list : {3, 12}) {
        const QString shown = text(QStringLiteral("dcmbObject"), list);
        const QRect area = rectOf(s().widget(kStaff, QStringLiteral("dcmbObject"), list));
        s().click({area.left() + 20, area.center().y()});
        s().input().type(QStringLiteral("Zed"));
        s().input().key(QStringLiteral("Insert"), true);
        s().input().move({area.left() + 30, area.center().y()});
        s().input().press(2);  // the middle button pastes the primary selection
        s().input().release(2);
        s().settle();
        s().shot(QStringLiteral("pasted-%1").arg(list));
        EXPECT_EQ(text(QStringLiteral("dcmbObject"), list), shown) << list;
        EXPECT_EQ(text(QStringLiteral("txtObject"), list), list == 12 ? "Mr" : "") << list;
    }
    // The key box, which the window fills on saving, takes no focus from a click.
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 6);
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 11);
    s().settle();
    EXPECT_EQ(focusedAfter({}), QStringLiteral("txtObject(6)"));
    close();
}

// The Address box holds 100 characters. Of a paste, what fits goes in, and Ctrl+Z takes it back;
// a key the box refuses leaves Ctrl+Z undoing the key that went in before it, then the BackSpace.
TEST_F(StaffKeys, TheAddressBoxsLimitKeepsTheUndo) {
    openNew();
    const QString digits = QStringLiteral("0123456789").repeated(3);
    s().typeInto(kStaff, QStringLiteral("txtObject"), digits, 6);
    s().input().key(QStringLiteral("Home"), true);
    s().input().key(QStringLiteral("c"), false, true);
    s().clickWidget(kStaff, QStringLiteral("txtObject"), 4);
    const auto address = [&] { return text(QStringLiteral("txtObject"), 4); };
    const auto expectAddress = [&](const QString& expected, const QString& step) {
        s().poll([&] { return address() == expected; }, 2000);
        EXPECT_EQ(address(), expected) << step.toStdString();
    };
    for (int i = 0; i < 3; ++i)
        s().input().key(QStringLiteral("v"), false, true);
    expectAddress(digits.repeated(3), QStringLiteral("three pastes"));
    s().input().key(QStringLiteral("v"), false, true);
    const QString full = digits.repeated(3) + digits.left(10);
    expectAddress(full, QStringLiteral("a paste cut to the limit"));
    s().shot(QStringLiteral("cut paste"));
    s().input().key(QStringLiteral("z"), false, true);
    expectAddress(digits.repeated(3), QStringLiteral("the cut paste undone"));

    s().input().key(QStringLiteral("v"), false, true);
    s().input().key(QStringLiteral("BackSpace"));
    s().input().type(QStringLiteral("zz"));
    expectAddress(full.chopped(1) + QStringLiteral("z"), QStringLiteral("the second z refused"));
    s().input().key(QStringLiteral("z"), false, true);
    expectAddress(full.chopped(1), QStringLiteral("the z undone"));
    s().input().key(QStringLiteral("z"), false, true);
    expectAddress(full, QStringLiteral("the BackSpace undone"));
    s().shot(QStringLiteral("undone"));
    close();
}

}  // namespace
}  // namespace e2e
