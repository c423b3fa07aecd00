// The Search Engine over a register of thirty locations: what the user types into its "Find
// What?" box stays there while the quick search refills the caller's list behind it.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

struct ThirtyLocations {
    static void seed(TestDatabase& db) { seedThirtyLocations(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class SearchTyping : public GroupFixture<ThirtyLocations> {
  protected:
    void open() {
        s().openFromExplorer(QStringLiteral("Locations"), kLocations);
        s().waitUntil([&] { return s().grid(kLocations)["rows"].toInt() == 30; },
                      QStringLiteral("the thirty locations"));
    }
    QString text(const QString& name, int index = -1) {
        return s().widget(kSearch, name, index)["text"].toString();
    }
    // The cells of a column in the rows the list shows.
    QStringList shownKeys(int column) {
        QStringList keys;
        for (const QJsonValue& r : s().grid(kLocations)["shown"].toArray())
            keys << r["cells"].toArray().at(column).toString();
        return keys;
    }
    void close() {
        if (!s().window(kSearch).isEmpty()) {
            s().clickWidget(kSearch, QStringLiteral("vbExit"));
            s().waitForWindowGone(kSearch);
        }
        s().clickWidget(kLocations, QStringLiteral("vbExit"));
        s().waitForWindowGone(kLocations);
    }
};

// A row chosen first, so that each refill clears the caller's boxes.
TEST_F(SearchTyping, TheFindWhatBoxKeepsWhatIsTypedOverAChosenRow) {
    open();
    s().chooseRow(kLocations, QStringLiteral("5"), 0);
    s().clickWidget(kLocations, QStringLiteral("vbSearch"));
    s().waitForWindow(kSearch);
    s().chooseSearchField(QStringLiteral("Location"));
    s().clickWidget(kSearch, QStringLiteral("txtObject"), 1);
    s().input().type(QStringLiteral("Block 1"));
    const bool kept =
        s().poll([&] { return text(QStringLiteral("txtObject"), 1) == QLatin1String("Block 1"); });
    s().shot(QStringLiteral("typed"));
    EXPECT_TRUE(kept) << "the box reads " << text(QStringLiteral("txtObject"), 1).toStdString();
    s().waitUntil([&] { return s().grid(kLocations)["rows"].toInt() == 11; },
                  QStringLiteral("the eleven locations found"));
    for (const QString& location : shownKeys(1))
        EXPECT_TRUE(location.startsWith(QLatin1String("Block 1"))) << location.toStdString();
    close();
}

}  // namespace
}  // namespace e2e
