// The look-up list of a record window as a user meets it: it opens under the box being typed
// into, the box keeps every key, and the arrows and Enter pick from it.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

struct LookupGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class TypeAhead : public GroupFixture<LookupGroup> {};

TEST_F(TypeAhead, TheListOpensUnderTheBoxAndTheBoxKeepsTheKeys) {
    const QString window = QStringLiteral("frmEquipment");
    const QString typed = QStringLiteral("xtxtObject");
    s().openFromExplorer(QStringLiteral("Facilities / Equipments"), window);
    s().clickWidget(window, QStringLiteral("vbNew"));
    s().typeInto(window, typed, QStringLiteral("N"), 2);
    s().waitUntil([&] { return !s().window(QStringLiteral("frmQuickSearch")).isEmpty(); },
                  QStringLiteral("the look-up list"));
    // Typed on while the list shows: every key reaches the box.
    s().input().type(QStringLiteral("or"));
    s().waitUntil([&] { return s().widget(window, typed, 2)["text"].toString() == "Nor"; },
                  QStringLiteral("the box to take every key"));
    s().shot(QStringLiteral("typed"));
    const QRect box = rectOf(s().widget(window, typed, 2));
    const QRect list = rectOf(s().window(QStringLiteral("frmQuickSearch"))["frame"].toObject());
    EXPECT_FALSE(list.intersects(box)) << "the list covers the box";
    EXPECT_GE(list.top(), box.bottom());
    // Down moves into the list, Enter picks: the name into the box, the id behind it. The list
    // has the keyboard, so Enter's release goes wherever the window manager puts it next.
    s().input().key(QStringLiteral("Down"));
    s().waitUntil([&] { return s().focus()["window"].toString() == "frmQuickSearch"; },
                  QStringLiteral("the focus in the list"));
    s().input().keyThatCloses(QStringLiteral("Return"));
    s().waitForWindowGone(QStringLiteral("frmQuickSearch"));
    EXPECT_EQ(s().widget(window, typed, 2)["text"].toString(), QStringLiteral("North Wing"));
    EXPECT_EQ(s().widget(window, QStringLiteral("txtObject"), 2)["text"].toString(),
              QStringLiteral("1"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

}  // namespace
}  // namespace e2e
